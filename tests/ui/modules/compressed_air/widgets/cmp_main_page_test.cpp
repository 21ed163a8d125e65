/*
 * Exercises the module page and its calculation form as real widgets, using mouse clicks and typed
 * keys, and compares the widgets with the project behind them. The page tests replace the page's
 * beep and its way of running the form by recorders, so no form opens and each call can be
 * inspected. The form tests build the form directly, and it must be prepared with a project, a
 * section and a lock flag before its parts are read. Edits made in a grid cell reach the project
 * only after the event queue has run.
 */
#include "ui/modules/compressed_air/widgets/cmp_main_page.h"

#include "document/programme/module_project_records.h"
#include "models/modules/compressed_air/cmp_test_support.h"
#include "ui/modules/compressed_air/cmp_data_module.h"
#include "ui/modules/compressed_air/widgets/cmp_calc_form.h"
#include "ui/modules/compressed_air/widgets/cmp_section_view.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QListView>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QScrollArea>
#include <QScrollBar>
#include <QTableView>
#include <QTest>

#include <typeinfo>

namespace
{

// The constructor creates the page, and Bind gives it the project. They are separate steps so that
// a test can prepare the project first. Slot is declared after Window, so it is destroyed while
// the window still exists.
class CmpPageWidget : public TCmpProjectTest
{
protected:
    CmpPageWidget()
    {
        // An empty root element is enough: it serves as the record that CommitToXML writes to.
        // Record points into Document and must not outlive it.
        Document.LoadFromBytes("<PMEProject/>");
        Record = Document.DocumentElementAs<TXMLZqProject>(u"PMEProject");
        // The maker has to be registered before the slot is asked to create a page for this form
        // code.
        RegisterCompAirPageMaker();
        Page = dynamic_cast<TfrmCompAirMain*>(Slot.Create(CompAirFormCode, &Window));
        Page->Beep = [this] { ++Beeps; };
        // Notes the section and lock state the form was prepared with, then returns at once
        // instead of waiting for a user.
        Page->RunForm = [this](TfrmCompAirCalc& Form) {
            Forms.push_back({int(Form.Core().CurrentSection()), Form.Core().LockControls()});
            return 1;
        };
    }

    // Validated is what locks the page. The window is sized and shown here because the clicks
    // below need items that have been laid out.
    void Bind(bool Validated)
    {
        TOrvModulePageBinding Binding;
        Binding.OnDataChange = [this](IZqProject* Sender, TOrvApplicationEvents) {
            Senders.push_back(Sender);
        };
        Binding.Validated = Validated;
        Binding.Project = Project;
        Binding.Record = Record;
        Binding.Dock = &Window;
        BindModulePage(*Page, Binding);
        Window.resize(700, 600);
        Window.show();
    }

    // The rectangle is in viewport coordinates, which is why the mouse events go to the list's
    // viewport and not to the list.
    QRect ItemRect(int Index) const
    {
        QListView* List = Page->MeasureList();
        return List->visualRect(List->model()->index(Index, 0));
    }

    // The member pointer picks the area to hit, so one helper serves the check box, the button and
    // the question mark, each clicked at its centre.
    void Click(int Index, QRect TCmpItemAreas::*Part)
    {
        const TCmpItemAreas Areas = CmpItemAreas(ItemRect(Index), Index < 2);
        QTest::mouseClick(Page->MeasureList()->viewport(), Qt::LeftButton, {}, (Areas.*Part).center());
    }

    // Being the first member, it is set up before the constructor registers the page maker and is
    // undone last.
    TOrvModulePageMakerScope Previous{CompAirFormCode, {}};
    TXMLDocument Document;
    TXMLZqProject* Record = nullptr;
    QWidget Window;
    TOrvModulePageSlot Slot;
    TfrmCompAirMain* Page = nullptr;
    int Beeps = 0;
    std::vector<IZqProject*> Senders;
    // Section number and lock flag of each form that would have opened, in order.
    std::vector<std::pair<int, bool>> Forms;
};

TEST_F(CmpPageWidget, TickingAMeasureInTheListSelectsItAndOpensItsForm)
{
    Bind(false);
    ASSERT_NE(Page, nullptr);
    Click(2, &TCmpItemAreas::Check);
    EXPECT_TRUE(Project->Mes3()->Selected());
    ASSERT_EQ(Senders.size(), 1u);
    EXPECT_EQ(Senders[0], Page);
    // The button appears with the tick, so the click that follows has something to hit.
    EXPECT_TRUE(Page->Core().ShowsCalcButton(2));

    Click(2, &TCmpItemAreas::Button);
    ASSERT_EQ(Forms.size(), 1u);
    EXPECT_EQ(Forms[0], std::make_pair(int(TSectionMesure::Mes3), false));

    // Measures 1 and 6 are shut out by measure 2.
    Click(1, &TCmpItemAreas::Check);
    EXPECT_TRUE(Project->Mes2()->Selected());
    Click(0, &TCmpItemAreas::Check);
    EXPECT_FALSE(Project->Mes1()->Selected());
    // Ticking measure 2 was silent; the one beep comes from the click on the disabled measure 1.
    EXPECT_EQ(Beeps, 1);
    EXPECT_FALSE(Page->MeasureList()->model()->index(0, 0).flags() & Qt::ItemIsEnabled);
}

TEST_F(CmpPageWidget, LockedPageBeepsOnATickAndOpensTheFormReadOnly)
{
    Project->Mes1()->SetSelected(true);
    Bind(true);
    Click(0, &TCmpItemAreas::Check);
    EXPECT_EQ(Beeps, 1);
    // The model and the displayed tick are both checked, since a refused click must leave neither
    // of them changed.
    EXPECT_TRUE(Project->Mes1()->Selected());
    EXPECT_TRUE(Page->Core().Item(0).Ticked);
    QTest::mouseDClick(Page->MeasureList()->viewport(), Qt::LeftButton, {}, ItemRect(0).center());
    ASSERT_EQ(Forms.size(), 1u);
    EXPECT_EQ(Forms[0], std::make_pair(0, true));
    // A double click on an unticked item does nothing.
    QTest::mouseDClick(Page->MeasureList()->viewport(), Qt::LeftButton, {}, ItemRect(3).center());
    EXPECT_EQ(Forms.size(), 1u);
}

// Walks through the page's life in order: bound, committed, offered a wrong project, closed.
// Closing comes last because the page has no project afterwards.
TEST_F(CmpPageWidget, ContractAnswersAndCommits)
{
    Bind(false);
    EXPECT_TRUE(Page->GetShortDescription().isEmpty());
    EXPECT_TRUE(Page->GetProjectIcon().isNull());
    EXPECT_FALSE(Page->GetModuleIcon().isNull());
    EXPECT_EQ(Page->GetUnitMode(), TOrvUnitsDisplayModes::TMode::udmNotAvailable);
    EXPECT_FALSE(Page->GetIsValid());
    EXPECT_EQ(Page->GetPMEProjet(), Project);

    ASSERT_TRUE(Page->CommitToXML());
    const QString First = Record->ProjectData();
    EXPECT_EQ(First, Project->GetValues().Text());
    // A second commit without a change must give the same text, or an untouched project would look
    // modified.
    ASSERT_TRUE(Page->CommitToXML());
    EXPECT_EQ(Record->ProjectData(), First);

    // The support: no aid yet, so the message shows.
    EXPECT_EQ(Page->SupportEdit()->text(), QStringLiteral("0,00"));
    EXPECT_FALSE(Page->SupportMessage()->isHidden());

    // A project of another module is refused.
    TOrvPmeCustomProject Other;
    // The refusal must come before the page lets go of its present project, which the next line
    // checks.
    EXPECT_THROW(Page->SetPMEProjet(&Other), std::bad_cast);
    EXPECT_EQ(Page->GetPMEProjet(), Project);
    EXPECT_TRUE(Page->Fermer());
    EXPECT_EQ(Page->GetPMEProjet(), nullptr);
    // Without a project there is nothing to write, and the commit reports this by returning false.
    EXPECT_FALSE(Page->CommitToXML());
}

TEST_F(CmpPageWidget, TheQuestionMarkOpensTheDiagramAndAClickClosesIt)
{
    Bind(false);
    Click(1, &TCmpItemAreas::Info);
    // The diagram view exists only while it is open, so null stands for closed. The second measure
    // shows Image2.
    ASSERT_NE(Page->DetailView(), nullptr);
    EXPECT_EQ(Page->DetailView()->objectName(), QStringLiteral("Image2"));
    QTest::mouseClick(Page->DetailView(), Qt::LeftButton);
    EXPECT_EQ(Page->DetailView(), nullptr);
}

// Caption lines of the form for these tests.
QString FormLine(int n)
{
    return n == 7 ? QStringLiteral("Pression de refoulement=psi") : QStringLiteral("Ligne %1").arg(n);
}

class CmpCalcFormWidget : public TCmpProjectTest
{
protected:
    TCompAirDMScope Module{std::make_unique<TCompAirDM>(FormLine)};
};

// Types into the pressure edit and then into a grid cell, and each time checks the widget's text
// against the audit's value.
TEST_F(CmpCalcFormWidget, PressureTypedOutOfBoundsIsShownAndStoredAtTheBound)
{
    Project->Mes1()->SetSelected(true);
    int Changes = 0;
    TfrmCompAirCalc Form;
    // Attached before Prepare, so the zero checked below shows that neither preparing nor showing
    // the form counts as a change.
    Form.SetOnDataChange([&] { ++Changes; });
    Form.Prepare(Project, TSectionMesure::Mes1, false);
    Form.show();
    EXPECT_EQ(Changes, 0);
    EXPECT_FALSE(Form.AuditGroup()->isHidden());
    EXPECT_FALSE(Form.MeasureGroup(TSectionMesure::Mes1)->isHidden());
    EXPECT_TRUE(Form.MeasureGroup(TSectionMesure::Mes2)->isHidden());
    EXPECT_EQ(Form.windowTitle(), Project->Mes1()->LongName());

    QLineEdit* Pressure = Form.PressureEdit();
    Pressure->setFocus();
    // Selecting everything makes the typed keys replace the old text. Return then commits, and 60
    // becomes 75 as one single change.
    Pressure->selectAll();
    QTest::keyClicks(Pressure, QStringLiteral("60"));
    QTest::keyClick(Pressure, Qt::Key_Return);
    EXPECT_EQ(Pressure->text(), QStringLiteral("75"));
    EXPECT_DOUBLE_EQ(Project->AirAudit().DischargePressure(), 75);
    EXPECT_EQ(Changes, 1);

    // A cell typed in the grid reaches the period.
    QTableView* Grid = Form.AuditGrid();
    // Period columns follow one another from PeriodColumn, so an offset of 2 is the third period,
    // item 2 of the flows.
    const QModelIndex Cell = Grid->model()->index(0, TCmpAirAuditModel::PeriodColumn + 2);
    Grid->setCurrentIndex(Cell);
    Grid->edit(Cell);
    auto* Editor = Grid->findChild<QLineEdit*>();
    ASSERT_NE(Editor, nullptr);
    Editor->selectAll();
    QTest::keyClicks(Editor, QStringLiteral("140"));
    QTest::keyClick(Editor, Qt::Key_Return);
    // The view commits a closed editor's text from its event queue.
    QCoreApplication::processEvents();
    EXPECT_DOUBLE_EQ(Project->AirAudit().FlowItems().GetItem(2)->AverageFlow(), 140);
    EXPECT_EQ(Grid->model()->index(0, TCmpAirAuditModel::PeriodColumn + 2).data().toString(),
              QStringLiteral("140"));
}

TEST_F(CmpCalcFormWidget, BannerLinkBringsTheErrorsIntoView)
{
    Project->Mes1()->SetSelected(true);
    TfrmCompAirCalc Form;
    // The low height makes the content taller than the view. Without a scroll range the bar could
    // not move from 0 and the last check would fail.
    Form.resize(700, 300);
    Form.Prepare(Project, TSectionMesure::Mes1, false);
    Form.show();
    QCoreApplication::processEvents();
    ASSERT_FALSE(Form.Banner()->isHidden());
    EXPECT_TRUE(Form.ErrorGroup()->IsExpanded());
    EXPECT_EQ(Form.ErrorGroup()->Caption(), Form.Core().Errors().Caption);
    EXPECT_EQ(Form.ErrorList()->count(), Form.Core().Errors().Lines.size());
    EXPECT_EQ(Form.ScrollArea()->verticalScrollBar()->value(), 0);
    // The signal is emitted directly, so the test does not depend on where the link is drawn in
    // the banner.
    emit Form.Banner()->linkActivated(QStringLiteral("#Show"));
    EXPECT_GT(Form.ScrollArea()->verticalScrollBar()->value(), 0);
}

// The form is never shown here: the lock must already be in place when Prepare returns.
TEST_F(CmpCalcFormWidget, LockedFormShowsItsEditsReadOnly)
{
    Project->Mes1()->SetSelected(true);
    TfrmCompAirCalc Form;
    Form.Prepare(Project, TSectionMesure::Mes1, true);
    EXPECT_TRUE(Form.PressureEdit()->isReadOnly());
    EXPECT_TRUE(Form.CapacityEdit()->isReadOnly());
    EXPECT_FALSE(Form.AuditGrid()->model()->index(0, TCmpAirAuditModel::PeriodColumn).flags() &
                 Qt::ItemIsEditable);
    EXPECT_FALSE(Form.VersionLabel()->text().isEmpty());
}

}  // namespace

namespace
{

// Covers two ways of entering a value in a section: a bounded edit, where 100 ends as 75, and a
// drop-down editor inside a grid cell.
TEST_F(CmpCalcFormWidget, SectionPartsTakeTypedValues)
{
    TfrmCompAirCalc Form;
    Form.Prepare(Project, TSectionMesure::Mes2, false);
    Form.show();
    TCmpSectionView* View = Form.SectionView(TSectionMesure::Mes2);
    ASSERT_NE(View, nullptr);
    auto* Power = qobject_cast<QLineEdit*>(View->PartWidget(QStringLiteral("edPuissance")));
    ASSERT_NE(Power, nullptr);
    Power->setFocus();
    Power->selectAll();
    QTest::keyClicks(Power, QStringLiteral("100"));
    QTest::keyClick(Power, Qt::Key_Return);
    EXPECT_EQ(Power->text(), QStringLiteral("75"));
    EXPECT_DOUBLE_EQ(Project->Mes2()->EquipmentNew().Php(), 75);

    // A number of shifts chosen in the working-periods grid.
    QTableView* Periods = View->PartGrid(QStringLiteral("grdQuarts"));
    ASSERT_NE(Periods, nullptr);
    // Under its band, as wide as the grid.
    auto* Band = View->findChild<QLabel*>(QStringLiteral("grdQuartsBand"));
    ASSERT_NE(Band, nullptr);
    EXPECT_EQ(Band->text(), QStringLiteral("Quarts de travail"));
    EXPECT_TRUE(Band->isVisibleTo(View));
    EXPECT_EQ(Band->width(), Periods->width());
    // QRect::bottom() is the last row inside the rectangle, so a band at 0 with height 20 ends at
    // 19 and the grid starts at 20. The two must touch without a gap.
    EXPECT_EQ(Band->geometry().bottom() + 1, Periods->geometry().top());
    const QModelIndex Shifts = Periods->model()->index(0, 1);
    Periods->setCurrentIndex(Shifts);
    Periods->edit(Shifts);
    // The combo box exists only while the cell is being edited, so it is looked up after edit()
    // has opened it.
    auto* List = Periods->findChild<QComboBox*>();
    ASSERT_NE(List, nullptr);
    List->setCurrentIndex(List->findText(QStringLiteral("3")));
    QTest::keyClick(List, Qt::Key_Return);
    // The choice is committed from the event queue, so the project is read only after this call.
    QCoreApplication::processEvents();
    EXPECT_EQ(Project->Mes2()->Periods().GetItem(0)->NumberOfShifts(), 3);
}

TEST_F(CmpCalcFormWidget, LockedSectionControlsAreReadOnly)
{
    TfrmCompAirCalc Form;
    Form.Prepare(Project, TSectionMesure::Mes5, true);
    TCmpSectionView* View = Form.SectionView(TSectionMesure::Mes5);
    auto* Memo = qobject_cast<QPlainTextEdit*>(View->PartWidget(QStringLiteral("mmDescription")));
    ASSERT_NE(Memo, nullptr);
    EXPECT_TRUE(Memo->isReadOnly());
    QTableView* Drains = View->PartGrid(QStringLiteral("grdPurgeurs"));
    EXPECT_FALSE(Drains->model()->index(0, 1).flags() & Qt::ItemIsEditable);
}

// Switching to the system connection hides the flow edit, and the parts below it must move up.
TEST_F(CmpCalcFormWidget, AHiddenPartLeavesNoHole)
{
    Project->Mes3()->SetSelected(true);
    Project->Mes3()->SetConnection(TOrvcmpEquipmentConnection::cecToExistingFixKomp);
    TfrmCompAirCalc Form;
    Form.Prepare(Project, TSectionMesure::Mes3, false);
    Form.show();
    // Lets the layout place the parts first, since the starting height of the scenario title is
    // compared with its later one.
    QCoreApplication::processEvents();
    TCmpSectionView* View = Form.SectionView(TSectionMesure::Mes3);
    QWidget* Scenario = View->PartWidget(QStringLiteral("titreScenario"));
    const int Before = Scenario->y();
    auto* Choice = qobject_cast<QComboBox*>(View->PartWidget(QStringLiteral("cbRaccordement")));
    ASSERT_NE(Choice, nullptr);
    // The combo box keeps the connection value as item data, and the index found is the position
    // that WriteChoice expects.
    const int System = Choice->findData(int(TOrvcmpEquipmentConnection::cecToSystem));
    ASSERT_GE(System, 0);
    // Written through the core and not through the combo box, so the view has to follow a change
    // it did not start.
    Form.Core().Section(TSectionMesure::Mes3)->WriteChoice(QStringLiteral("cbRaccordement"), System);
    QCoreApplication::processEvents();
    EXPECT_FALSE(View->PartWidget(QStringLiteral("edDebit"))->isVisibleTo(View));
    EXPECT_LT(Scenario->y(), Before);
    EXPECT_FALSE(Form.AuditGroup()->isHidden());
}

}  // namespace
