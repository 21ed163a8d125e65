/*
 * Turns mouse, control and menu actions on the refrigeration diagram into changes of the bound
 * project, then has the view paint again. Draw is used when the model changed and the icons must
 * be found again, Repaint when only the view did, and DoChange tells the listeners. FControls
 * mirrors the project's display settings for the view. BuildMenu records what was clicked as a
 * type and a position, and Execute looks the object up again before acting. The icon lists should
 * be set before a project is bound, because binding is what passes them on.
 */
#include "ui/modules/refrigeration/rfg_diagram_frame.h"

#include "document/core/document_dialogs.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_basics.h"
#include "models/modules/refrigeration/rfg_editor_launcher.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_zone.h"
#include "ui/modules/refrigeration/rfg_variable_library.h"

#include <QRandomGenerator>

#include <algorithm>
#include <cmath>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;

// These limits apply to the zoom a user sets and also to the zoom shown: a project storing 20 is
// shown as 32 but keeps its 20 until the zoom is set.
constexpr int MinZoom = 32;
constexpr int MaxZoom = 128;

// The stored variable that marks a measure as chosen: "MES", the kind in
// two digits and the index (kind 8, index 0: "MES080").
QString MeasureVariable(TOrvrfgTypeMesure Kind, int Index)
{
    // Only the kind is padded, not the index: kind 13 with index 1 gives "MES131".
    return QStringLiteral("MES%1%2").arg(static_cast<int>(Kind), 2, 10, QChar(u'0')).arg(Index);
}

// An empty result means that the type cannot be deleted; DeleteTarget then stops without asking
// anything.
QString DeleteQuestion(const TOrvrfgObject& Object)
{
    QString text;
    switch (Object.TypeOf()) {
    case rctZone: {
        const auto* zone = dynamic_cast<const TOrvrfgZone*>(&Object);
        text = zone && zone->IsEntrepot() ? QStringLiteral("Effacer l'entrepôt \"%1\" ?")
                                          : QStringLiteral("Effacer le procédé \"%1\" ?");
        break;
    }
    case rctEvaporateur:
        text = QStringLiteral("Effacer l'évaporateur \"%1\" ?");
        break;
    case rctCompresseur:
        text = QStringLiteral("Effacer le compresseur \"%1\" ?");
        break;
    case rctCondenseur:
        text = QStringLiteral("Effacer le condenseur \"%1\" ?");
        break;
    default:
        return QString();
    }
    return text.arg(Object.Name());
}

TOrvRfgMenuItem Item(const QString& Caption, int Operation)
{
    TOrvRfgMenuItem item;
    item.Caption = Caption;
    item.Target.Operation = Operation;
    return item;
}

}  // namespace

// With operation 1, no measure gives 1, kind 8 at index 0 gives 8001 and kind 8 at index 1 gives
// 8201. Index 0 adds nothing, so the hundreds digit is 0 or at least 2.
int RfgMenuCaseCode(const TOrvRfgMenuTarget& Target)
{
    int code = Target.Operation;
    if (Target.Kind != TOrvrfgTypeMesure::rmIndefini) {
        code += static_cast<int>(Target.Kind) * 1000;
        if (Target.Index >= 1)
            code += Target.Index * 100 + 100;
    }
    return code;
}

// Only the pointers are kept here. A project that is already bound gets the new lists at the next
// SetProject, which may be given the same project.
void TOrvRfgDiagramFrame::SetImageLists(IOrvrfgImageList* Components, IOrvrfgImageList* Measures)
{
    FComponentIcons = Components;
    FMeasureIcons = Measures;
}

void TOrvRfgDiagramFrame::FrameCreate(TOrvrfgProject* Project)
{
    // The caller has to attach its OnChange handler after this call, since one set earlier is
    // lost. OnRecalculateNeeded is left in place.
    OnChange = nullptr;
    SetProject(Project);
    // New component identifiers come from the random generator.
    QRandomGenerator::global()->generate();
    if (FView)
        FView->SetCaption(QStringLiteral("REFG"));
    RfgVarLibrary().LoadCaptionsWhenMissing();
    FMode = TMode::Idle;
    // (-1, -1) stands for no point yet.
    FLastPoint = QPoint(-1, -1);
    FDownPoint = QPoint(-1, -1);
    FMoved = nullptr;
}

void TOrvRfgDiagramFrame::SetProject(TOrvrfgProject* Project)
{
    // The icons belong to the frame: a project let go keeps none of them.
    if (FProject && FProject != Project) {
        // The project being let go is still written to here, so it must be alive when another one,
        // or null, is bound.
        FProject->SetDrawImgList(0, nullptr);
        FProject->SetDrawImgList(1, nullptr);
    }
    // The object last dragged belongs to the previous project and may not outlive it.
    FMoved = nullptr;
    FProject = Project;
    if (FProject) {
        FProject->SetDrawImgList(0, FComponentIcons);
        FProject->SetDrawImgList(1, FMeasureIcons);
    }
    UpdateDrawControls();
}

void TOrvRfgDiagramFrame::UpdateDrawControls()
{
    if (FProject) {
        const TOrvrfgDrawOptions options = FProject->DrawOptions();
        FControls.ShowNames = options.Contains(doNames);
        FControls.ShowMesures = options.Contains(doMesu);
        FControls.ShowInfo = options.Contains(doInfo);
        // The project numbers the periods from 0 and uses -1 for the average, while the list has
        // the average at 0. So -1 becomes 0 and 2 becomes 3; the clamp keeps odd stored values
        // within the list.
        FControls.PeriodItem = std::clamp(FProject->DrawNoPeriod() + 1, 0, 4);
        FControls.PeriodEnabled = FControls.ShowInfo;
        FControls.Zoom = std::clamp(FProject->DrawDXY(), MinZoom, MaxZoom);
    }
    if (FView) {
        // Setting the controls can make them report a change as if the user had made it. While the
        // flag is up, SetZoom and SetDisplay return at once, so showing the settings neither
        // writes to the project nor asks for a recalculation.
        FUpdatingControls = true;
        FView->ShowControls(FControls);
        FUpdatingControls = false;
    }
}

void TOrvRfgDiagramFrame::SetAddEnabled(bool Value)
{
    FControls.AddEnabled = Value;
    if (FView)
        FView->ShowControls(FControls);
}

void TOrvRfgDiagramFrame::Draw()
{
    if (FProject)
        FProject->InvalidateDrawing();
    Repaint();
}

void TOrvRfgDiagramFrame::Repaint()
{
    if (FView)
        FView->Repaint();
}

void TOrvRfgDiagramFrame::DoChange()
{
    if (OnChange)
        OnChange();
    if (OnRecalculateNeeded)
        OnRecalculateNeeded();
}

void TOrvRfgDiagramFrame::SetZoom(int Value)
{
    if (FUpdatingControls || !FProject)
        return;
    // A value outside the limits is moved to the nearest one, 200 becoming 128. UpdateDrawControls
    // then reads the result back, so the control shows what was really stored.
    FProject->SetDrawDXY(std::clamp(Value, MinZoom, MaxZoom));
    UpdateDrawControls();
    Repaint();
    DoChange();
}

void TOrvRfgDiagramFrame::ResetView()
{
    if (!FProject)
        return;
    // Unlike SetZoom and SetDisplay, this does not call DoChange.
    FProject->ResetDrawValues();
    UpdateDrawControls();
    Repaint();
}

// Shared by SetDisplay and ChooseMeasure. It does not test FProject: SetDisplay does so first, and
// ChooseMeasure is reached only with an object resolved from a project. Painting and notification
// are left to the caller.
void TOrvRfgDiagramFrame::ApplyDisplay(bool Names, bool Mesures, bool Info, int PeriodItem)
{
    TOrvrfgDrawOptions options;
    if (Names)
        options.Include(doNames);
    if (Mesures)
        options.Include(doMesu);
    if (Info)
        options.Include(doInfo);
    FControls.ShowNames = Names;
    FControls.ShowMesures = Mesures;
    FControls.ShowInfo = Info;
    FControls.PeriodItem = std::clamp(PeriodItem, 0, 4);
    FControls.PeriodEnabled = Info;
    FProject->SetDrawOptions(options);
    // The reverse of the shift in UpdateDrawControls: list item 0 is stored as -1, item 4 as 3.
    FProject->SetDrawNoPeriod(FControls.PeriodItem - 1);
}

void TOrvRfgDiagramFrame::SetDisplay(bool Names, bool Mesures, bool Info, int PeriodItem)
{
    if (FUpdatingControls || !FProject)
        return;
    ApplyDisplay(Names, Mesures, Info, PeriodItem);
    UpdateDrawControls();
    Repaint();
    DoChange();
}

TOrvrfgObject* TOrvRfgDiagramFrame::Find(QPoint Point) const
{
    return FProject ? FProject->Components().FindObjectFromMouse(Point) : nullptr;
}

void TOrvRfgDiagramFrame::MouseDown(Qt::MouseButton Button, Qt::KeyboardModifiers Modifiers, QPoint Point)
{
    FMode = TMode::Idle;
    if (Button != Qt::LeftButton || !FProject)
        return;
    // Kept for DoubleClick, which is given no point of its own.
    FDownPoint = Point;
    const bool ctrl = Modifiers.testFlag(Qt::ControlModifier);
    const bool shift = Modifiers.testFlag(Qt::ShiftModifier);
    // With a key held, the press must hit an object: over an empty spot the mode stays Idle and
    // nothing pans. Shift wins when both keys are down.
    if (ctrl || shift) {
        FMoved = Find(Point);
        if (FMoved)
            FMode = shift ? TMode::Snapping : TMode::Moving;
    } else {
        FMode = TMode::Panning;
    }
    if (FMode != TMode::Idle)
        FLastPoint = Point;
}

void TOrvRfgDiagramFrame::MouseMove(Qt::KeyboardModifiers Modifiers, QPoint Point)
{
    if (FMode == TMode::Idle || !FProject)
        return;
    // Letting go of the key ends the drag but keeps the offset reached so far. A shift drag ended
    // this way is not rounded, because MouseUp then finds the mode Idle.
    if ((FMode == TMode::Moving && !Modifiers.testFlag(Qt::ControlModifier)) ||
        (FMode == TMode::Snapping && !Modifiers.testFlag(Qt::ShiftModifier))) {
        FMode = TMode::Idle;
        return;
    }
    const int dx = Point.x() - FLastPoint.x();
    const int dy = Point.y() - FLastPoint.y();
    if (FMode == TMode::Panning) {
        // Panning shifts the origin pixel for pixel, whatever the zoom.
        const QPoint origin = FProject->DrawOrig();
        FProject->SetDrawOrig(origin.x() + dx, origin.y() + dy);
    } else if (FMoved) {
        // Offsets are counted in quarters of the grid step, so that an object follows the mouse at
        // any zoom: 16 pixels at a step of 32 add 4 x 16 / 32 = 2. The minimum of 1 prevents a
        // division by zero.
        const double step = std::max(1, FProject->DrawDXY());
        FMoved->SetDrawOfs(0, FMoved->DrawXofs() + 4.0 * dx / step);
        FMoved->SetDrawOfs(1, FMoved->DrawYofs() + 4.0 * dy / step);
    }
    Repaint();
    // The next move is measured from here; without this line the same distance would be added
    // again on each event.
    FLastPoint = Point;
}

void TOrvRfgDiagramFrame::MouseUp()
{
    // Only a shift drag is rounded to whole offsets, 2.3 becoming 2; a control drag keeps its
    // fraction. FMoved stays set after the button is released, which is why removing an object has
    // to clear it.
    if (FMode == TMode::Snapping && FMoved) {
        // Halves go to the even neighbour.
        FMoved->SetDrawOfs(0, std::nearbyint(FMoved->DrawXofs()));
        FMoved->SetDrawOfs(1, std::nearbyint(FMoved->DrawYofs()));
        Repaint();
    }
    FMode = TMode::Idle;
}

void TOrvRfgDiagramFrame::DoubleClick()
{
    // Ends the drag begun by the press, so that mouse moves arriving once the editor is closed do
    // not shift anything.
    FMode = TMode::Idle;
    TOrvrfgObject* object = Find(FDownPoint);
    if (!object)
        return;
    // A measure symbol stands for its owner.
    if (object->TypeOf() == rctMesure && object->OwnerObject())
        object = object->OwnerObject();
    // Code 1 is the same as the menu's "Propriétés" operation without a measure.
    RfgEditObject(*object, 1);
    Draw();
    DoChange();
}

TOrvrfgObject* TOrvRfgDiagramFrame::NewObject(TOrvrfgComponentType TypeOf)
{
    if (!FProject)
        return nullptr;
    TOrvrfgObject* object = FProject->NewObject(TypeOf);
    if (!object)
        return nullptr;
    TStringList defaults = RfgVarLibrary().GetStrings(FormatRfgKey(TypeOf, 3, -1));
    // The library's defaults may carry a name and description of their own. Both are replaced by
    // the new object's name before the list is added, so that it keeps the name the project gave
    // it.
    if (!defaults.IsEmpty()) {
        defaults.SetValues(QStringLiteral("NAME"), object->Name());
        defaults.SetValues(QStringLiteral("DESC"), object->Name());
        object->SLvar().AddStrings(defaults);
    }
    return object;
}

TOrvrfgObject* TOrvRfgDiagramFrame::AddComponent(TOrvrfgComponentType TypeOf)
{
    // The range test relies on the order of the enumerators, with the component types lying
    // between rctZone and rctCondenseur. The button state is tested again here, so a call made
    // while adding is disabled creates nothing.
    if (!FControls.AddEnabled || TypeOf < rctZone || TypeOf > rctCondenseur)
        return nullptr;
    TOrvrfgObject* object = NewObject(TypeOf);
    if (!object)
        return nullptr;
    // Linked before the drawing and the editor, so that both already see the link.
    object->LinkDisponible();
    Draw();
    RfgEditObject(*object, -1);
    return object;
}

bool TOrvRfgDiagramFrame::Locked() const
{
    // Without a project, or without a main project above it, nothing counts as locked.
    return FProject && FProject->MainProject() && FProject->MainProject()->Locked();
}

TOrvRfgDiagramMenu TOrvRfgDiagramFrame::BuildMenu(QPoint Point) const
{
    TOrvRfgDiagramMenu menu;
    // 99 marks entries that do nothing when chosen: Execute refuses operations above 8.
    menu.Title = Item(QString(), 99);
    menu.Variables = Item(QStringLiteral("Variables d'entrée"), 0);
    menu.Properties = Item(QStringLiteral("Propriétés"), 1);
    menu.Errors = Item(QStringLiteral("Liste des erreurs"), 2);
    menu.Links = Item(QStringLiteral("Établir des liens"), 3);
    menu.Unlink = Item(QStringLiteral("Retirer des liens"), 8);
    menu.Duplicate = Item(QStringLiteral("Dupliquer"), 7);
    menu.Delete = Item(QStringLiteral("Effacer "), 4);
    menu.AddMeasure = Item(QStringLiteral("Ajouter mesure"), 99);
    menu.Title.Enabled = true;

    TOrvrfgObject* target = Find(Point);
    // Over an empty spot the other entries keep their default of disabled, and the title has no
    // caption.
    if (!target)
        return menu;

    menu.Title.Caption = QStringLiteral("=== ") + target->TagSuff() + QStringLiteral(" : ") + target->Name() +
                         QStringLiteral(" ===");
    menu.Variables.Enabled = true;
    menu.Properties.Enabled = true;
    menu.Errors.Enabled = !target->IsValid();
    menu.Errors.Caption = QStringLiteral("Liste des Erreurs");
    if (menu.Errors.Enabled)
        menu.Errors.Caption += QStringLiteral(" (%1)").arg(target->NbErrors());
    menu.Links.Enabled = target->HasPrimaryLinks(0) || target->HasPrimaryLinks(1);

    TOrvRfgMenuTarget where;
    if (target->TypeOf() == rctMesure) {
        const auto* measure = static_cast<const TOrvrfgMesure*>(target);
        menu.Delete.Caption = QStringLiteral("Effacer mesure");
        menu.Delete.Enabled = !RfgMeasureRow(measure->TypeOfMes()).IsAuto;
        // A measure is addressed through its owner's type and position plus its own kind and
        // index. Without an owner the position stays -1, which Resolve turns down.
        TOrvrfgObject* owner = target->OwnerObject();
        if (owner) {
            where.TypeOf = owner->TypeOf();
            where.RefNo = owner->GetRefNo();
        }
        where.Kind = measure->TypeOfMes();
        where.Index = measure->IndexOfMes();
    } else {
        where.TypeOf = target->TypeOf();
        where.RefNo = target->GetRefNo();
        // The project itself can be neither deleted, duplicated nor unlinked; it can still be
        // given measures.
        const bool component = target->TypeOf() != rctProjet;
        if (component)
            menu.Delete.Caption = QStringLiteral("Effacer ") + target->Name();
        menu.Delete.Enabled = component;
        menu.Duplicate.Enabled = component;
        menu.Unlink.Enabled = component && target->IsConnected();
        const auto& measures = target->Mesures();
        menu.AddMeasure.Enabled = measures.Count() > 0;
        for (TOrvrfgMesure* measure : measures) {
            // Automatic measures are not chosen by hand, so they get no entry.
            if (measure->IsAuto())
                continue;
            TOrvRfgMenuItem entry = Item(measure->LongNameTypeMes(), 6);
            entry.Enabled = measure->IsDisponible();
            entry.Target = where;
            // Copying the whole target has just overwritten the operation set by Item, so it is
            // set again.
            entry.Target.Operation = 6;
            entry.Target.Kind = measure->TypeOfMes();
            entry.Target.Index = measure->IndexOfMes();
            menu.Measures.push_back(entry);
        }
    }
    // Comes after the settings above so that the lock has the last word. Variables, properties,
    // errors and links stay reachable in a locked project.
    if (Locked()) {
        menu.Duplicate.Enabled = false;
        menu.Delete.Enabled = false;
        menu.Unlink.Enabled = false;
        menu.AddMeasure.Enabled = false;
    }
    // Each entry receives the common target but keeps its own operation, saved around the copy.
    // The title and "Ajouter mesure" are left out and keep 99.
    for (TOrvRfgMenuItem* item : {&menu.Variables, &menu.Properties, &menu.Errors, &menu.Links, &menu.Unlink,
                                  &menu.Duplicate, &menu.Delete}) {
        const int operation = item->Target.Operation;
        item->Target = where;
        item->Target.Operation = operation;
    }
    return menu;
}

TOrvrfgObject* TOrvRfgDiagramFrame::Resolve(const TOrvRfgMenuTarget& Target) const
{
    // The position is compared with the list as it is now, so one past its end, for instance after
    // a deletion, gives null instead of an invalid access.
    if (!FProject || Target.RefNo < 0)
        return nullptr;
    TOrvrfgObjects* list = FProject->Components().GetListByType(Target.TypeOf);
    if (!list || Target.RefNo >= list->Count())
        return nullptr;
    return list->GetItem(Target.RefNo);
}

bool TOrvRfgDiagramFrame::Ask(const QString& Question) const
{
    // Any answer other than Yes, including closing the dialog, counts as a refusal.
    return ShowMessageDlg(Question, TMsgDlgType::mtConfirmation, {TMsgDlgBtn::mbYes, TMsgDlgBtn::mbNo}) ==
           mrYes;
}

void TOrvRfgDiagramFrame::DeleteTarget(TOrvrfgObject& Object, const TOrvRfgMenuTarget& Target)
{
    if (Target.Kind != TOrvrfgTypeMesure::rmIndefini) {
        TOrvrfgMesure* measure = Object.GetMesure(Target.Kind, Target.Index);
        // A measure that is missing or automatic is left alone without a question.
        if (!measure || RfgMeasureRow(Target.Kind).IsAuto)
            return;
        if (!Ask(QStringLiteral("Effacer la mesure \"%1\" ?").arg(measure->LongNameTypeMes())))
            return;
        // Deleting a measure only unchecks it; the measure object stays with its owner and can be
        // chosen again.
        measure->SetChecked(false);
    } else {
        const QString question = DeleteQuestion(Object);
        if (question.isEmpty() || !Ask(question))
            return;
        // FMoved may point to the very object about to be removed, so it is cleared first.
        FMoved = nullptr;
        FProject->Components().RemoveObject(&Object);
    }
    Draw();
    DoChange();
}

void TOrvRfgDiagramFrame::ChooseMeasure(TOrvrfgObject& Object, const TOrvRfgMenuTarget& Target)
{
    TOrvrfgMesure* measure = Object.GetMesure(Target.Kind, Target.Index);
    if (!measure)
        return;
    measure->SetChecked(true);
    const QString name = MeasureVariable(Target.Kind, Target.Index);
    // The variable is updated only when the object already has it; none is added.
    if (Object.SLvar().IndexOfName(name) >= 0)
        Object.SLvar().SetValues(name, QStringLiteral("OUI"));
    // As a click on "Mesures" would.
    ApplyDisplay(FControls.ShowNames, true, FControls.ShowInfo, FControls.PeriodItem);
    UpdateDrawControls();
    Draw();
    DoChange();
}

void TOrvRfgDiagramFrame::Execute(const TOrvRfgMenuTarget& Target)
{
    // Stops the entries marked 99 and the default -1 before anything is looked up; 5 is not used
    // as an operation.
    if (Target.Operation < 0 || Target.Operation > 8 || Target.Operation == 5)
        return;
    TOrvrfgObject* object = Resolve(Target);
    if (!object)
        return;
    const int operation = Target.Operation;
    // The menu was built unlocked; the project may have been locked since.
    if (Locked() && (operation == 4 || operation >= 6))
        return;
    switch (operation) {
    case 0:
    case 1:
    case 2:
    case 3:
        // The combined code lets the editor know the operation and, for a measure, which one. The
        // drawing and the change notice follow whatever the user did in the editor, as no result
        // is checked.
        RfgEditObject(*object, RfgMenuCaseCode(Target));
        Draw();
        DoChange();
        break;
    case 4:
        DeleteTarget(*object, Target);
        break;
    case 6:
        ChooseMeasure(*object, Target);
        break;
    case 7:
        if (object->TypeOf() == rctProjet)
            return;
        // NewObject gives null when the project cannot create the type; then nothing is drawn or
        // announced.
        if (TOrvrfgObject* copy = NewObject(object->TypeOf())) {
            copy->Assign(*object);
            Draw();
            DoChange();
        }
        break;
    case 8:
        if (!Ask(QStringLiteral("Supprimer les liens ?")))
            return;
        object->UnlinkAll();
        Draw();
        DoChange();
        break;
    default:
        break;
    }
}
