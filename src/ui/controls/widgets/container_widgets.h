#pragma once

#include "ui/controls/container_controls.h"
#include "ui/controls/widgets/control_widgets.h"

#include <QFrame>
#include <QList>
#include <QPixmap>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>

class TOrvPageControl;

// A block of controls whose option stays its own.
class TOrvPanel : public QFrame, public TOrvPanelControl
{
    Q_OBJECT

public:
    explicit TOrvPanel(QWidget* Parent = nullptr, const QString& Name = {});

private:
    TOrvWidgetView FView;
};

// The tabs of a page control, drawn by it: picture, caption and the green
// bar under the active one.
class TOrvTabBar : public QTabBar
{
    Q_OBJECT

public:
    explicit TOrvTabBar(TOrvPageControl* Owner);

protected:
    void paintEvent(QPaintEvent* Event) override;
    QSize tabSizeHint(int Index) const override;

private:
    TOrvPageControl* FOwner;
};

// Pages with owner-drawn tabs. Each page keeps a picture index into the
// picture lists: the active tab draws from ImagesActive, the others from
// Images.
class TOrvPageControl : public QTabWidget, public TOrvPageControlControl
{
    Q_OBJECT

public:
    explicit TOrvPageControl(QWidget* Parent = nullptr, const QString& Name = {});

    const QList<QPixmap>& Images() const { return FImages; }
    void SetImages(QList<QPixmap> Value);
    const QList<QPixmap>& ImagesActive() const { return FImagesActive; }
    void SetImagesActive(QList<QPixmap> Value);
    // The picture of Page; -1 for none.
    int PageImageIndex(int Page) const;
    void SetPageImageIndex(int Page, int Index);
    void RefreshImages();
    TOrvTabStyle TabStyle() const { return FTabStyle; }
    void SetTabStyle(TOrvTabStyle Value) { FTabStyle = Value; }

    // The page whose tab is the TabPosition-th visible one; -1 past the end.
    int VisiblePage(int TabPosition) const;
    // Draws the tab at visible position TabPosition into Rect.
    void DrawTab(QPainter& Painter, int TabPosition, const QRect& Rect, bool Active);

protected:
    void HandDown(TOrvControlOption Option) override;
    void Repaint() override;

private:
    TOrvWidgetView FView;
    QList<QPixmap> FImages;
    QList<QPixmap> FImagesActive;
    TOrvTabStyle FTabStyle = TOrvTabStyle::tsTabs;
};

// A command button: usable only when normal.
class TOrvButton : public QPushButton, public TOrvCommandControl
{
    Q_OBJECT

public:
    explicit TOrvButton(const QString& Caption, QWidget* Parent = nullptr, const QString& Name = {});

private:
    TOrvWidgetView FView;
};

// A command button with a picture.
class TOrvBitBtn : public QPushButton, public TOrvCommandControl
{
    Q_OBJECT

public:
    TOrvBitBtn(const QString& Caption, const QPixmap& Picture, QWidget* Parent = nullptr,
               const QString& Name = {});

private:
    TOrvWidgetView FView;
};

// A framing line or box.
class TOrvBevel : public QFrame, public TOrvCommandControl
{
    Q_OBJECT

public:
    explicit TOrvBevel(QWidget* Parent = nullptr, const QString& Name = {});

private:
    TOrvWidgetView FView;
};
