#include "ui/modules/refrigeration/rfg_page.h"

#include "document/core/control_parameters.h"
#include "document/programme/module_project_records.h"
#include "framework/base/orv_exception.h"
#include "models/modules/refrigeration/rfg_financial_aid.h"
#include "models/modules/refrigeration/rfg_measure.h"
#include "rfg_page_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvrfgComponentType;
using enum TOrvrfgTypeMesure;

class RfgPage : public TRfgPlantTest
{
protected:
    RfgPage()
    {
        View.Project = &Project;
        Page.Frame().SetView(&View);
        Page.Frame().SetImageLists(&Icons, &MeasureIcons);
        // Counting the calls, rather than setting a flag, lets the tests catch a change that is
        // announced twice.
        Page.OnDataChange = [this] { ++DataChanges; };
    }
    // Binding raises one data change of its own. Clearing the counter afterwards lets a test count
    // only what its own actions raise.
    void Bind()
    {
        Page.SetPMEProjet(&Project);
        DataChanges = 0;
    }

    TRecordingDiagramView View;
    TOrvRfgPage Page;
    int DataChanges = 0;
};

// A page that is not a refrigeration project.
class TOtherProject : public TOrvPmeCustomProject
{};

}  // namespace

TEST_F(RfgPage, BindingRecalculatesAndShowsTheVersion)
{
    Page.SetPMEProjet(&Project);
    EXPECT_EQ(Page.Project(), &Project);
    EXPECT_EQ(Page.State().Version, Project.VersionNumber());
    EXPECT_EQ(Page.State().ResultItems, Project.Compresseurs().GetListeSommaire().Lines());
    EXPECT_EQ(Page.State().ResultIndex, 0);
    // Uses SetPMEProjet directly, not Bind, so that the change raised by binding can be seen.
    EXPECT_EQ(DataChanges, 1);
    EXPECT_EQ(Project.GetDrawImgList(0), &Icons);
}

TEST_F(RfgPage, AnotherKindOfProjectIsRefusedAndNoneIsKept)
{
    Bind();
    TOtherProject other;
    // The refusal also drops the project bound before: the page ends up with none, rather than
    // still showing the old one.
    EXPECT_THROW(Page.SetPMEProjet(&other), EOrvException);
    EXPECT_EQ(Page.GetPMEProjet(), nullptr);
    EXPECT_EQ(Page.GetShortDescription(), QString());
    EXPECT_FALSE(Page.CommitToXML());
}

TEST_F(RfgPage, WithoutCompressorsTheResultsListIsTheModelsAndTheGridIsLeftAlone)
{
    Project.Components().RemoveObject(First(rctCompresseur));
    Bind();
    EXPECT_EQ(Page.State().ResultItems, Project.Compresseurs().GetListeSommaire().Lines());
    // Whether the list is empty without compressors is up to the model. Only if it is must the
    // index be -1 and the grid stay without rows.
    if (Page.State().ResultItems.isEmpty()) {
        EXPECT_EQ(Page.State().ResultIndex, -1);
        EXPECT_EQ(Page.State().Grid.RowCount(), 0);
    }
}

TEST_F(RfgPage, SelectingAResultFillsTheGridWithItsColumnWidths)
{
    Bind();
    const int last = static_cast<int>(Page.State().ResultItems.size()) - 1;
    // Binding selects item 0, so at least two items are needed for the last one to be a real
    // change of selection.
    ASSERT_GE(last, 1);
    Page.SelectResult(last);
    // The expected grid is asked from the model directly and compared with the one the page
    // filled.
    TOrvStringGrid totals;
    Project.Compresseurs().Sommaire(last, totals);
    EXPECT_EQ(Page.State().Grid.Row(0), totals.Row(0));
    EXPECT_EQ(Page.State().ColWidths.size(), static_cast<std::size_t>(totals.ColCount()));
    // Out of range: nothing changes.
    Page.SelectResult(last + 1);
    EXPECT_EQ(Page.State().ResultIndex, last);
}

// Each width is the widest text of the column plus 5, and the columns after the first share one
// width of at least 70. "Compresseur" has 11 characters, so 110 + 5 = 115, while "1" gives 15 and
// is raised to 70. In the second row ten characters give 105, which beats the 85 of "12345678" and
// goes to both columns. The first column has no floor: empty, it is 5 wide.
TEST(RfgResultColumns, FirstColumnFitsItsTextOthersShareTheWidestWithAFloor)
{
    // The function takes its text measure as an argument, so the expected widths do not depend on
    // a font.
    const auto tenPerCharacter = [](const QString& Text) { return 10 * static_cast<int>(Text.size()); };
    const struct
    {
        QStringList Row0, Row1;
        std::vector<int> Widths;
    } cases[] = {
        {{"Compresseur", "1", "2"}, {"", "", ""}, {115, 70, 70}},
        {{"A", "1234567890", "x"}, {"", "", "12345678"}, {15, 105, 105}},
        {{"", "1"}, {"", ""}, {5, 70}},
    };
    for (const auto& c : cases) {
        TOrvStringGrid grid;
        grid.SetColCount(static_cast<int>(c.Row0.size()));
        grid.SetRowCount(2);
        for (int col = 0; col < c.Row0.size(); ++col) {
            grid.SetCell(col, 0, c.Row0[col]);
            grid.SetCell(col, 1, c.Row1[col]);
        }
        EXPECT_EQ(RfgResultColumnWidths(grid, tenPerCharacter), c.Widths) << c.Row0.join(',').toStdString();
    }
}

TEST_F(RfgPage, LockSetsDisableAddingAndHideTheResults)
{
    Bind();
    Page.SetLockTypes(TOrvLockTypes::TTypes::All());
    EXPECT_FALSE(Page.Frame().Controls().AddEnabled);
    // The frame's own state is not enough: the view must have been handed the new state as well.
    EXPECT_FALSE(View.Controls.AddEnabled);
    EXPECT_FALSE(Page.State().ResultsVisible);
    EXPECT_EQ(Page.GetLockTypes(), TOrvLockTypes::TTypes::All());
    Page.SetLockTypes({});
    EXPECT_TRUE(Page.Frame().Controls().AddEnabled);
    EXPECT_TRUE(Page.State().ResultsVisible);
}

TEST_F(RfgPage, DisplayOfAValidatedFileHidesTheResults)
{
    Project.Info()->SetCostsEquipments(1200);
    Bind();
    // Locked only after binding, so the hidden results come from Display reading the lock again.
    Main.SetLocked(true);
    Page.Display();
    EXPECT_FALSE(Page.State().ResultsVisible);
    EXPECT_EQ(Page.State().ActiveTab, 0);
    EXPECT_EQ(Page.State().Costs[0], 1200);
    // Display raises one change of its own, since Bind had put the counter back to 0.
    EXPECT_EQ(DataChanges, 1);
    Main.SetLocked(false);
}

TEST_F(RfgPage, OneCostChangeRewritesAllFourTheTotalAndTheEstimate)
{
    Bind();
    Page.SetCosts({10000, 2000, 300, 40});
    const TOrvrfgProjectItem* info = Project.Info();
    EXPECT_EQ(info->CostsEquipments(), 10000);
    EXPECT_EQ(info->CostsInstallation(), 2000);
    EXPECT_EQ(info->CostsEngineering(), 300);
    EXPECT_EQ(info->CostsOthers(), 40);
    // 10000 + 2000 + 300 + 40.
    EXPECT_EQ(Page.State().CostsTotal, 12340);
    EXPECT_DOUBLE_EQ(Page.State().EstimateValues[8], Project.AppFin()->DollarsFromCosts());
    EXPECT_DOUBLE_EQ(Page.State().EstimateValues[10], Project.AppFin()->Dollars());
    EXPECT_EQ(DataChanges, 1);

    // While the page fills the inputs their changes are not taken.
    NuvControlParameters().SetDisplayingData(true);
    Page.SetCosts({1, 1, 1, 1});
    NuvControlParameters().SetDisplayingData(false);
    EXPECT_EQ(info->CostsEquipments(), 10000);
    EXPECT_EQ(DataChanges, 1);
}

TEST_F(RfgPage, EstimateShowsTheAidSummaryInOrder)
{
    // The worked plant's figures, computed apart.
    CheckMeasures();
    Bind();
    const TStringList captions = Project.AppFin()->GetListeItems();
    // The page has a fixed number of lines. The model may give fewer captions, and the lines left
    // over must be blank, but more would not fit.
    ASSERT_LE(captions.Count(), TOrvRfgPageState::EstimateLines);
    for (int i = 0; i < TOrvRfgPageState::EstimateLines; ++i)
        EXPECT_EQ(Page.State().EstimateCaptions[std::size_t(i)],
                  i < captions.Count() ? captions[i] : QString())
            << i;
    // The figures hang together: 80771 + 34604 = 115375, and 115375 + 7430 = 122805. The 6140.25
    // checked below is 0.05 times 122805.
    const double kWh[] = {80771, 34604, 115375, 388406, 233044, 115375, 7430, 122805};
    for (std::size_t i = 0; i < std::size(kWh); ++i)
        EXPECT_DOUBLE_EQ(Page.State().EstimateValues[i], kWh[i]) << i;
    EXPECT_DOUBLE_EQ(Page.State().EstimateValues[9], 6140.25);
    EXPECT_DOUBLE_EQ(Page.State().EstimateValues[10], 6140.25);
    EXPECT_EQ(Page.State().CostsTotal, 100000);
}

TEST_F(RfgPage, CappedCompressorSavingsShowTheWarning)
{
    // A new compressor no better than the old one saves nothing: no cap.
    Plant.Komps[0]->Reference().SetPuissanceBHP(120);
    Bind();
    ASSERT_FALSE(Project.AppFin()->GetEconKompsLimited());
    EXPECT_FALSE(Page.State().WarningVisible);
    // The worked plant's savings go past the compressor's cap.
    Plant.Komps[0]->Reference().SetPuissanceBHP(180);
    CheckMeasures();
    // The measures and the power were set on the model behind the page's back, so its state is out
    // of date until this call.
    Page.Recalculate();
    ASSERT_TRUE(Project.AppFin()->GetEconKompsLimited());
    EXPECT_TRUE(Page.State().WarningVisible);
    EXPECT_FALSE(Page.State().WarningText.isEmpty());
    EXPECT_EQ(Page.State().WarningText, Project.AppFin()->GetEconKompsLimitedMessg());
    // The first estimate line shows the savings after the cap, the same figure as in the estimate
    // test.
    EXPECT_DOUBLE_EQ(Page.State().EstimateValues[0], 80771);
}

// Only an existing building is called a modernisation; an undefined type reads like a new
// installation. The text is put together at each call, so changing the type needs no new binding.
TEST_F(RfgPage, ShortDescriptionNamesTheKindOfProject)
{
    Bind();
    Project.SetDescription(QStringLiteral("Usine"));
    const struct
    {
        TOrvProjectType Type;
        const char* Expected;
    } cases[] = {
        {TOrvProjectType::ptExistingBuilding, "Usine\nModernisation"},
        {TOrvProjectType::ptNewConstruction, "Usine\nNouvelle installation"},
        {TOrvProjectType::ptUndefined, "Usine\nNouvelle installation"},
    };
    for (const auto& c : cases) {
        Project.Info()->SetTypeOfProj(c.Type);
        EXPECT_EQ(Page.GetShortDescription(), QString::fromUtf8(c.Expected));
    }
}

TEST_F(RfgPage, MeasuresTreeKeepsThreeLevelsAndCountsTheComponents)
{
    // One kind on two evaporators: one kind node, two component nodes.
    auto* second = static_cast<TOrvrfgEvaporateur*>(Project.NewObject(rctEvaporateur));
    second->Link(Plant.Zone, true);
    Plant.Komps[0]->Link(second, true);
    second->SetNbOfVentilators(4);
    second->SetVentilatorPower(2);
    second->SetVentilatorEfficiency(80);
    second->SetManufacturier(QStringLiteral("Fab"));
    second->SetNoModele(QStringLiteral("M1"));
    CheckMeasures();
    // CheckMeasures applies three measures, the valves of the first evaporator among them. This
    // fourth one is of that same kind, so it adds a component node under an existing kind node.
    second->GetMesure(rmVanExpElecSysDX, 0)->SetChecked(true);
    Bind();
    int components = 0;
    int kinds = 0;
    for (const TOrvRfgTreeNode& node : Page.State().Tree) {
        // Parent is an index into the same vector, negative for a root. Each child must sit
        // exactly one level below its parent: 0 for a group, 1 for a kind, 2 for a component.
        if (node.Parent >= 0)
            EXPECT_EQ(Page.State().Tree[std::size_t(node.Parent)].Level, node.Level - 1);
        else
            EXPECT_EQ(node.Level, 0);
        kinds += node.Level == 1 ? 1 : 0;
        components += node.Level == 2 ? 1 : 0;
        // Only component nodes carry an object, which is what makes them open on a double click.
        EXPECT_EQ(node.Object != nullptr, node.Level == 2);
    }
    // Four measures applied: valves on both evaporators, fan control, lighting.
    EXPECT_EQ(components, 4);
    EXPECT_GE(kinds, 1);
    EXPECT_EQ(Page.State().TotalMesures, QStringLiteral("Nombre total de mesures : %1").arg(components));
}

TEST_F(RfgPage, TreeDoubleClickOpensTheComponentThenRecalculates)
{
    CheckMeasures();
    Bind();
    // Ends as the last component node of the tree, or stays -1 if there is none, which the
    // assertion below catches before the index is used.
    int node = -1;
    for (std::size_t i = 0; i < Page.State().Tree.size(); ++i)
        if (Page.State().Tree[i].Level == 2)
            node = int(i);
    ASSERT_GE(node, 0);
    Page.OpenTreeNode(node);
    ASSERT_EQ(Launcher->Calls.size(), 1u);
    EXPECT_EQ(Launcher->Calls[0].Object, Page.State().Tree[std::size_t(node)].Object);
    EXPECT_EQ(Launcher->Calls[0].Cas, -1);
    // The launcher reports success at once, so the recalculation after the edit raises exactly one
    // change.
    EXPECT_EQ(DataChanges, 1);
    // A group node holds no component.
    Page.OpenTreeNode(0);
    EXPECT_EQ(Launcher->Calls.size(), 1u);
}

// A new zoom and a new display setting each announce themselves once, while starting to add a
// component announces nothing yet.
TEST_F(RfgPage, EveryDiagramChangeRaisesOneDataChange)
{
    Bind();
    Page.Frame().SetZoom(64);
    EXPECT_EQ(DataChanges, 1);
    Page.Frame().SetDisplay(true, true, false, 0);
    EXPECT_EQ(DataChanges, 2);
    // Adding waits for the next change.
    Page.Frame().AddComponent(rctZone);
    EXPECT_EQ(DataChanges, 2);
}

TEST_F(RfgPage, CommitWritesTheProjectTextAndTwoCommitsAgree)
{
    TXMLDocument document;
    document.LoadFromBytes("<PMEProject/>");
    auto* record = document.DocumentElementAs<TXMLZqProject>(u"PMEProject");
    Bind();
    // Without a record to write to, the commit reports failure instead of raising an error.
    EXPECT_FALSE(Page.CommitToXML());
    Page.SetXMLRoot(record);
    ASSERT_TRUE(Page.CommitToXML());
    const QString first = record->ProjectData();
    EXPECT_EQ(first, Project.GetValues().Text());
    // The second commit must give the same text, so that saving twice does not alter the stored
    // project.
    ASSERT_TRUE(Page.CommitToXML());
    EXPECT_EQ(record->ProjectData(), first);
}

TEST_F(RfgPage, CloseForgetsTheProjectAndItsIcons)
{
    Bind();
    EXPECT_TRUE(Page.Fermer());
    EXPECT_EQ(Page.Project(), nullptr);
    // The image lists belong to the fixture, not to the project, so the project must not keep
    // pointing at them once the page has let go.
    EXPECT_EQ(Project.GetDrawImgList(0), nullptr);
    // After closing, these calls find no project and must do nothing. The count is still 0, so
    // neither they nor the closing raised a change.
    Page.Recalculate();
    Page.SetCosts({1, 2, 3, 4});
    Page.OpenTreeNode(0);
    EXPECT_EQ(DataChanges, 0);
}
