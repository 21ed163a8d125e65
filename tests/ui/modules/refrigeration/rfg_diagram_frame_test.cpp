/*
 * Drives TOrvRfgDiagramFrame on a small plant through mouse, zoom, display and menu calls, then
 * checks the project, the view's controls, the launched editors and the raised events. The project
 * is drawn first so that On can give the point of an object. A press at that point sets the
 * frame's mode, and BuildMenu at it returns entries whose targets are later passed to Execute. A
 * target names its component by type and position, so Execute looks it up again when the entry is
 * chosen. Changes report through OnChange and OnRecalculateNeeded, which the fixture appends to
 * Events in order.
 */
#include "ui/modules/refrigeration/rfg_diagram_frame.h"

#include "models/modules/refrigeration/rfg_measure.h"
#include "models/modules/refrigeration/rfg_zone.h"
#include "rfg_page_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;
using enum TOrvrfgTypeMesure;
using TMode = TOrvRfgDiagramFrame::TMode;

class RfgDiagramFrame : public TRfgPlantTest
{
protected:
    RfgDiagramFrame()
    {
        View.Project = &Project;
        Frame.SetView(&View);
        Frame.SetImageLists(&Icons, &MeasureIcons);
        Frame.FrameCreate(&Project);
        // Set after FrameCreate, which drops the OnChange handler present at binding. Set earlier,
        // "change" would never reach Events.
        Frame.OnChange = [this] { Events.append(QStringLiteral("change")); };
        Frame.OnRecalculateNeeded = [this] { Events.append(QStringLiteral("recalculate")); };
        Project.Draw();
    }

    // Ctrl or Shift held from the press to the release, the mouse moved by
    // (Dx, Dy) in one step.
    void Drag(TOrvrfgObject* Object, Qt::KeyboardModifiers Keys, int Dx, int Dy)
    {
        // Read before the press, so that the whole distance is measured from where the object was
        // drawn at the start.
        const QPoint from = On(Object);
        Frame.MouseDown(Qt::LeftButton, Keys, from);
        Frame.MouseMove(Keys, from + QPoint(Dx, Dy));
        Frame.MouseUp();
    }
    TOrvRfgDiagramMenu MenuOn(const TOrvrfgObject* Object)
    {
        // Tests often change the plant just before asking for a menu, so the drawing is refreshed
        // first and the point matches the current layout.
        Project.Draw();
        return Frame.BuildMenu(On(Object));
    }
    // A measure symbol of the compressor, shown on the diagram.
    TOrvrfgMesure* ShownMeasure(TOrvrfgTypeMesure Kind)
    {
        TOrvrfgMesure* measure = First(rctCompresseur)->GetMesure(Kind, 0);
        measure->SetChecked(true);
        // Without doMesu the measure would have no symbol on the diagram for On to point at.
        Project.SetDrawOptions({doNames, doMesu});
        Project.Draw();
        // Checks here that the measure really applies, so that a plant unfit for it fails at this
        // point and not in a later menu or click.
        EXPECT_TRUE(measure->IsActive());
        return measure;
    }

    // Declared before Frame, which is given its address, so the view is destroyed after the frame.
    TRecordingDiagramView View;
    TOrvRfgDiagramFrame Frame;
    QStringList Events;
};

}  // namespace

TEST_F(RfgDiagramFrame, BindingShowsTheViewSettingsWithoutChangingThem)
{
    // These settings, like the period and zoom below, differ from those ResetView restores, so a
    // binding that wrote defaults into the project would be noticed.
    Project.SetDrawOptions({doMesu, doInfo});
    Project.SetDrawNoPeriod(2);
    Project.SetDrawDXY(64);
    TOrvRfgDiagramFrame frame;
    TRecordingDiagramView view;
    frame.SetView(&view);
    // A handler has to be present before FrameCreate for its removal to be visible afterwards.
    frame.OnChange = [] {};
    frame.FrameCreate(&Project);

    EXPECT_FALSE(view.Controls.ShowNames);
    EXPECT_TRUE(view.Controls.ShowMesures);
    EXPECT_TRUE(view.Controls.ShowInfo);
    // The list item is the period number plus one, so period 2 shows as item 3.
    EXPECT_EQ(view.Controls.PeriodItem, 3);  // "Per3"
    EXPECT_TRUE(view.Controls.PeriodEnabled);
    EXPECT_EQ(view.Controls.Zoom, 64);
    EXPECT_EQ(view.Caption, QStringLiteral("REFG"));
    EXPECT_EQ(Project.DrawOptions(), (TOrvrfgDrawOptions{doMesu, doInfo}));
    EXPECT_EQ(Project.DrawNoPeriod(), 2);
    // The page's change handler is let go: after binding it only recalculates.
    EXPECT_FALSE(frame.OnChange);
    EXPECT_EQ(frame.Mode(), TMode::Idle);
    EXPECT_EQ(frame.LastPoint(), QPoint(-1, -1));
    // The shared captions, comments cut off.
    EXPECT_EQ(RfgVarLibrary().Captions().Lines(), QStringList({"Moyenne ", "Été"}));
}

TEST_F(RfgDiagramFrame, CtrlDragMovesByFourOffsetUnitsPerGridStep)
{
    TOrvrfgObject* zone = First(rctZone);
    // With a grid step of 32 pixels, 10 pixels give 4 * 10 / 32 = 1.25 units and -8 pixels give
    // -1. A Ctrl drag keeps the fraction on release.
    Drag(zone, Qt::ControlModifier, 10, -8);
    EXPECT_DOUBLE_EQ(zone->DrawXofs(), 1.25);
    EXPECT_DOUBLE_EQ(zone->DrawYofs(), -1.0);
    EXPECT_EQ(Frame.Mode(), TMode::Idle);
    // Moving raises no event.
    EXPECT_TRUE(Events.isEmpty());
}

TEST_F(RfgDiagramFrame, ReleasingTheModifierStopsTheMove)
{
    TOrvrfgObject* zone = First(rctZone);
    const QPoint from = On(zone);
    Frame.MouseDown(Qt::LeftButton, Qt::ControlModifier, from);
    EXPECT_EQ(Frame.Mode(), TMode::Moving);
    EXPECT_EQ(Frame.MovedObject(), zone);
    // The modifier is already up when this move arrives, so the move ends the drag and its 32
    // pixels, worth 4 units, are not applied.
    Frame.MouseMove(Qt::NoModifier, from + QPoint(32, 0));
    EXPECT_EQ(Frame.Mode(), TMode::Idle);
    // Holding Ctrl again does not resume the drag. A new press is needed.
    Frame.MouseMove(Qt::ControlModifier, from + QPoint(64, 0));
    EXPECT_DOUBLE_EQ(zone->DrawXofs(), 0.0);
}

TEST_F(RfgDiagramFrame, ShiftDragSnapsBothOffsetsOnRelease)
{
    // Offsets of 2.5 and 3.5 quarter steps go to the even neighbour.
    const struct
    {
        // The last row adds two more halves: 4 pixels are 0.5 and go to 0, while 36 pixels are 4.5
        // and go to 4. Rounding halves away from zero would give 1 and 5.
        int Dx, Dy;
        double X, Y;
    } cases[] = {
        {20, 28, 2, 4},
        {-20, -28, -2, -4},
        {4, 36, 0, 4},
    };
    for (const auto& c : cases) {
        TOrvrfgObject* zone = First(rctZone);
        // The zone keeps its offset from the row before. It is put back and redrawn so that each
        // row starts at zero and presses where the zone really is.
        zone->ResetDrawOfs();
        Project.Draw();
        const QPoint from = On(zone);
        // Both keys are down, and Shift decides: the mode is Snapping, not Moving.
        Frame.MouseDown(Qt::LeftButton, Qt::ShiftModifier | Qt::ControlModifier, from);
        EXPECT_EQ(Frame.Mode(), TMode::Snapping);
        Frame.MouseMove(Qt::ShiftModifier, from + QPoint(c.Dx, c.Dy));
        // During the drag the offset stays exact, for example 2.5 for 20 pixels. Rounding happens
        // at MouseUp.
        EXPECT_DOUBLE_EQ(zone->DrawXofs(), 4.0 * c.Dx / 32);
        Frame.MouseUp();
        EXPECT_DOUBLE_EQ(zone->DrawXofs(), c.X) << c.Dx;
        EXPECT_DOUBLE_EQ(zone->DrawYofs(), c.Y) << c.Dy;
    }
}

TEST_F(RfgDiagramFrame, PlainDragPansAndModifiersOnEmptySpaceDoNothing)
{
    Frame.MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(500, 500));
    // Each move adds the distance from the previous point: (10, -3) and then (10, -7) make (20,
    // -10). Adding the distance from the press each time would give (30, -13).
    Frame.MouseMove(Qt::NoModifier, QPoint(510, 497));
    Frame.MouseMove(Qt::NoModifier, QPoint(520, 490));
    Frame.MouseUp();
    EXPECT_EQ(Project.DrawOrig(), QPoint(20, -10));

    // There is no object here to move, and the modifier also keeps the press from starting a pan.
    Frame.MouseDown(Qt::LeftButton, Qt::ControlModifier, QPoint(500, 500));
    EXPECT_EQ(Frame.Mode(), TMode::Idle);
    Frame.MouseDown(Qt::RightButton, Qt::NoModifier, QPoint(500, 500));
    EXPECT_EQ(Frame.Mode(), TMode::Idle);
    // With the mode still Idle, a mouse move must leave the origin as the pan left it.
    Frame.MouseMove(Qt::NoModifier, QPoint(600, 600));
    EXPECT_EQ(Project.DrawOrig(), QPoint(20, -10));
    EXPECT_TRUE(Events.isEmpty());
}

TEST_F(RfgDiagramFrame, ZoomIsHeldWithinItsRangeAndAsksForARecalculation)
{
    const struct
    {
        // Requests below 32 or above 128 are brought to the nearest limit, and 80 passes
        // unchanged.
        int Asked, Step;
    } cases[] = {{20, 32}, {200, 128}, {80, 80}};
    for (const auto& c : cases) {
        Events.clear();
        Frame.SetZoom(c.Asked);
        EXPECT_EQ(Project.DrawDXY(), c.Step);
        EXPECT_EQ(View.Controls.Zoom, c.Step);
        // The first row ends at 32, the step the diagram already has, and still raises both
        // events. The change is reported before the recalculation is asked for.
        EXPECT_EQ(Events, QStringList({"change", "recalculate"}));
    }
}

TEST_F(RfgDiagramFrame, ResetRestoresTheDefaultViewWithoutAnEvent)
{
    Project.SetDrawOrig(40, 50);
    Frame.SetZoom(96);
    Frame.SetDisplay(false, true, true, 2);
    First(rctZone)->SetDrawOfs(0, 3);
    // SetZoom and SetDisplay raised events of their own, which would hide whether ResetView raises
    // one.
    Events.clear();
    const int repaints = View.Repaints;

    Frame.ResetView();
    EXPECT_EQ(Project.DrawOrig(), QPoint(0, 0));
    EXPECT_EQ(Project.DrawDXY(), 32);
    EXPECT_EQ(Project.DrawOptions(), TOrvrfgDrawOptions{doNames});
    EXPECT_EQ(Project.DrawNoPeriod(), -1);
    EXPECT_DOUBLE_EQ(First(rctZone)->DrawXofs(), 0.0);
    EXPECT_TRUE(View.Controls.ShowNames);
    EXPECT_FALSE(View.Controls.ShowInfo);
    EXPECT_FALSE(View.Controls.PeriodEnabled);
    // Asks only for more repaints than before, so the frame is free to repaint more than once.
    EXPECT_GT(View.Repaints, repaints);
    EXPECT_TRUE(Events.isEmpty());
}

TEST_F(RfgDiagramFrame, DisplayBoxesSetTheOptionsAndClearTheLinkOptions)
{
    Project.SetDrawOptions({doNames, doLinkALL, doLinkSec});
    // The arguments are names, measures, information and the period item. Item 4 stands for period
    // 3, the reverse of the plus one seen at binding. The options are replaced as a whole, so link
    // options do not survive.
    Frame.SetDisplay(true, false, true, 4);
    EXPECT_EQ(Project.DrawOptions(), (TOrvrfgDrawOptions{doNames, doInfo}));
    EXPECT_EQ(Project.DrawNoPeriod(), 3);
    EXPECT_TRUE(View.Controls.PeriodEnabled);
    EXPECT_EQ(Events, QStringList({"change", "recalculate"}));
}

TEST_F(RfgDiagramFrame, AddingNamesNumbersAndOpensTheEditorWithoutRecalculating)
{
    // The plant has one evaporator and this makes a second, so the one added through the frame is
    // number 3.
    Project.NewObject(rctEvaporateur);
    TOrvrfgObject* added = Frame.AddComponent(rctEvaporateur);
    ASSERT_NE(added, nullptr);
    EXPECT_EQ(added->Name(), QStringLiteral("Évaporateur 3"));
    EXPECT_EQ(added->Desc(), QStringLiteral("Évaporateur 3"));
    EXPECT_NE(added->XmlID(), Project.Evaporateurs().GetItem(0)->XmlID());
    // The library's defaults, named after the new component.
    EXPECT_EQ(added->SLvar().Values("NAME"), QStringLiteral("Évaporateur 3"));
    EXPECT_EQ(added->SLvar().Values("TYPE"), QStringLiteral("2"));
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_EQ(Launcher->Calls[0].Object, added);
    // A new component opens its editor with -1, whereas the properties entry and a double click
    // use 1.
    EXPECT_EQ(Launcher->Calls[0].Cas, -1);
    EXPECT_TRUE(Events.isEmpty());

    // No section for condensers: no default variables.
    TOrvrfgObject* condenser = Frame.AddComponent(rctCondenseur);
    ASSERT_NE(condenser, nullptr);
    // An index of -1 means that the name is absent altogether, not that it is present with an
    // empty value.
    EXPECT_EQ(condenser->SLvar().IndexOfName("NAME"), -1);
}

TEST_F(RfgDiagramFrame, AddingIsRefusedWhileTheButtonsAreDisabled)
{
    Frame.SetAddEnabled(false);
    EXPECT_FALSE(View.Controls.AddEnabled);
    EXPECT_EQ(Frame.AddComponent(rctZone), nullptr);
    // The one zone is the plant's own. A refusal returns null and also leaves the editor closed.
    EXPECT_EQ(Project.Zones().Count(), 1);
    EXPECT_TRUE(Launcher->Calls.empty());
}

TEST_F(RfgDiagramFrame, DoubleClickOpensTheComponentOrTheOwnerOfAMeasureAtProperties)
{
    TOrvrfgObject* condenser = First(rctCondenseur);
    // DoubleClick takes no position. It acts on what the last press hit, so a press must come
    // first.
    Frame.MouseDown(Qt::LeftButton, Qt::NoModifier, On(condenser));
    Frame.MouseUp();
    Frame.DoubleClick();
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_EQ(Launcher->Calls[0].Object, condenser);
    EXPECT_EQ(Launcher->Calls[0].Cas, 1);
    EXPECT_EQ(Events, QStringList({"change", "recalculate"}));

    TOrvrfgMesure* measure = ShownMeasure(rmAutreKomp);
    // No release comes between this press and the double click, so DoubleClick itself has to bring
    // the mode back to Idle.
    Frame.MouseDown(Qt::LeftButton, Qt::NoModifier, On(measure));
    Frame.DoubleClick();
    ASSERT_EQ(Launcher->Calls.size(), 2u);
    EXPECT_EQ(Launcher->Calls[1].Object, First(rctCompresseur));
    EXPECT_EQ(Launcher->Calls[1].Cas, 1);
    EXPECT_EQ(Frame.Mode(), TMode::Idle);

    // A press on empty space also forgets the measure hit before. Otherwise the double click would
    // open the compressor a third time.
    Frame.MouseDown(Qt::LeftButton, Qt::NoModifier, QPoint(900, 900));
    Frame.DoubleClick();
    EXPECT_EQ(Launcher->Calls.size(), 2u);
}

TEST_F(RfgDiagramFrame, MenuOfAComponentTargetsItAndListsItsChoosableMeasures)
{
    TOrvrfgObject* compressor = First(rctCompresseur);
    const TOrvRfgDiagramMenu menu = MenuOn(compressor);
    EXPECT_EQ(menu.Title.Caption,
              QStringLiteral("=== ") + compressor->TagSuff() + " : " + compressor->Name() + " ===");
    EXPECT_TRUE(menu.Variables.Enabled);
    EXPECT_TRUE(menu.Properties.Enabled);
    EXPECT_EQ(menu.Delete.Caption, QStringLiteral("Effacer ") + compressor->Name());
    EXPECT_TRUE(menu.Delete.Enabled);
    EXPECT_TRUE(menu.Duplicate.Enabled);
    EXPECT_TRUE(menu.Unlink.Enabled);
    EXPECT_TRUE(menu.Links.Enabled);
    // Type and position identify the component, and rmIndefini says that the entry is about the
    // component itself and not one of its measures.
    EXPECT_EQ(menu.Properties.Target.TypeOf, rctCompresseur);
    EXPECT_EQ(menu.Properties.Target.RefNo, 0);
    EXPECT_EQ(menu.Properties.Target.Kind, rmIndefini);

    // Automatic measures are left out of the submenu. The others are all listed, and one that is
    // unavailable appears disabled instead of being dropped.
    int manual = 0;
    for (TOrvrfgMesure* measure : compressor->Mesures())
        manual += measure->IsAuto() ? 0 : 1;
    EXPECT_TRUE(menu.AddMeasure.Enabled);
    ASSERT_EQ(static_cast<int>(menu.Measures.size()), manual);
    for (const TOrvRfgMenuItem& entry : menu.Measures) {
        // Kind and Index must lead back to the measure, since Execute has nothing else to find it
        // by.
        const TOrvrfgMesure* measure = compressor->GetMesure(entry.Target.Kind, entry.Target.Index);
        ASSERT_NE(measure, nullptr);
        EXPECT_EQ(entry.Caption, measure->LongNameTypeMes());
        EXPECT_EQ(entry.Enabled, measure->IsDisponible());
        // Operation 6 is the one Execute treats as choosing a measure.
        EXPECT_EQ(entry.Target.Operation, 6);
    }
}

TEST_F(RfgDiagramFrame, MenuOfTheProjectItemAndOfEmptySpace)
{
    const TOrvRfgDiagramMenu item = MenuOn(First(rctProjet));
    EXPECT_TRUE(item.Properties.Enabled);
    EXPECT_FALSE(item.Delete.Enabled);
    // The entry is disabled for the project item, so the caption ends after the verb and carries
    // no name.
    EXPECT_EQ(item.Delete.Caption, QStringLiteral("Effacer "));
    EXPECT_FALSE(item.Duplicate.Enabled);
    EXPECT_FALSE(item.Unlink.Enabled);

    // With nothing under the point a menu is still returned, with no title, no measures and its
    // entries disabled.
    const TOrvRfgDiagramMenu none = Frame.BuildMenu(QPoint(900, 900));
    EXPECT_TRUE(none.Title.Caption.isEmpty());
    for (const TOrvRfgMenuItem* entry : {&none.Variables, &none.Properties, &none.Errors, &none.Links,
                                         &none.Unlink, &none.Duplicate, &none.Delete, &none.AddMeasure})
        EXPECT_FALSE(entry->Enabled) << entry->Caption.toStdString();
    EXPECT_TRUE(none.Measures.empty());
}

TEST_F(RfgDiagramFrame, ErrorsEntryCountsTheErrorsOfAnInvalidComponent)
{
    TOrvrfgObject* zone = Frame.AddComponent(rctZone);
    zone->UnlinkAll();
    // Recalculates after the links are removed, so that validity and the error count are read from
    // the new state.
    Project.Execute();
    ASSERT_FALSE(zone->IsValid());
    const TOrvRfgDiagramMenu menu = MenuOn(zone);
    EXPECT_TRUE(menu.Errors.Enabled);
    // The number is taken from the zone itself, so the test holds however many errors an unlinked
    // zone has.
    EXPECT_EQ(menu.Errors.Caption, QStringLiteral("Liste des Erreurs (%1)").arg(zone->NbErrors()));
}

TEST_F(RfgDiagramFrame, MeasureSymbolMenuCanRemoveOnlyUserMeasures)
{
    // Subcooling makes its automatic measure apply.
    Plant.Komps[0]->SetSubCooling(true);
    const struct
    {
        TOrvrfgTypeMesure Kind;
        bool Removable;
    } cases[] = {{rmAutreKomp, true}, {rmSousRefroi, false}};
    for (const auto& c : cases) {
        TOrvrfgMesure* measure = ShownMeasure(c.Kind);
        // ShownMeasure has just redrawn the project, so BuildMenu can be called without going
        // through MenuOn.
        const TOrvRfgDiagramMenu menu = Frame.BuildMenu(On(measure));
        EXPECT_EQ(menu.Delete.Caption, QStringLiteral("Effacer mesure"));
        EXPECT_EQ(menu.Delete.Enabled, c.Removable) << int(c.Kind);
        EXPECT_FALSE(menu.Unlink.Enabled);
        EXPECT_FALSE(menu.Duplicate.Enabled);
        EXPECT_FALSE(menu.AddMeasure.Enabled);
        // The target names the compressor that owns the symbol, and Kind tells which of its
        // measures was hit.
        EXPECT_EQ(menu.Properties.Target.TypeOf, rctCompresseur);
        EXPECT_EQ(menu.Properties.Target.Kind, c.Kind);
        // Removes the symbol before the next row, which shows a measure on the same compressor.
        measure->SetChecked(false);
    }
}

TEST_F(RfgDiagramFrame, LockedMainProjectDisablesTheFourChangingEntries)
{
    Main.SetLocked(true);
    const TOrvRfgDiagramMenu menu = MenuOn(First(rctCompresseur));
    EXPECT_TRUE(menu.Properties.Enabled);
    EXPECT_FALSE(menu.Duplicate.Enabled);
    EXPECT_FALSE(menu.Delete.Enabled);
    EXPECT_FALSE(menu.Unlink.Enabled);
    EXPECT_FALSE(menu.AddMeasure.Enabled);
    // An entry chosen from a menu built before the lock does nothing.
    Main.SetLocked(false);
    // Built while unlocked, so its Duplicate entry is enabled. Execute must therefore test the
    // lock itself and not rely on the menu's state.
    TOrvRfgDiagramMenu before = MenuOn(First(rctCompresseur));
    Main.SetLocked(true);
    Frame.Execute(before.Duplicate.Target);
    EXPECT_EQ(Project.Compresseurs().Count(), 1);
    Main.SetLocked(false);
}

TEST_F(RfgDiagramFrame, EditorEntriesCarryTheCaseCode)
{
    const struct
    {
        int Operation;
        TOrvrfgTypeMesure Kind;
        int Index;
        // Without a measure the code is the operation alone. With one, each index adds 100 and the
        // operation comes last: rmAutreKomp counts from 7100, so index 1 with operation 3 gives
        // 7203, and index 12 with operation 1 gives 7100 + 1200 + 1 = 8301. rmDechFlott at index 0
        // counts from 8000.
        int Code;
    } cases[] = {
        {1, rmIndefini, 0, 1},     {2, rmIndefini, 0, 2},     {0, rmDechFlott, 0, 8000},
        {1, rmDechFlott, 0, 8001}, {3, rmAutreKomp, 1, 7203}, {1, rmAutreKomp, 12, 8301},
    };
    for (const auto& c : cases) {
        TOrvRfgMenuTarget target;
        target.Operation = c.Operation;
        target.TypeOf = rctCompresseur;
        target.RefNo = 0;
        target.Kind = c.Kind;
        target.Index = c.Index;
        EXPECT_EQ(RfgMenuCaseCode(target), c.Code);
        // Empties the record so that the single call checked below belongs to this row.
        Launcher->Calls.clear();
        Frame.Execute(target);
        ASSERT_EQ(Launcher->Calls.size(), 1u);
        EXPECT_EQ(Launcher->Calls[0].Object, First(rctCompresseur));
        EXPECT_EQ(Launcher->Calls[0].Cas, c.Code);
    }
}

TEST_F(RfgDiagramFrame, DeleteAsksByTypeAndNoChangesNothing)
{
    auto* zone = static_cast<TOrvrfgZone*>(First(rctZone));
    // The wording for a zone depends on its type, so the type is fixed before the question is
    // compared.
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzEntrepot);
    const struct
    {
        TOrvrfgComponentType Type;
        const char* Question;
    } cases[] = {
        {rctZone, "Effacer l'entrepôt \"%1\" ?"},
        {rctEvaporateur, "Effacer l'évaporateur \"%1\" ?"},
        {rctCompresseur, "Effacer le compresseur \"%1\" ?"},
        {rctCondenseur, "Effacer le condenseur \"%1\" ?"},
    };
    for (const auto& c : cases) {
        TOrvrfgObjects& list = *Project.Components().GetListByType(c.Type);
        // One menu serves both answers: after "Non" the component is still in place, so the same
        // target can be executed again. Later rows run on a plant that has already lost the
        // earlier components, hence a fresh menu for each.
        const TOrvRfgDiagramMenu menu = MenuOn(list.GetItem(0));
        const QString question = QString::fromUtf8(c.Question).arg(list.GetItem(0)->Name());
        Events.clear();
        // The answer has to be ready before Execute, which asks during the call.
        Dialogs.Answer(QStringLiteral("Non"));
        Frame.Execute(menu.Delete.Target);
        // Joins both texts, so the check does not depend on which part of the dialog carries the
        // question.
        EXPECT_EQ(Dialogs.Shown().back().Content + Dialogs.Shown().back().Instruction, question);
        EXPECT_EQ(list.Count(), 1);
        EXPECT_TRUE(Events.isEmpty());
        Dialogs.Answer(QStringLiteral("Oui"));
        Frame.Execute(menu.Delete.Target);
        EXPECT_EQ(list.Count(), 0) << question.toStdString();
        EXPECT_EQ(Events, QStringList({"change", "recalculate"}));
    }
}

TEST_F(RfgDiagramFrame, OtherZonesAreProcessesInTheQuestion)
{
    auto* zone = static_cast<TOrvrfgZone*>(First(rctZone));
    // Any type but rtzEntrepot would do by the test's name; here rtzProcede turns the noun into
    // "procédé".
    zone->SetTypeOfZone(TOrvrfgTypeZone::rtzProcede);
    Dialogs.Answer(QStringLiteral("Non"));
    Frame.Execute(MenuOn(zone).Delete.Target);
    const TKestoTaskDialog& shown = Dialogs.Shown().back();
    EXPECT_EQ(shown.Content + shown.Instruction,
              QStringLiteral("Effacer le procédé \"%1\" ?").arg(zone->Name()));
}

TEST_F(RfgDiagramFrame, DeletingAMeasureUnchecksIt)
{
    TOrvrfgMesure* measure = ShownMeasure(rmAutreKomp);
    const TOrvRfgDiagramMenu menu = Frame.BuildMenu(On(measure));
    Dialogs.Answer(QStringLiteral("Oui"));
    Frame.Execute(menu.Delete.Target);
    const TKestoTaskDialog& shown = Dialogs.Shown().back();
    EXPECT_EQ(shown.Content + shown.Instruction,
              QStringLiteral("Effacer la mesure \"%1\" ?").arg(measure->LongNameTypeMes()));
    // The measure object stays with its compressor and just loses its check, so the pointer can
    // still be read and the compressor count stays at 1.
    EXPECT_FALSE(measure->IsChecked());
    EXPECT_EQ(Project.Compresseurs().Count(), 1);
}

TEST_F(RfgDiagramFrame, ChoosingAMeasureChecksItMarksItsVariableAndShowsMeasures)
{
    // Floating head pressure may be chosen behind a thermosiphon-cooled
    // compressor whose evaporator has electronic valves.
    Plant.Komps[0]->SetTypeRefroi(TOrvrfgCompressorTypeRefroi::rktrNewThermosiphon);
    Plant.Evaporator->GetMesure(rmVanExpElecSysDX, 0)->SetChecked(true);
    TOrvrfgObject* condenser = First(rctCondenseur);
    TOrvrfgMesure* measure = condenser->GetMesure(rmDechFlott, 0);
    ASSERT_NE(measure, nullptr);
    // Stops here if the plant does not meet the conditions set above, since the rest would then
    // say nothing about choosing a measure.
    ASSERT_TRUE(measure->IsDisponible());
    // The variable already exists with the value NON, so choosing the measure has to overwrite it.
    // Reading by name must then give OUI.
    condenser->SLvar().Add(QStringLiteral("MES080=NON"));
    TOrvRfgMenuTarget target;
    target.Operation = 6;
    target.TypeOf = rctCondenseur;
    target.RefNo = 0;
    target.Kind = rmDechFlott;
    target.Index = 0;
    Frame.Execute(target);
    EXPECT_TRUE(measure->IsChecked());
    EXPECT_EQ(condenser->SLvar().Values("MES080"), QStringLiteral("OUI"));
    // Choosing a measure also turns on the display of measures, in the control and in the
    // project's options alike, so that the new symbol can be seen.
    EXPECT_TRUE(View.Controls.ShowMesures);
    EXPECT_TRUE(Project.DrawOptions().Contains(doMesu));
    EXPECT_EQ(Events, QStringList({"change", "recalculate"}));
}

TEST_F(RfgDiagramFrame, DuplicateBearsItsSourceNameUnlinkedWithoutAnEditor)
{
    TOrvrfgObject* evaporator = First(rctEvaporateur);
    // Unlike the numbered names given by AddComponent, so a copy that was named and numbered
    // afresh would be noticed.
    evaporator->SetName(QStringLiteral("Chambre froide"));
    Frame.Execute(MenuOn(evaporator).Duplicate.Target);
    ASSERT_EQ(Project.Evaporateurs().Count(), 2);
    TOrvrfgObject* copy = Project.Evaporateurs().GetItem(1);
    EXPECT_EQ(copy->Name(), QStringLiteral("Chambre froide"));
    EXPECT_NE(copy->XmlID(), evaporator->XmlID());
    for (TOrvrfgComponentType partner : {rctZone, rctCompresseur}) {
        // The list for each partner type must exist and be empty. A null list would mean that this
        // kind of link is not possible at all.
        ASSERT_NE(copy->LinkList(partner), nullptr);
        EXPECT_EQ(copy->LinkList(partner)->Count(), 0);
    }
    EXPECT_TRUE(Launcher->Calls.empty());
    // The reverse of AddComponent, which opens an editor and raises no event: a duplicate is a
    // finished change and is reported at once.
    EXPECT_EQ(Events, QStringList({"change", "recalculate"}));
}

TEST_F(RfgDiagramFrame, UnlinkAsksFirst)
{
    TOrvrfgObject* condenser = First(rctCondenseur);
    const TOrvRfgDiagramMenu menu = MenuOn(condenser);
    Dialogs.Answer(QStringLiteral("Non"));
    Frame.Execute(menu.Unlink.Target);
    EXPECT_EQ(Dialogs.Shown().back().Instruction + Dialogs.Shown().back().Content,
              QStringLiteral("Supprimer les liens ?"));
    // Kept across both answers: "Non" leaves the one link in place, and "Oui" empties this same
    // list.
    const TOrvrfgLinks* compressors = condenser->LinkList(rctCompresseur);
    ASSERT_NE(compressors, nullptr);
    EXPECT_EQ(compressors->Count(), 1);
    Dialogs.Answer(QStringLiteral("Oui"));
    Frame.Execute(menu.Unlink.Target);
    EXPECT_EQ(compressors->Count(), 0);
}

TEST_F(RfgDiagramFrame, AComponentPastTheHundredthOfItsTypeIsReachable)
{
    for (int i = 0; i < 150; ++i)
        Project.NewObject(rctZone);
    // The plant's own zone is at position 0, so the 150 new ones take positions 1 to 150.
    TOrvrfgObject* last = Project.Zones().GetItem(150);
    Project.Draw();
    const TOrvRfgDiagramMenu menu = Frame.BuildMenu(On(last));
    // The position must come through whole. If it were held in two digits, 150 would come back as
    // 50 and Execute would open another zone.
    EXPECT_EQ(menu.Properties.Target.RefNo, 150);
    Frame.Execute(menu.Properties.Target);
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_EQ(Launcher->Calls[0].Object, last);
}

TEST_F(RfgDiagramFrame, AnEntryWhoseComponentIsGoneDoesNothing)
{
    const TOrvRfgDiagramMenu menu = MenuOn(First(rctCondenseur));
    // The plant has a single condenser, so position 0 of that type no longer exists when Execute
    // looks it up. It must then return without opening an editor or raising an event.
    Project.Components().RemoveObject(First(rctCondenseur));
    Frame.Execute(menu.Properties.Target);
    EXPECT_TRUE(Launcher->Calls.empty());
    EXPECT_TRUE(Events.isEmpty());
}
