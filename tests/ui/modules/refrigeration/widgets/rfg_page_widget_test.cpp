/*
 * Exercises the refrigeration page as a main window would use it: a module slot creates the page,
 * and a binding ties it to a project, its XML record and a data-change callback. The tests then
 * act through the diagram, cost fields, context menu and measures tree, and look at the project,
 * which edits change at once. CommitToXML is the separate step that writes the project to the
 * record. Requests to open a component editor are read from the launcher's list of calls, and each
 * test ends by releasing the slot.
 */
#include "ui/modules/refrigeration/widgets/rfg_page_widget.h"

#include "document/programme/module_project_records.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"
#include "ui/modules/refrigeration/rfg_page_test_support.h"
#include "ui/modules/refrigeration/widgets/rfg_diagram_widget.h"

#include <QAction>
#include <QCheckBox>
#include <QComboBox>
#include <QMenu>
#include <QSlider>
#include <QSpinBox>
#include <QStandardItemModel>
#include <QTabWidget>
#include <QTest>
#include <QToolButton>
#include <QTreeView>

#include <gtest/gtest.h>

#include <memory>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgDrawOption;

// Adds to the plant fixture an XML document with an empty project record, a host window and the
// slot that creates the page. The page edits the fixture's Project, so tests can compare both
// sides directly.
class RfgPageWidget : public TRfgPlantTest
{
protected:
    RfgPageWidget()
    {
        Document.LoadFromBytes("<PMEProject/>");
        Record = Document.DocumentElementAs<TXMLZqProject>(u"PMEProject");
        // No painter is attached by default; tests that need icon positions attach one for a
        // single Draw.
        Project.SetDrawCanvas(nullptr);
    }

    // The page made through the slot for the refrigeration code and bound
    // as the main window binds it.
    TProjetRefrigeration* MakePage()
    {
        // The maker has to be registered before Create, which looks it up by the form code; null
        // is returned if no page could be made.
        RegisterRefrigerationPageMaker();
        if (!Slot.Create(RefrigerationFormCode, &Window))
            return nullptr;
        auto* page = dynamic_cast<TProjetRefrigeration*>(Slot.Page());
        TOrvModulePageBinding binding;
        // Counts notifications. Binding already raises some, so a test that counts its own edits
        // resets the counter first.
        binding.OnDataChange = [this](IZqProject*, TOrvApplicationEvents) { ++DataChanges; };
        binding.Project = &Project;
        binding.Record = Record;
        binding.Dock = &Window;
        BindModulePage(*page, binding);
        return page;
    }
    // Matches the exact text. findChildren is recursive, so actions owned by submenus are found
    // too; null means no such action.
    static QAction* Action(QMenu& Menu, const QString& Text)
    {
        for (QAction* action : Menu.findChildren<QAction*>())
            if (action->text() == Text)
                return action;
        return nullptr;
    }

    // Members are destroyed in reverse order, so this scope outlives the slot, and the slot goes
    // before the window that was passed to Create.
    TOrvModulePageMakerScope Previous{RefrigerationFormCode, {}};
    TXMLDocument Document;
    TXMLZqProject* Record = nullptr;
    QWidget Window;
    TOrvModulePageSlot Slot;
    int DataChanges = 0;
};

}  // namespace

TEST_F(RfgPageWidget, APlantEditedInItsPageComesBackFromTheCommittedRecord)
{
    // The stored text does not say which programme rules the plant follows;
    // a project read back follows those of the current programme.
    Project.SetIsV3(true);
    TProjetRefrigeration* page = MakePage();
    ASSERT_NE(page, nullptr);
    EXPECT_EQ(page->Tabs()->count(), 5);
    EXPECT_FALSE(page->GetModuleIcon().isNull());
    EXPECT_TRUE(page->GetProjectIcon().isNull());
    EXPECT_EQ(page->Tabs()->currentIndex(), 0);
    EXPECT_TRUE(page->ResultsTabVisible());
    EXPECT_GT(DataChanges, 0);

    // A zone from the diagram: its editor opens, nothing is recalculated.
    DataChanges = 0;
    // The plant starts with one zone, so the click makes it two and asks the launcher for the new
    // zone's editor with case -1.
    QTest::mouseClick(page->Diagram()->AddButton(rctZone), Qt::LeftButton);
    ASSERT_EQ(Project.Zones().Count(), 2);
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_EQ(Launcher->Calls[0].Cas, -1);
    EXPECT_EQ(DataChanges, 0);

    // A cost typed: each keystroke recalculates.
    QSpinBox* equipment = page->CostInput(0);
    // Selecting the text makes the first digit replace the old cost.
    equipment->selectAll();
    QTest::keyClicks(equipment, QStringLiteral("25000"));
    EXPECT_EQ(Project.Info()->CostsEquipments(), 25000);
    // One notification for each of the five digits of 25000; selecting the text adds none.
    EXPECT_EQ(DataChanges, 5);
    ASSERT_TRUE(page->CommitToXML());

    // Read back and recalculated, it gives the same figures.
    TStringList text;
    // The record holds the project as a single text, which is split into lines for AddProject to
    // read.
    text.SetText(Record->ProjectData());
    // The cast to a reference throws if the text was read back as another kind of project, which
    // fails the test.
    auto& reopened = dynamic_cast<TOrvrfgProject&>(*Main.AddProject(text));
    // The computed figures compared below need a calculation first; reading the text alone is not
    // relied on for them.
    reopened.Execute();
    EXPECT_EQ(reopened.Zones().Count(), 2);
    EXPECT_EQ(reopened.Info()->CostsEquipments(), 25000);
    EXPECT_DOUBLE_EQ(reopened.AppFin()->Dollars(), Project.AppFin()->Dollars());
    EXPECT_EQ(reopened.GetValues().Text(), Project.GetValues().Text());
    Slot.Release();
}

TEST_F(RfgPageWidget, FullLockDisablesAddingAndHidesTheResults)
{
    TProjetRefrigeration* page = MakePage();
    ASSERT_NE(page, nullptr);
    page->SetLockTypes(TOrvLockTypes::TTypes::All());
    for (TOrvrfgComponentType type : {rctZone, rctEvaporateur, rctCompresseur, rctCondenseur})
        EXPECT_FALSE(page->Diagram()->AddButton(type)->isEnabled());
    EXPECT_FALSE(page->ResultsTabVisible());
    // Qt ignores clicks on a disabled button, so the plant keeps its single zone.
    QTest::mouseClick(page->Diagram()->AddButton(rctZone), Qt::LeftButton);
    EXPECT_EQ(Project.Zones().Count(), 1);
    Slot.Release();
}

TEST_F(RfgPageWidget, ViewControlsWriteTheProjectsViewSettings)
{
    TProjetRefrigeration* page = MakePage();
    ASSERT_NE(page, nullptr);
    TfmRefriGraph* diagram = page->Diagram();
    // Setting the slider raises its value signal, so the zoom reaches the project with no further
    // step.
    diagram->Zoom()->setValue(96);
    EXPECT_EQ(Project.DrawDXY(), 96);
    // The period list can be used only while the information display is switched on, which the
    // click below does.
    EXPECT_FALSE(diagram->PeriodList()->isEnabled());
    diagram->InfoBox()->click();
    EXPECT_TRUE(Project.DrawOptions().Contains(doInfo));
    EXPECT_TRUE(diagram->PeriodList()->isEnabled());
    diagram->PeriodList()->setCurrentIndex(2);
    // Emitted by hand because setCurrentIndex does not raise activated. Row 2 of the list is
    // stored as period 1.
    emit diagram->PeriodList()->activated(2);
    EXPECT_EQ(Project.DrawNoPeriod(), 1);
    Slot.Release();
}

TEST_F(RfgPageWidget, ContextMenuActsOnTheComponentUnderTheMouse)
{
    TProjetRefrigeration* page = MakePage();
    ASSERT_NE(page, nullptr);
    // Places the icons as a painting would.
    TRecordingPainter painter;
    Project.SetDrawCanvas(&painter);
    Project.Draw();
    // The painter is local to the test, so the project must let go of it before it is destroyed.
    Project.SetDrawCanvas(nullptr);
    TOrvrfgObject* condenser = First(rctCondenseur);
    // Made without a parent, so the test owns the menu and has to delete it.
    std::unique_ptr<QMenu> menu(page->Diagram()->MakeMenu(On(condenser), nullptr));
    QAction* duplicate = Action(*menu, QStringLiteral("Dupliquer"));
    ASSERT_NE(duplicate, nullptr);
    EXPECT_TRUE(duplicate->isEnabled());
    EXPECT_NE(Action(*menu, QStringLiteral("Effacer ") + condenser->Name()), nullptr);
    duplicate->trigger();
    EXPECT_EQ(Project.Condenseurs().Count(), 2);
    Slot.Release();
}

TEST_F(RfgPageWidget, MeasuresTreeOpensTheComponentOnDoubleClick)
{
    CheckMeasures();
    TProjetRefrigeration* page = MakePage();
    ASSERT_NE(page, nullptr);
    QAbstractItemModel* model = page->MeasuresTree()->model();
    ASSERT_GT(model->rowCount(), 0);
    // The first component under the first kind of the first group holding one.
    QModelIndex component;
    // The tree has three levels: group, kind, component. Groups with no kinds are skipped, and the
    // loop stops as soon as a valid component is found.
    for (int g = 0; g < model->rowCount() && !component.isValid(); ++g) {
        const QModelIndex group = model->index(g, 0);
        if (model->rowCount(group) > 0)
            component = model->index(0, 0, model->index(0, 0, group));
    }
    ASSERT_TRUE(component.isValid());
    // Emitting the signal directly avoids having to show the tree and work out where the row lies.
    emit page->MeasuresTree()->doubleClicked(component);
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_NE(Launcher->Calls[0].Object, nullptr);
    EXPECT_EQ(Launcher->Calls[0].Cas, -1);
    Slot.Release();
}

TEST_F(RfgPageWidget, DoubleClickInThePaintBoxOpensTheComponentAtProperties)
{
    TProjetRefrigeration* page = MakePage();
    ASSERT_NE(page, nullptr);
    TRecordingPainter painter;
    Project.SetDrawCanvas(&painter);
    Project.Draw();
    Project.SetDrawCanvas(nullptr);
    Window.resize(900, 700);
    Window.show();
    // Mouse positions in the paint box mean something only once the window is really on screen and
    // laid out.
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&Window));
    QWidget* box = page->Diagram()->PaintBox();
    // The sequence a double-click makes: press, release, then the double-click.
    QTest::mousePress(box, Qt::LeftButton, Qt::NoModifier, On(Plant.Condenser));
    QTest::mouseRelease(box, Qt::LeftButton, Qt::NoModifier, On(Plant.Condenser));
    QTest::mouseDClick(box, Qt::LeftButton, Qt::NoModifier, On(Plant.Condenser));
    // Exactly one call: the press and release that come before the double-click must not open an
    // editor themselves.
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_EQ(Launcher->Calls[0].Object, Plant.Condenser);
    // A double-click in the diagram passes case 1, whereas the add button and the measures tree
    // pass -1.
    EXPECT_EQ(Launcher->Calls[0].Cas, 1);
    // Ctrl held on a component: it moves with the mouse.
    QTest::mousePress(box, Qt::LeftButton, Qt::ControlModifier, On(Plant.Zone));
    EXPECT_EQ(page->Diagram()->Logic().Mode(), TOrvRfgDiagramFrame::TMode::Moving);
    QTest::mouseRelease(box, Qt::LeftButton, Qt::ControlModifier, On(Plant.Zone));
    EXPECT_EQ(page->Diagram()->Logic().Mode(), TOrvRfgDiagramFrame::TMode::Idle);
    Slot.Release();
}
