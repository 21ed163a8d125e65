#pragma once

#include "models/modules/refrigeration/widgets/rfg_qt_painter.h"
#include "ui/modules/refrigeration/rfg_diagram_frame.h"

#include <QWidget>

#include <functional>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QMenu;
class QSlider;
class QToolButton;

// The paint box of the diagram: paints the bound project and passes the
// mouse to the frame's logic.
class TOrvRfgPaintBox : public QWidget
{
public:
    TOrvRfgPaintBox(TOrvRfgDiagramFrame& Logic, QWidget* Parent);

protected:
    void paintEvent(QPaintEvent* Event) override;
    void mousePressEvent(QMouseEvent* Event) override;
    void mouseMoveEvent(QMouseEvent* Event) override;
    void mouseReleaseEvent(QMouseEvent* Event) override;
    void mouseDoubleClickEvent(QMouseEvent* Event) override;
    void contextMenuEvent(QContextMenuEvent* Event) override;

private:
    TOrvRfgDiagramFrame& FLogic;
};

// The system diagram frame: the add buttons, the view controls and the
// paint box over the logic of TOrvRfgDiagramFrame.
class TfmRefriGraph : public QWidget, public IOrvRfgDiagramView
{
public:
    TfmRefriGraph(TOrvRfgDiagramFrame& Logic, QWidget* Parent = nullptr);
    ~TfmRefriGraph() override;

    TOrvRfgDiagramFrame& Logic() { return FLogic; }
    QWidget* PaintBox() const { return PB20; }
    QToolButton* AddButton(TOrvrfgComponentType TypeOf) const;
    QSlider* Zoom() const { return SLres20; }
    QCheckBox* NamesBox() const { return chkShowNames; }
    QCheckBox* MesuresBox() const { return chkShowMesures; }
    QCheckBox* InfoBox() const { return chkShowInfo; }
    QComboBox* PeriodList() const { return cboInfo; }

    // The context menu of a point of the paint box, each action carrying
    // its target (the caller owns the menu).
    QMenu* MakeMenu(QPoint Point, QWidget* Parent);

    // IOrvRfgDiagramView
    void ShowControls(const TOrvRfgDiagramControls& Controls) override;
    void Repaint() override;
    void SetCaption(const QString& Caption) override { setWindowTitle(Caption); }

private:
    void DisplayChanged();

    TOrvRfgDiagramFrame& FLogic;
    std::unique_ptr<TOrvrfgQtImageList> ImagesList0;
    std::unique_ptr<TOrvrfgQtImageList> ImagesList1;
    std::vector<QToolButton*> FAddButtons;
    QGroupBox* gbAffichage = nullptr;
    QSlider* SLres20 = nullptr;
    QCheckBox* chkShowNames = nullptr;
    QCheckBox* chkShowMesures = nullptr;
    QCheckBox* chkShowInfo = nullptr;
    QComboBox* cboInfo = nullptr;
    TOrvRfgPaintBox* PB20 = nullptr;
};

// The diagram's icons: components 0 to 6 and, at 10 to 16, the same marked
// as in error (32 x 32); measures 0 valid and 1 in error (16 x 16).
std::unique_ptr<TOrvrfgQtImageList> RfgComponentIcons();
std::unique_ptr<TOrvrfgQtImageList> RfgMeasureIcons();

// Runs a user action; a model error is shown in an error box instead of
// leaving through the event loop.
void RfgGuarded(const std::function<void()>& Action);
