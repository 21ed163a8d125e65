/*
 * Shows the compressed-air measures as a painted list above a read-only support amount, and turns
 * mouse clicks into calls on FCore, which holds the page's state. The check box, notes, question
 * mark and button of an item are drawn, not real widgets, so the click code works out the same
 * rectangles again to find the part that was hit. FCore calls back to beep, to open the
 * calculation form and to report changed data. UpdateView reads the state back from FCore after a
 * click and on display. A project must be set before a form can open, and FCore must let go of a
 * model before that model is freed.
 */
#include "ui/modules/compressed_air/widgets/cmp_main_page.h"

#include "framework/base/string_list.h"
#include "models/modules/base/financial_aid.h"
#include "models/modules/base/main_project.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"

#include <QAbstractTextDocumentLayout>
#include <QApplication>
#include <QEventLoop>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QResizeEvent>
#include <QStandardItemModel>
#include <QTextDocument>
#include <QVBoxLayout>

#include <typeinfo>

namespace
{

// The least height of an item; longer notes make it taller in sizeHint.
constexpr int ItemHeight = 58;
// CmpItemAreas keeps this width free on every item, with or without a button, so the texts end at
// the same place when the button comes and goes.
constexpr int ButtonWidth = 60;

// A pixel size suits the caption's band, which is a fixed 16 pixels high; a point size would grow
// with the screen's DPI.
QFont CaptionFont()
{
    QFont Font(QStringLiteral("Verdana"));
    Font.setPixelSize(11);
    Font.setBold(true);
    return Font;
}

// Used both to measure the notes in sizeHint and to draw them in paint. With two different fonts
// the item's height would no longer match its text.
QFont NotesFont()
{
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(8);
    return Font;
}

QFont InfoFont()
{
    QFont Font(QStringLiteral("Verdana"));
    Font.setPixelSize(13);
    Font.setBold(true);
    return Font;
}

// The diagram of measure 1 (a variable-speed compressor beside the ones
// kept) or 2 (a variable-speed compressor alone), drawn for the page.
QPixmap DiagramPicture(int Index)
{
    QPixmap Picture(460, 200);
    Picture.fill(Qt::white);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    QFont Font(QStringLiteral("Tahoma"));
    Font.setPointSize(9);
    Painter.setFont(Font);
    // The pen set for the outline also draws the text. Both helpers set their own pen, so boxes
    // and pipes can be drawn in any order.
    auto Box = [&](const QRect& Area, const QString& Text, const QColor& Fill) {
        Painter.setPen(QPen(QColor(0x1F, 0x3A, 0x68), 2));
        Painter.setBrush(Fill);
        Painter.drawRoundedRect(Area, 6, 6);
        Painter.drawText(Area, Qt::AlignCenter | Qt::TextWordWrap, Text);
    };
    auto Pipe = [&](QPoint From, QPoint To) {
        Painter.setPen(QPen(QColor(0x44, 0x72, 0xC4), 4));
        Painter.drawLine(From, To);
    };
    const QColor New(0xD9, 0xEA, 0xD3), Kept(0xFF, 0xF2, 0xCC), Other(0xDE, 0xEB, 0xF7);
    // Index counts from 0, so 0 is measure 1. Both layouts end their pipes at (190, 95), the
    // middle of the tank's left side: its box starts at 70 and is 50 high, 70 + 25 = 95.
    if (Index == 0) {
        Box({20, 20, 120, 50}, QStringLiteral("Compresseur EFV"), New);
        Box({20, 120, 120, 50}, QStringLiteral("Compresseurs conservés"), Kept);
        Pipe({140, 45}, {190, 95});
        Pipe({140, 145}, {190, 95});
    } else {
        Box({20, 70, 120, 50}, QStringLiteral("Compresseur EFV"), New);
        Pipe({140, 95}, {190, 95});
    }
    Box({190, 70, 110, 50}, QStringLiteral("Réservoir"), Other);
    Pipe({300, 95}, {330, 95});
    Box({330, 70, 110, 50}, QStringLiteral("Réseau d'air"), Other);
    return Picture;
}

QIcon PageIcon()
{
    QPixmap Picture(32, 32);
    // A new pixmap has undefined contents, so it is cleared before the drawing.
    Picture.fill(Qt::transparent);
    QPainter Painter(&Picture);
    Painter.setRenderHint(QPainter::Antialiasing);
    Painter.setPen(QPen(QColor(0x1F, 0x3A, 0x68), 2));
    Painter.setBrush(QColor(0xDE, 0xEB, 0xF7));
    Painter.drawEllipse(QRect(3, 3, 26, 26));
    Painter.drawLine(16, 16, 24, 9);
    return QIcon(Picture);
}

}  // namespace

// Works inwards from the right edge: the button, then the question mark, then the texts in what is
// left. For an item at (0, 0) of 400 by 58 with info, right() is 399, the button starts at 399 -
// 60 - 8 = 331, the question mark at 301, and the texts run from 30 to 295, 265 wide. Without info
// they get 295. paint, sizeHint and ItemClicked all rely on these areas, so a change here moves
// the drawing and the click targets together.
TCmpItemAreas CmpItemAreas(const QRect& Item, bool HasInfo)
{
    TCmpItemAreas Areas;
    Areas.Check = QRect(Item.left() + 7, Item.top() + 5, 16, 16);
    Areas.Button = QRect(Item.right() - ButtonWidth - 8, Item.center().y() - 12, ButtonWidth, 24);
    // Without info the rectangle stays empty and contains no point.
    if (HasInfo)
        Areas.Info = QRect(Areas.Button.left() - 30, Item.center().y() - 11, 22, 22);
    const int TextRight = (HasInfo ? Areas.Info.left() : Areas.Button.left()) - 6;
    Areas.Caption = QRect(Item.left() + 30, Item.top() + 4, TextRight - Item.left() - 30, 16);
    Areas.Notes = QRect(Item.left() + 30, Item.top() + 20, TextRight - Item.left() - 30, Item.height() - 22);
    return Areas;
}

// Core is held by reference and must stay alive as long as items are measured or drawn. Parent
// should be the list itself, since sizeHint casts it to find the viewport's width.
TCmpItemDelegate::TCmpItemDelegate(const CompAirPageCore& Core, QObject* Parent)
    : QStyledItemDelegate(Parent), FCore(Core)
{
}

QSize TCmpItemDelegate::sizeHint(const QStyleOptionViewItem& Option, const QModelIndex& Index) const
{
    // As tall as the item's notes at the list's width.
    const auto* View = qobject_cast<const QAbstractItemView*>(parent());
    // The width the notes really get comes from the viewport; the option's rectangle is only the
    // fallback when the parent is no item view.
    const int Width = View ? View->viewport()->width() : Option.rect.width();
    const int Row = Index.row();
    if (Width <= 0 || Row < 0 || Row >= CompAirPageCore::ItemCount)
        return {Width, ItemHeight};
    const TCmpPageItem& Item = FCore.Item(Row);
    // The trial item starts at (0, 0), so Areas.Notes.top() is the plain offset of 20. Only the
    // width of the notes area counts here, not its height.
    const TCmpItemAreas Areas = CmpItemAreas(QRect(0, 0, Width, ItemHeight), Item.HasInfo);
    QTextDocument Notes;
    Notes.setDefaultFont(NotesFont());
    Notes.setHtml(Item.Notes);
    Notes.setTextWidth(Areas.Notes.width());
    // Notes 50 high give 20 + 50 + 4 = 74; notes 30 high give 54, which is raised to 58.
    return {Width, qMax(ItemHeight, Areas.Notes.top() + int(Notes.size().height()) + 4)};
}

// Draws from FCore alone: the index supplies just the row, and the texts held in the item model
// are not used.
void TCmpItemDelegate::paint(QPainter* Painter, const QStyleOptionViewItem& Option,
                             const QModelIndex& Index) const
{
    const int Row = Index.row();
    if (Row < 0 || Row >= CompAirPageCore::ItemCount)
        return;
    const TCmpPageItem& Item = FCore.Item(Row);
    const TCmpItemAreas Areas = CmpItemAreas(Option.rect, Item.HasInfo);
    QStyle* Style = Option.widget ? Option.widget->style() : QApplication::style();
    // The early return lies above this line, so each save meets its restore.
    Painter->save();
    // The list has its own selection switched off; the highlighted row is the one FCore names.
    const bool Selected = FCore.SelectedItem() == Row;
    Painter->fillRect(Option.rect,
                      Selected ? Option.palette.color(QPalette::Highlight).lighter(170) : Qt::white);
    Painter->setPen(QColor(0xD0, 0xD8, 0xE4));
    Painter->drawLine(Option.rect.bottomLeft(), Option.rect.bottomRight());

    QStyleOptionButton Check;
    Check.rect = Areas.Check;
    Check.state = (Item.Ticked ? QStyle::State_On : QStyle::State_Off) |
                  (Item.Enabled ? QStyle::State_Enabled : QStyle::State_None);
    Style->drawPrimitive(QStyle::PE_IndicatorCheckBox, &Check, Painter, Option.widget);

    Painter->setFont(CaptionFont());
    Painter->setPen(Item.Enabled ? QColor(Qt::darkBlue)
                                 : Option.palette.color(QPalette::Disabled, QPalette::Text));
    Painter->drawText(Areas.Caption, Qt::AlignLeft | Qt::AlignVCenter, Item.Caption);

    QTextDocument Notes;
    Notes.setDefaultFont(NotesFont());
    Notes.setHtml(Item.Notes);
    Notes.setTextWidth(Areas.Notes.width());
    // The document draws itself from (0, 0), so the painter's origin is moved to the corner of the
    // notes. The clip rectangles below are in these shifted coordinates.
    Painter->translate(Areas.Notes.topLeft());
    QAbstractTextDocumentLayout::PaintContext Context;
    // The text layout takes its default colour from this palette, not from the painter's pen, so
    // greying disabled notes has to be done here.
    Context.palette.setColor(QPalette::Text, Item.Enabled
                                                 ? Option.palette.color(QPalette::WindowText)
                                                 : Option.palette.color(QPalette::Disabled, QPalette::Text));
    Context.clip = QRectF(0, 0, Areas.Notes.width(), Areas.Notes.height());
    Painter->setClipRect(Context.clip);
    Notes.documentLayout()->draw(Painter, Context);
    Painter->setClipping(false);
    // The question mark and the button are placed in the list's coordinates, so the shift is
    // undone before they are drawn; the restore at the end would come too late.
    Painter->translate(-Areas.Notes.topLeft());

    // Drawn for disabled items too, as ItemClicked opens the diagram for them as well.
    if (Item.HasInfo) {
        Painter->setFont(InfoFont());
        Painter->setPen(QColor(0x00, 0x80, 0x00));
        Painter->drawText(Areas.Info, Qt::AlignCenter, QStringLiteral("?"));
    }
    if (FCore.ShowsCalcButton(Row)) {
        QStyleOptionButton Button;
        Button.rect = Areas.Button;
        Button.text = QStringLiteral("Calcul");
        Button.state = QStyle::State_Enabled | QStyle::State_Raised;
        Style->drawControl(QStyle::CE_PushButton, &Button, Painter, Option.widget);
    }
    Painter->restore();
}

TfrmCompAirMain::TfrmCompAirMain(QWidget* Parent) : QWidget(Parent), FGUID(QUuid::createUuid())
{
    setWindowTitle(QStringLiteral("Selection des mesures"));
    setWindowIcon(PageIcon());
    Beep = [] { QApplication::beep(); };
    // Beep is looked up at each call, so it can be replaced or emptied after construction.
    FCore.SetBeep([this] {
        if (Beep)
            Beep();
    });
    FCore.SetCalcLauncher([this](int Index, bool Locked) { OpenCalcForm(Index, Locked); });
    FCore.SetOnDataChange([this] { DoDataChange(); });

    auto* Layout = new QVBoxLayout(this);
    auto* Header = new QLabel(QStringLiteral("Mesures d'économie d'énergie"), this);
    Header->setObjectName(QStringLiteral("lbSelectMesureHeader"));
    Header->setStyleSheet(
        QStringLiteral("QLabel { background: #1F3A68; color: white; font-weight: bold; padding: 4px; }"));
    Layout->addWidget(Header);
    slbSelectMesure = new QListView(this);
    slbSelectMesure->setObjectName(QStringLiteral("slbSelectMesure"));
    // Selection is kept in FCore, and a second one in the list could disagree with it.
    slbSelectMesure->setSelectionMode(QAbstractItemView::NoSelection);
    slbSelectMesure->setEditTriggers(QAbstractItemView::NoEditTriggers);
    slbSelectMesure->setMouseTracking(true);
    slbSelectMesure->setStyleSheet(QStringLiteral("QListView { background: white; }"));
    FItems = new QStandardItemModel(CompAirPageCore::ItemCount, 1, this);
    for (int i = 0; i < CompAirPageCore::ItemCount; ++i)
        FItems->setItem(i, new QStandardItem);
    slbSelectMesure->setModel(FItems);
    slbSelectMesure->setItemDelegate(new TCmpItemDelegate(FCore, slbSelectMesure));
    // A first height for items of the least size; FitListHeight replaces it as soon as UpdateView
    // runs.
    slbSelectMesure->setFixedHeight(ItemHeight * CompAirPageCore::ItemCount +
                                    2 * slbSelectMesure->frameWidth());
    // Mouse events of an item view arrive at its viewport, so the filter goes there and not on the
    // list.
    slbSelectMesure->viewport()->installEventFilter(this);
    Layout->addWidget(slbSelectMesure);

    auto* Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    auto* PanelLayout = new QVBoxLayout(Panel1);
    auto* SupportRow = new QHBoxLayout;
    SupportRow->addWidget(new QLabel(QStringLiteral("Appui financier"), Panel1));
    edAppuiSommAppFin = new QLineEdit(Panel1);
    edAppuiSommAppFin->setObjectName(QStringLiteral("edAppuiSommAppFin"));
    edAppuiSommAppFin->setReadOnly(true);
    edAppuiSommAppFin->setAlignment(Qt::AlignRight);
    edAppuiSommAppFin->setMaximumWidth(140);
    // A computed value: the look of the data module's computed edits.
    edAppuiSommAppFin->setStyleSheet(QStringLiteral("QLineEdit { background: #CCFFFF; }"));
    SupportRow->addWidget(edAppuiSommAppFin);
    SupportRow->addWidget(new QLabel(QStringLiteral("$"), Panel1));
    SupportRow->addStretch();
    PanelLayout->addLayout(SupportRow);
    lbMsgAppuiInsuffisant = new QLabel(Panel1);
    lbMsgAppuiInsuffisant->setObjectName(QStringLiteral("lbMsgAppuiInsuffisant"));
    lbMsgAppuiInsuffisant->setWordWrap(true);
    lbMsgAppuiInsuffisant->setStyleSheet(QStringLiteral("QLabel { color: #C00000; }"));
    PanelLayout->addWidget(lbMsgAppuiInsuffisant);
    PanelLayout->addStretch();
    Layout->addWidget(Panel1, 1);
    // Comes last because it writes to the items, the amount and the message made above.
    UpdateView();
}

TfrmCompAirMain::~TfrmCompAirMain()
{
    CloseDetail();
}

void TfrmCompAirMain::UpdateView()
{
    for (int i = 0; i < CompAirPageCore::ItemCount; ++i) {
        QStandardItem* Item = FItems->item(i);
        const TCmpPageItem& State = FCore.Item(i);
        Item->setText(State.Caption);
        Item->setToolTip(State.HasInfo ? QStringLiteral("Cliquer sur ? pour voir le diagramme") : QString());
        // These flags do not stop clicks, which eventFilter takes from the viewport first;
        // ItemClicked therefore checks Enabled itself.
        Item->setFlags(State.Enabled ? Qt::ItemIsEnabled : Qt::NoItemFlags);
    }
    // Ticks, notes and selection are drawn from FCore, and the item model signals none of their
    // changes, so this call also brings the repaint.
    FitListHeight();
    // Without a model the amount is left blank instead of showing a number, and the message is
    // hidden.
    const bool Bound = FCore.Model() != nullptr;
    edAppuiSommAppFin->setText(Bound ? FormatNumber(2, FCore.SupportDollars()) : QString());
    lbMsgAppuiInsuffisant->setText(FCore.SupportMessage());
    lbMsgAppuiInsuffisant->setVisible(Bound && FCore.SupportMessageVisible());
}

bool TfrmCompAirMain::eventFilter(QObject* Watched, QEvent* Event)
{
    // An open popup also receives presses made outside it, so a press anywhere in the application
    // closes the diagram.
    if (Watched == FDetail && Event->type() == QEvent::MouseButtonPress) {
        CloseDetail();
        return true;
    }
    if (Watched == slbSelectMesure->viewport()) {
        // Only a new width can wrap the notes differently. Reacting to height as well would loop,
        // because FitListHeight changes the height itself.
        if (Event->type() == QEvent::Resize && static_cast<QResizeEvent*>(Event)->oldSize().width() !=
                                                   static_cast<QResizeEvent*>(Event)->size().width())
            FitListHeight();
        // Items react on release. Qt sends a press and a release before the double click, so the
        // first click of the pair has already gone through ItemClicked when ItemDoubleClicked
        // runs.
        if (Event->type() == QEvent::MouseButtonRelease || Event->type() == QEvent::MouseButtonDblClick) {
            auto* Mouse = static_cast<QMouseEvent*>(Event);
            const QModelIndex Index = slbSelectMesure->indexAt(Mouse->position().toPoint());
            if (Mouse->button() == Qt::LeftButton && Index.isValid()) {
                if (Event->type() == QEvent::MouseButtonDblClick)
                    ItemDoubleClicked(Index.row());
                else
                    ItemClicked(Index.row(), Mouse->position().toPoint());
                return true;
            }
        }
        // Presses are kept from the list, so it starts no handling of its own for a click that is
        // dealt with on release.
        if (Event->type() == QEvent::MouseButtonPress)
            return true;
    }
    return QWidget::eventFilter(Watched, Event);
}

void TfrmCompAirMain::FitListHeight()
{
    // Item heights follow the notes: the list takes the height of its items
    // and the support panel the rest.
    slbSelectMesure->doItemsLayout();
    // The frame counts at top and bottom. Six items of 58 in a 1-pixel frame give 2 + 348 = 350;
    // if one of them needs 74, the list becomes 366 high.
    int Height = 2 * slbSelectMesure->frameWidth();
    for (int i = 0; i < CompAirPageCore::ItemCount; ++i)
        Height += slbSelectMesure->sizeHintForRow(i);
    slbSelectMesure->setFixedHeight(Height);
    slbSelectMesure->viewport()->update();
}

// Position is in viewport coordinates, like visualRect and the rectangles that paint gets. The
// parts are tried in order, check box, button, question mark, and the rest of the item selects it.
void TfrmCompAirMain::ItemClicked(int Index, const QPoint& Position)
{
    if (Index < 0 || Index >= CompAirPageCore::ItemCount)
        return;
    const TCmpItemAreas Areas =
        CmpItemAreas(slbSelectMesure->visualRect(FItems->index(Index, 0)), FCore.Item(Index).HasInfo);
    // The 16-pixel box takes clicks up to 3 pixels outside its edge. Enabled is not tested for it
    // or for the button: the click goes to FCore whatever the item's state.
    if (Areas.Check.adjusted(-3, -3, 3, 3).contains(Position)) {
        FCore.CheckClick(Index);
    } else if (FCore.ShowsCalcButton(Index) && Areas.Button.contains(Position)) {
        FCore.ButtonClick(Index);
    } else if (FCore.Item(Index).HasInfo && Areas.Info.contains(Position)) {
        ShowDetail(Index);
    } else if (FCore.Item(Index).Enabled) {
        FCore.SetSelectedItem(Index);
    }
    UpdateView();
}

void TfrmCompAirMain::ItemDoubleClicked(int Index)
{
    FCore.DoubleClick(Index);
    UpdateView();
}

void TfrmCompAirMain::ShowDetail(int Index)
{
    CloseDetail();
    // Only the first two items have a diagram; for another index the call just closes the one that
    // is open.
    if (Index < 0 || Index > 1)
        return;
    FDetail = new QLabel(this, Qt::Popup);
    FDetail->setObjectName(Index == 0 ? QStringLiteral("Image1") : QStringLiteral("Image2"));
    // The label frees itself when closed, by this page or by Qt, and the QPointer then goes null.
    FDetail->setAttribute(Qt::WA_DeleteOnClose);
    FDetail->setPixmap(DiagramPicture(Index));
    FDetail->setFrameShape(QFrame::Box);
    FDetail->installEventFilter(this);
    const QRect Item = slbSelectMesure->visualRect(FItems->index(Index, 0));
    // A popup is a window of its own, so it is moved in screen coordinates, to just below the
    // item.
    FDetail->move(slbSelectMesure->viewport()->mapToGlobal(Item.bottomLeft()));
    FDetail->show();
}

void TfrmCompAirMain::CloseDetail()
{
    if (FDetail)
        FDetail->close();
    // Closing only schedules the deletion, so the pointer would stay set until the event loop
    // runs. Clearing it makes DetailView return none at once.
    FDetail = nullptr;
}

void TfrmCompAirMain::DoDataChange()
{
    if (FOnDataChange)
        FOnDataChange(this, {});
}

namespace
{

// The hourglass while the form is made, restored on every way out (the
// form restores it first, before it shows itself).
class TCmpWaitCursor
{
public:
    TCmpWaitCursor() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~TCmpWaitCursor() { Restore(); }
    // A copy would carry FActive along and restore the cursor a second time.
    TCmpWaitCursor(const TCmpWaitCursor&) = delete;
    TCmpWaitCursor& operator=(const TCmpWaitCursor&) = delete;
    // Override cursors form a stack, and FActive makes sure that this object takes off just the
    // one it put on. A second call, such as the destructor's, does nothing.
    void Restore()
    {
        if (FActive)
            QApplication::restoreOverrideCursor();
        FActive = false;
    }

private:
    bool FActive = true;
};

}  // namespace

void TfrmCompAirMain::OpenCalcForm(int Index, bool Locked)
{
    if (!FLeCmpProjet)
        return;
    TCmpWaitCursor Cursor;
    TfrmCompAirCalc Form(this);
    // Set before Prepare, so the handler is already in place while the form is being filled.
    Form.SetOnDataChange([this] { DoDataChange(); });
    // The row number is cast straight to the section, so the list's items and the values of
    // TSectionMesure must keep the same order.
    Form.Prepare(FLeCmpProjet, TSectionMesure(Index), Locked);
    // The form runs until the user closes it, and the hourglass would stay all that time if it
    // were left to the destructor.
    Cursor.Restore();
    if (RunForm)
        RunForm(Form);
    else
        Form.exec();
}

bool TfrmCompAirMain::GetAnalysisMode() const
{
    return FLeCmpProjet && FLeCmpProjet->MainProject() && FLeCmpProjet->MainProject()->AnalysisMode();
}

// Without a project or its main project the value is dropped, and GetAnalysisMode answers false.
void TfrmCompAirMain::SetAnalysisMode(bool Value)
{
    if (FLeCmpProjet && FLeCmpProjet->MainProject())
        FLeCmpProjet->MainProject()->SetAnalysisMode(Value);
}

void TfrmCompAirMain::SetLockTypes(TOrvLockTypes::TTypes Value)
{
    FLockType = Value;
    FCore.SetLockTypes(Value);
}

// The project must be valid itself and also earn support: an amount of 0 makes the page invalid.
bool TfrmCompAirMain::GetIsValid() const
{
    if (!FLeCmpProjet)
        return false;
    TOrvPmeCustomFinancialAid* Aid = FLeCmpProjet->FinancialAid();
    return FLeCmpProjet->GetIsValid() && Aid && Aid->Dollars() > 0;
}

bool TfrmCompAirMain::CommitToXML()
{
    if (!FLeCmpProjet || !FXMLRoot)
        return false;
    // The record keeps the text as every module page writes it.
    FXMLRoot->SetProjectData(FLeCmpProjet->GetValues().Text());
    return true;
}

// A dock takes precedence over ShowModal. The result is 1 on every path.
int TfrmCompAirMain::Display(QWidget* Dock, bool ShowModal)
{
    FCore.Display();
    UpdateView();
    if (Dock) {
        DockModulePage(*this, *Dock);
        return 1;
    }
    if (!ShowModal) {
        show();
        return 1;
    }
    // Modality has to be set before the window is shown to take effect.
    setWindowModality(Qt::ApplicationModal);
    show();
    // Holds the caller until the page is hidden or closed. WaitForMoreEvents sleeps between events
    // instead of spinning.
    while (isVisible())
        QCoreApplication::processEvents(QEventLoop::WaitForMoreEvents);
    return 1;
}

QString TfrmCompAirMain::PrintToHTML()
{
    return FLeCmpProjet ? FLeCmpProjet->GetHtmlReportString() : QString();
}

bool TfrmCompAirMain::Fermer()
{
    CloseDetail();
    FLeCmpProjet = nullptr;
    // FCore holds a plain pointer to the model, so it is detached before the model is freed.
    FCore.SetModel(nullptr);
    FModel.reset();
    return true;
}

TOrvPmeCustomProject* TfrmCompAirMain::GetPMEProjet() const
{
    return FLeCmpProjet;
}

// Null detaches the page. The type is checked before a member changes, so after a bad_cast the
// page still has its earlier project.
void TfrmCompAirMain::SetPMEProjet(TOrvPmeCustomProject* Value)
{
    TOrvCmpProject* Project = nullptr;
    if (Value) {
        Project = dynamic_cast<TOrvCmpProject*>(Value);
        if (!Project)
            throw std::bad_cast();
    }
    // The assignment to FModel below destroys the old model, which FCore must no longer point to
    // by then.
    FCore.SetModel(nullptr);
    FLeCmpProjet = Project;
    FModel = Project ? CmpProjectPageModel(*Project) : nullptr;
    FCore.SetModel(FModel.get());
}

void RegisterCompAirPageMaker()
{
    // The caller owns the page through the returned pointer, and must release it before Parent is
    // destroyed, since Parent would delete it as its child.
    RegisterModulePageMaker(CompAirFormCode, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TfrmCompAirMain>(Parent);
    });
}
