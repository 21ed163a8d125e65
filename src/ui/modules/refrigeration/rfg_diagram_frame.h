#pragma once

#include "models/modules/refrigeration/rfg_types.h"

#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <functional>
#include <vector>

class IOrvrfgImageList;
class TOrvrfgObject;
class TOrvrfgProject;

// What the diagram's controls show.
struct TOrvRfgDiagramControls
{
    bool ShowNames = true;
    bool ShowMesures = false;
    bool ShowInfo = false;
    // 0 the average ("Moy"), 1 to 4 an operating period.
    int PeriodItem = 0;
    bool PeriodEnabled = false;
    int Zoom = 32;
    // The four add-component buttons.
    bool AddEnabled = true;
};

// Where the diagram frame shows itself: its controls and its paint box.
class IOrvRfgDiagramView
{
public:
    virtual ~IOrvRfgDiagramView() = default;
    virtual void ShowControls(const TOrvRfgDiagramControls& Controls) = 0;
    // The whole diagram is to be painted again.
    virtual void Repaint() = 0;
    virtual void SetCaption(const QString& Caption) = 0;
};

// What a context-menu item acts on. A component is found again by its type
// and position in its typed list when the item is chosen, so that no
// pointer outlives the menu.
struct TOrvRfgMenuTarget
{
    int Operation = -1;
    TOrvrfgComponentType TypeOf = TOrvrfgComponentType::rctindefini;
    int RefNo = -1;
    TOrvrfgTypeMesure Kind = TOrvrfgTypeMesure::rmIndefini;
    int Index = 0;
};

struct TOrvRfgMenuItem
{
    QString Caption;
    bool Enabled = false;
    bool Visible = true;
    TOrvRfgMenuTarget Target;
};

// The context menu of one point of the diagram.
struct TOrvRfgDiagramMenu
{
    TOrvRfgMenuItem Title;
    TOrvRfgMenuItem Variables;
    TOrvRfgMenuItem Properties;
    TOrvRfgMenuItem Errors;
    TOrvRfgMenuItem Links;
    TOrvRfgMenuItem Unlink;
    TOrvRfgMenuItem Duplicate;
    TOrvRfgMenuItem Delete;
    // The submenu, then one entry per measure the component may be given.
    TOrvRfgMenuItem AddMeasure;
    std::vector<TOrvRfgMenuItem> Measures;
};

// The logic of the system diagram frame: binds a refrigeration project's
// drawing, turns mouse, control and menu actions into model operations,
// opens the component editors through the editor launcher and says when
// the project needs recalculating. Each frame keeps its own interaction
// state.
class TOrvRfgDiagramFrame
{
public:
    enum class TMode
    {
        Idle,
        Panning,
        Moving,
        Snapping,
    };

    using TEvent = std::function<void()>;

    TOrvRfgDiagramFrame() = default;
    TOrvRfgDiagramFrame(const TOrvRfgDiagramFrame&) = delete;
    TOrvRfgDiagramFrame& operator=(const TOrvRfgDiagramFrame&) = delete;

    // The view and the two icon lists (components, measures); none owned.
    void SetView(IOrvRfgDiagramView* View) { FView = View; }
    void SetImageLists(IOrvrfgImageList* Components, IOrvrfgImageList* Measures);

    TEvent OnChange;
    TEvent OnRecalculateNeeded;

    // Binds a project: clears OnChange, gives the project the icons, shows
    // its view settings, loads the shared captions when missing and resets
    // the interaction state.
    void FrameCreate(TOrvrfgProject* Project);
    TOrvrfgProject* Project() const { return FProject; }
    void SetProject(TOrvrfgProject* Project);
    const TOrvRfgDiagramControls& Controls() const { return FControls; }
    // Shows the project's view settings in the controls; the project is
    // left as it was.
    void UpdateDrawControls();
    void SetAddEnabled(bool Value);
    // After a change of the project: its icons' validity is found again and
    // the view paints the diagram again.
    void Draw();
    // OnChange, then OnRecalculateNeeded.
    void DoChange();

    // --- view controls
    // Held within 32..128.
    void SetZoom(int Value);
    void ResetView();
    // The three boxes and the period list as the user set them.
    void SetDisplay(bool Names, bool Mesures, bool Info, int PeriodItem);

    // --- mouse (points in pixels of the paint box)
    void MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, QPoint Point);
    void MouseMove(Qt::KeyboardModifiers Modifiers, QPoint Point);
    void MouseUp();
    void DoubleClick();
    TMode Mode() const { return FMode; }
    QPoint LastPoint() const { return FLastPoint; }
    TOrvrfgObject* MovedObject() const { return FMoved; }

    // --- components
    // A new component of that type with its default name and the default
    // variables of the variable library; none for a type without a list.
    TOrvrfgObject* NewObject(TOrvrfgComponentType TypeOf);
    // The add buttons: the new component, linked to a free one of the
    // preceding type, its editor opened with every group collapsed. No
    // recalculation follows.
    TOrvrfgObject* AddComponent(TOrvrfgComponentType TypeOf);

    // --- context menu
    TOrvRfgDiagramMenu BuildMenu(QPoint Point) const;
    void Execute(const TOrvRfgMenuTarget& Target);

private:
    // Only the view changed (a pan, a move, the zoom, the display boxes):
    // the view paints again with the icons it has.
    void Repaint();
    TOrvrfgObject* Find(QPoint Point) const;
    TOrvrfgObject* Resolve(const TOrvRfgMenuTarget& Target) const;
    bool Locked() const;
    bool Ask(const QString& Question) const;
    void DeleteTarget(TOrvrfgObject& Object, const TOrvRfgMenuTarget& Target);
    void ChooseMeasure(TOrvrfgObject& Object, const TOrvRfgMenuTarget& Target);
    void ApplyDisplay(bool Names, bool Mesures, bool Info, int PeriodItem);

    IOrvRfgDiagramView* FView = nullptr;
    IOrvrfgImageList* FComponentIcons = nullptr;
    IOrvrfgImageList* FMeasureIcons = nullptr;
    TOrvrfgProject* FProject = nullptr;
    TOrvRfgDiagramControls FControls;
    bool FUpdatingControls = false;
    TMode FMode = TMode::Idle;
    QPoint FLastPoint{-1, -1};
    QPoint FDownPoint{-1, -1};
    TOrvrfgObject* FMoved = nullptr;
};

// The editor's case code of a context-menu operation (0 to 3): the
// operation, plus for a measure its kind x 1000 and, from index 1 on,
// index x 100 + 100.
int RfgMenuCaseCode(const TOrvRfgMenuTarget& Target);
