#include "ui/controls/widgets/container_widgets.h"

#include <QPainter>
#include <QStyleOptionTab>

namespace
{

const char* const PageImageProperty = "orvImageIndex";

}  // namespace

// --- TOrvPanel

TOrvPanel::TOrvPanel(QWidget* Parent, const QString& Name)
    : QFrame(Parent), TOrvPanelControl(Name), FView(this)
{
    setObjectName(Name);
    setFrameShape(QFrame::StyledPanel);
    setAutoFillBackground(true);
    SetView(&FView);
}

// --- TOrvTabBar

TOrvTabBar::TOrvTabBar(TOrvPageControl* Owner) : QTabBar(Owner), FOwner(Owner) {}

QSize TOrvTabBar::tabSizeHint(int Index) const
{
    QSize size = QTabBar::tabSizeHint(Index);
    const QList<QPixmap>& images = FOwner->Images();
    if (!images.isEmpty())
        size.rwidth() += images.first().width() + 2;
    return size;
}

void TOrvTabBar::paintEvent(QPaintEvent*)
{
    QPainter painter(this);
    int position = 0;
    for (int i = 0; i < count(); ++i) {
        if (!isTabVisible(i))
            continue;
        QStyleOptionTab option;
        initStyleOption(&option, i);
        option.text.clear();
        option.icon = QIcon();
        style()->drawControl(QStyle::CE_TabBarTab, &option, &painter, this);
        FOwner->DrawTab(painter, position++, tabRect(i), i == currentIndex());
    }
}

// --- TOrvPageControl

TOrvPageControl::TOrvPageControl(QWidget* Parent, const QString& Name)
    : QTabWidget(Parent), TOrvPageControlControl(Name), FView(this)
{
    setObjectName(Name);
    setTabBar(new TOrvTabBar(this));
    SetView(&FView);
}

void TOrvPageControl::SetImages(QList<QPixmap> Value)
{
    FImages = std::move(Value);
    Repaint();
}

void TOrvPageControl::SetImagesActive(QList<QPixmap> Value)
{
    FImagesActive = std::move(Value);
    Repaint();
}

int TOrvPageControl::PageImageIndex(int Page) const
{
    const QWidget* page = widget(Page);
    const QVariant index = page ? page->property(PageImageProperty) : QVariant();
    return index.isValid() ? index.toInt() : -1;
}

void TOrvPageControl::SetPageImageIndex(int Page, int Index)
{
    if (QWidget* page = widget(Page))
        page->setProperty(PageImageProperty, Index);
}

void TOrvPageControl::RefreshImages()
{
    std::vector<TOrvPageImage> pages;
    for (int i = 0; i < count(); ++i)
        pages.push_back({isTabVisible(i), PageImageIndex(i)});
    NumberImages(pages);
    for (int i = 0; i < count(); ++i)
        SetPageImageIndex(i, pages[i].ImageIndex);
    Repaint();
}

int TOrvPageControl::VisiblePage(int TabPosition) const
{
    for (int i = 0; i < count(); ++i)
        if (isTabVisible(i) && TabPosition-- == 0)
            return i;
    return -1;
}

void TOrvPageControl::DrawTab(QPainter& Painter, int TabPosition, const QRect& Rect, bool Active)
{
    const int page = VisiblePage(TabPosition);
    if (page < 0)
        return;
    const QList<QPixmap>& images = Active ? FImagesActive : FImages;
    const int pictureWidth = images.isEmpty() ? -1 : images.first().width();
    const TOrvTabLayout layout = TabLayout(Rect, Active, pictureWidth, FTabStyle);
    const int picture = PageImageIndex(page);
    if (layout.HasPicture && picture >= 0 && picture < images.size())
        Painter.drawPixmap(layout.PicturePos, images[picture]);
    Painter.save();
    Painter.setPen(ResolveColor(layout.CaptionColor, palette()));
    const QRect text(layout.TextPos, QPoint(Rect.right(), Rect.bottom()));
    Painter.drawText(text, Qt::AlignLeft | Qt::AlignTop, tabText(page));
    if (!layout.Bar.isEmpty())
        Painter.fillRect(layout.Bar, ResolveColor(clGreen, palette()));
    Painter.restore();
}

void TOrvPageControl::HandDown(TOrvControlOption Option)
{
    for (int i = 0; i < count(); ++i)
        HandOptionToControls(Option, widget(i), true);
}

void TOrvPageControl::Repaint()
{
    update();
    tabBar()->update();
}

// --- buttons and bevel

TOrvButton::TOrvButton(const QString& Caption, QWidget* Parent, const QString& Name)
    : QPushButton(Caption, Parent), TOrvCommandControl(Name, false), FView(this)
{
    setObjectName(Name);
    SetView(&FView);
}

TOrvBitBtn::TOrvBitBtn(const QString& Caption, const QPixmap& Picture, QWidget* Parent, const QString& Name)
    : QPushButton(QIcon(Picture), Caption, Parent), TOrvCommandControl(Name), FView(this)
{
    setObjectName(Name);
    SetView(&FView);
}

TOrvBevel::TOrvBevel(QWidget* Parent, const QString& Name) : QFrame(Parent), TOrvCommandControl(Name), FView(this)
{
    setObjectName(Name);
    setFrameShape(QFrame::HLine);
    setFrameShadow(QFrame::Sunken);
    SetView(&FView);
}
