/*
 * Drives the calculation sections without any widget: a test prepares the project, opens one
 * section through a CompAirCalcCore, writes to its parts or grid cells, then reads back both the
 * shown value and the project. Display texts come from a caption function that the fixture
 * installs, so the expected strings are fixed here and not taken from the real captions. Each
 * opening replaces the core while the project carries on, so what one opening wrote is the
 * starting state of the next. References to sections, grids and parts are therefore taken afresh
 * after each opening.
 */
#include "ui/modules/compressed_air/cmp_sections.h"

#include "framework/base/string_list.h"
#include "models/modules/compressed_air/cmp_test_support.h"
#include "ui/modules/compressed_air/cmp_data_module.h"

namespace
{

using enum TOrvcmpEquipmentConnection;

// Caption lines of the fixture: "Ligne n", with the units the footers use.
QString FixtureLine(int n)
{
    switch (n) {
    case 35:
        return QStringLiteral("Sous-total");
    case 36:
        return QStringLiteral("Total");
    case 53:
        return QStringLiteral("Capacité=gal");
    case 54:
        return QStringLiteral("Rapport=gal/cfm");
    }
    return QStringLiteral("Ligne %1").arg(n);
}

// Members are destroyed in reverse order, so the core goes before the caption module it was opened
// under. Keep Module declared ahead of Core.
class CmpSectionTest : public TCmpProjectTest
{
protected:
    // Opens a section on the fixture's project and hands back the section object. The downcast is
    // unchecked, so the core's section must really be a TCmpSection.
    TCmpSection& Open(TSectionMesure Section, bool Locked = false)
    {
        Core = std::make_unique<CompAirCalcCore>();
        // The counter is attached before Affiche, so a change reported by the opening itself is
        // counted too. The read-only test depends on this when it expects zero.
        Core->SetOnDataChange([this] { ++Changes; });
        Core->Affiche(Project, Section, Locked);
        return static_cast<TCmpSection&>(*Core->Section(Section));
    }
    static QString Shown(TCmpSectionGrid& Grid, int Row, int Column)
    {
        return Grid.index(Row, Column).data().toString();
    }
    // Sends text through setData with the edit role, the way a view's editor does, so parsing and
    // bounding are the grid's work. The result tells whether the grid took the edit.
    static bool Edit(TCmpSectionGrid& Grid, int Row, int Column, const QString& Text)
    {
        return Grid.setData(Grid.index(Row, Column), Text, Qt::EditRole);
    }

    TCompAirDMScope Module{std::make_unique<TCompAirDM>(FixtureLine)};
    std::unique_ptr<CompAirCalcCore> Core;
    // Not reset by Open, so it adds up over all the openings of one test.
    int Changes = 0;
};

// An edit on row 6 of a list with two items must create items 2 to 6: four empty ones to fill the
// gap and the one that holds the typed value.
TEST_F(CmpSectionTest, AnEditBelowTheListGrowsItWithEmptyItems)
{
    // After the name come the volume, the power and the air flow. Here the power is 10 and the
    // flow 40.
    Project->Mes1()->Equipments().AddItem(QStringLiteral("A"), 0, 10, 40);
    Project->Mes1()->Equipments().AddItem(QStringLiteral("B"), 0, 20, 80);
    TCmpSection& Section = Open(TSectionMesure::Mes1);
    TCmpSectionGrid& Existing = *Section.Grid(QStringLiteral("grdExistants"));
    ASSERT_EQ(Existing.rowCount(), 8);            // seven rows and the footer
    EXPECT_EQ(Shown(Existing, 2, 1), QString());  // 0 shows empty
    ASSERT_TRUE(Edit(Existing, 6, 1, QStringLiteral("50")));
    const TOrvCmpEquipmentItems& Items = Project->Mes1()->Equipments();
    ASSERT_EQ(Items.Count(), 7);
    // These positions lie between the old end of the list and the edited row. They exist only to
    // keep row and item numbers equal, so they stay disabled.
    for (int i = 2; i < 6; ++i)
        EXPECT_FALSE(Items.GetItem(i)->GetEnabled()) << i;
    EXPECT_DOUBLE_EQ(Items.GetItem(6)->Php(), 50);
    EXPECT_EQ(Shown(Existing, 7, 0), QStringLiteral("Total"));
    // 10 + 20 from the two first items and 50 from the edit; the empty items add nothing.
    EXPECT_EQ(Shown(Existing, 7, 1), QStringLiteral("80"));
    // Growing the list by five items and writing the value count as one change, not six.
    EXPECT_EQ(Changes, 1);

    // A kept list longer than the grid shows every item.
    for (int i = 0; i < 9; ++i)
        Project->Mes1()->Equipments().AddItem(QStringLiteral("E%1").arg(i), 0, 1, 1);
    // The items were added straight to the model, so the section is displayed again before the
    // grid is read. 7 + 9 = 16 items and the footer make 17 rows, with E8 on row 15. The grid
    // reference taken earlier must survive this.
    Core->DisplayCurrentSection(false);
    EXPECT_EQ(Existing.rowCount(), 17);
    EXPECT_EQ(Shown(Existing, 15, 0), QStringLiteral("E8"));
}

// The optimal grid and the periods grid depend on each other through the model: figures typed in
// one change the cell flags of the other without reopening the section.
TEST_F(CmpSectionTest, ConstantSpeedRowOpensOnceCompressorsAreKept)
{
    TCmpSection& Section = Open(TSectionMesure::Mes1);
    TCmpSectionGrid& Periods = *Section.Grid(QStringLiteral("grdPeriodes"));
    TCmpSectionGrid& Optimal = *Section.Grid(QStringLiteral("grdOptimal"));
    const QModelIndex ConstantSpeed = Periods.index(0, 2);
    EXPECT_EQ(Periods.flags(ConstantSpeed), Qt::NoItemFlags);
    // Rows: group, five kept, group footer, group, new, group footer, footer.
    ASSERT_EQ(Optimal.rowCount(), 11);
    // A kept compressor counts once it has a name and its figures.
    ASSERT_TRUE(Edit(Optimal, 1, 0, QStringLiteral("K1")));
    ASSERT_TRUE(Edit(Optimal, 1, 1, QStringLiteral("25")));
    ASSERT_TRUE(Edit(Optimal, 1, 2, QStringLiteral("1000")));
    // The second row gets a flow but no name. It still enters the group sum below: 1000 + 234 =
    // 1234.
    ASSERT_TRUE(Edit(Optimal, 2, 2, QStringLiteral("234")));
    EXPECT_TRUE(Project->Mes1()->ConstantSpeedEnabled());
    EXPECT_TRUE(Periods.flags(ConstantSpeed) & Qt::ItemIsEditable);
    // Group sums with a plain blank between thousands.
    EXPECT_EQ(Shown(Optimal, 6, 2), QStringLiteral("1 234"));
    EXPECT_EQ(Shown(Optimal, 6, 0), QStringLiteral(" Sous-total"));
    // Row 8 is the single row of the group for the new compressor. Its power goes to EquipmentNew
    // and not to the list of kept compressors.
    ASSERT_TRUE(Edit(Optimal, 8, 1, QStringLiteral("30")));
    EXPECT_DOUBLE_EQ(Project->Mes1()->EquipmentNew().Php(), 30);
    // The computed rows take no focus.
    EXPECT_EQ(Periods.flags(Periods.index(5, 2)), Qt::NoItemFlags);
}

// Runs one typed value per case through WriteEdit and checks it in three places: the returned
// value, the part's value and the model. All three must agree, or the screen and the stored
// project would drift apart.
TEST_F(CmpSectionTest, BoundedEditsKeepTheirBoundAndWriteTheModel)
{
    struct Case
    {
        TSectionMesure Section;
        const char* Part;
        double Typed;
        double Kept;
        std::function<double(TOrvCmpProject&)> Stored;
        // Left undefined, it also leaves the measure unselected. The cases that name a connection
        // need it before their edit is written.
        TOrvcmpEquipmentConnection Connection = cecUndefined;
    };
    // Pressure is raised from 60 to 75 and lowered from 130 to 125, and a power of 100 is cut to
    // 75. Hours are whole numbers, so 1000.6 is rounded to 1001. The remaining values lie within
    // their bounds and pass unchanged.
    const Case Cases[] = {
        {TSectionMesure::Mes1, "edPression", 60, 75,
         [](TOrvCmpProject& P) { return P.Mes1()->DischargePressure(); }},
        {TSectionMesure::Mes2, "edPuissance", 100, 75,
         [](TOrvCmpProject& P) { return P.Mes2()->EquipmentNew().Php(); }},
        {TSectionMesure::Mes2, "edPression", 130, 125,
         [](TOrvCmpProject& P) { return P.Mes2()->DischargePressure(); }},
        {TSectionMesure::Mes3, "edHeures", 1000.6, 1001,
         [](TOrvCmpProject& P) { return double(P.Mes3()->RunningHours()); }, cecToExistingFixKomp},
        {TSectionMesure::Mes3, "edPuissanceNominale", 5.5, 5.5,
         [](TOrvCmpProject& P) { return P.Mes3()->NominalPowerKw(); }},
        {TSectionMesure::Mes4, "edConsSpecifique", 18, 18,
         [](TOrvCmpProject& P) { return P.Mes4()->SpecificConsumption(); }, cecToExistingVarKomp},
        {TSectionMesure::Mes6, "edDebitCompresseur", 300, 300,
         [](TOrvCmpProject& P) { return P.Mes6()->CompressorAirFlow(); }},
    };
    for (const Case& c : Cases) {
        // The section number doubles as the position in the measures list. Both settings are
        // written in every case because the project is shared by the loop: measure 3 comes twice,
        // first with a connection and then without.
        Project->Measures().GetItem(int(c.Section))->SetSelected(c.Connection != cecUndefined);
        Project->Measures().GetItem(int(c.Section))->SetConnection(c.Connection);
        TCmpSection& Section = Open(c.Section);
        const QString Name = QString::fromLatin1(c.Part);
        EXPECT_DOUBLE_EQ(Section.WriteEdit(Name, c.Typed), c.Kept) << c.Part;
        EXPECT_DOUBLE_EQ(Section.Part(Name)->Value, c.Kept) << c.Part;
        EXPECT_DOUBLE_EQ(c.Stored(*Project), c.Kept) << c.Part;
    }
    TCmpSection& Drains = Open(TSectionMesure::Mes5);
    // The description memo has no field of its own in this check; its text is stored as the name
    // of the new equipment.
    Drains.WriteMemo(QStringLiteral("mmDescription"), QStringLiteral("Purgeurs à flotteur"));
    EXPECT_EQ(Project->Mes5()->EquipmentNew().Name(), QStringLiteral("Purgeurs à flotteur"));
}

// Each case types one text into the first drain row and compares what the cell then shows. The
// bounds depend on the row: a pressure of 0 stays 0 while there are no drains, but becomes 75 once
// there is one.
TEST_F(CmpSectionTest, DrainValuesAreHeldWithinTheirBounds)
{
    struct Case
    {
        int Drains;
        int Column;
        QString Typed;
        QString Shown;
    };
    const Case Cases[] = {
        {0, 2, QStringLiteral("0"), QStringLiteral("0")},
        {1, 2, QStringLiteral("0"), QStringLiteral("75")},
        {1, 3, QStringLiteral("3"), QStringLiteral("2,0")},
        {0, 1, QStringLiteral("12000"), QStringLiteral("9\u00A0999")},
        {1, 4, QStringLiteral("3/8"), QStringLiteral("3/8")},
        {1, 4, QStringLiteral("5/8"), QStringLiteral("1/8")},
        {1, 2, QStringLiteral("130"), QStringLiteral("125")},
    };
    for (const Case& c : Cases) {
        // The number of drains and the diameter are set again for each case, so an earlier edit
        // cannot decide a later result. The 1/8 set here is also what the cell shows after 5/8 is
        // typed.
        Project->Mes5()->Valves().GetItem(0)->SetNumberOf(c.Drains);
        Project->Mes5()->Valves().GetItem(0)->SetDiameter(TOrvcmpAirValveDiameter::avd1_8);
        TCmpSectionGrid& Grid = *Open(TSectionMesure::Mes5).Grid(QStringLiteral("grdPurgeurs"));
        // A value out of bounds is still an accepted edit. It is corrected, not refused, so
        // setData must return true in all cases.
        ASSERT_TRUE(Edit(Grid, 0, c.Column, c.Typed)) << c.Typed.toStdString();
        EXPECT_EQ(Shown(Grid, 0, c.Column), c.Shown) << c.Typed.toStdString();
    }
    // These values are left by the last case: one drain, and 130 typed as pressure and held at
    // 125.
    EXPECT_EQ(Project->Mes5()->Valves().GetItem(0)->NumberOf(), 1);
    EXPECT_DOUBLE_EQ(Project->Mes5()->Valves().GetItem(0)->OperationPressure(), 125);
}

// Follows one period through the choice lists, where the shifts must be chosen before the months,
// and then checks that selecting measure 1 hides the grid.
TEST_F(CmpSectionTest, WorkingPeriodsShowOnlyForStandAloneDrains)
{
    TCmpSection& Alone = Open(TSectionMesure::Mes5);
    EXPECT_TRUE(Alone.Part(QStringLiteral("grdQuarts"))->Visible);
    TCmpSectionGrid& Periods = *Alone.Grid(QStringLiteral("grdQuarts"));
    EXPECT_EQ(Periods.index(0, 1).data(TCmpSectionGrid::ChoicesRole).toStringList(),
              QStringList({"0", "1", "2", "3", "4"}));
    ASSERT_TRUE(Edit(Periods, 0, 1, QStringLiteral("2")));
    // The months offered follow the shifts: twelve once a shift is chosen.
    EXPECT_EQ(Periods.index(0, 2).data(TCmpSectionGrid::ChoicesRole).toStringList().size(), 13);
    // Choosing the months must not disturb the shifts chosen before, so both are read back from
    // the same period.
    ASSERT_TRUE(Edit(Periods, 0, 2, QStringLiteral("12")));
    EXPECT_EQ(Project->Mes5()->Periods().GetItem(0)->NumberOfMonths(), 12);
    EXPECT_EQ(Project->Mes5()->Periods().GetItem(0)->NumberOfShifts(), 2);
    EXPECT_EQ(Shown(Periods, 3, 2), QStringLiteral("12"));

    Project->Mes1()->SetSelected(true);
    // The section is opened again because the selection was changed directly in the model.
    EXPECT_FALSE(Open(TSectionMesure::Mes5).Part(QStringLiteral("grdQuarts"))->Visible);
    // Both grids carry their band.
    for (TSectionMesure Section : {TSectionMesure::Mes2, TSectionMesure::Mes5})
        EXPECT_EQ(Open(Section).Part(QStringLiteral("grdQuarts"))->Caption,
                  QStringLiteral("Quarts de travail"));
}

TEST_F(CmpSectionTest, ConnectionChoiceListsWhatTheModelAllows)
{
    // With measure 2 selected, the proposed compressor is the one connection on offer, so it also
    // counts as chosen, at position 0.
    Project->Mes2()->SetSelected(true);
    for (TSectionMesure s : {TSectionMesure::Mes3, TSectionMesure::Mes4}) {
        TCmpPart& Choice = *Open(s).Part(QStringLiteral("cbRaccordement"));
        ASSERT_EQ(Choice.Items.size(), 1u);
        EXPECT_EQ(Choice.Items[0].second, int(cecToProposedKomp));
        EXPECT_EQ(Choice.Selected, 0);
    }
    Project->Mes2()->SetSelected(false);
    // A stored connection the measure no longer offers reads undefined.
    Project->Mes3()->SetConnection(cecToExistingVarKomp);
    // Selected is a position in the offered list, and -1 means that no entry matches the stored
    // connection.
    EXPECT_EQ(Open(TSectionMesure::Mes3).Part(QStringLiteral("cbRaccordement"))->Selected, -1);
}

TEST_F(CmpSectionTest, TheConnectionDecidesWhichPartsShow)
{
    Project->Mes3()->SetSelected(true);
    TCmpSection& Dryer = Open(TSectionMesure::Mes3);
    TCmpPart& Choice = *Dryer.Part(QStringLiteral("cbRaccordement"));
    // WriteChoice takes a position in the list, not the connection value, so the value is looked
    // up first. If it is not offered, nothing is written and the parts keep their earlier state.
    auto Choose = [&](TCmpSection& Section, TOrvcmpEquipmentConnection Value) {
        TCmpPart& Part = *Section.Part(QStringLiteral("cbRaccordement"));
        for (size_t i = 0; i < Part.Items.size(); ++i)
            if (Part.Items[i].second == int(Value))
                Section.WriteChoice(QStringLiteral("cbRaccordement"), int(i));
    };
    ASSERT_EQ(Choice.Items.size(), 2u);
    Choose(Dryer, cecToExistingFixKomp);
    EXPECT_EQ(Project->Mes3()->StoredConnection(), cecToExistingFixKomp);
    EXPECT_TRUE(Dryer.Part(QStringLiteral("edDebit"))->Visible);
    EXPECT_TRUE(Dryer.Part(QStringLiteral("edDebit"))->Enabled);
    EXPECT_FALSE(Core->AuditGroup().Visible);
    // The system connection needs the audit: its group shows at once.
    Choose(Dryer, cecToSystem);
    EXPECT_FALSE(Dryer.Part(QStringLiteral("edDebit"))->Visible);
    EXPECT_TRUE(Dryer.Part(QStringLiteral("edDebit"))->CalcLook);
    EXPECT_TRUE(Core->AuditGroup().Visible);

    // The flags are the expected visibility. The title goes with either edit: the fixed-speed
    // connection shows title and flow, the variable-speed one title and specific consumption, and
    // the system one none of them.
    struct Case
    {
        TOrvcmpEquipmentConnection Connection;
        bool Title, Flow, Specific;
    };
    const Case Cases[] = {
        {cecToExistingFixKomp, true, true, false},
        {cecToExistingVarKomp, true, false, true},
        {cecToSystemFixKomp, false, false, false},
    };
    Project->Mes4()->SetSelected(true);
    for (const Case& c : Cases) {
        TCmpSection& Desiccant = Open(TSectionMesure::Mes4);
        Choose(Desiccant, c.Connection);
        EXPECT_EQ(Desiccant.Part(QStringLiteral("titreDebit"))->Visible, c.Title) << int(c.Connection);
        EXPECT_EQ(Desiccant.Part(QStringLiteral("edDebit"))->Visible, c.Flow) << int(c.Connection);
        EXPECT_EQ(Desiccant.Part(QStringLiteral("edConsSpecifique"))->Visible, c.Specific)
            << int(c.Connection);
    }
}

// The same grid accepts edits or refuses them depending on the connection, although neither
// opening is locked.
TEST_F(CmpSectionTest, StorageFootersAndPeriodsFollowTheConnection)
{
    Project->Mes6()->Equipments().AddItem(QStringLiteral("Humide"), 1000, 0, 0);
    Project->Mes6()->SetConnection(cecToExistingFixKomp);
    Project->Mes6()->SetCompressorAirFlow(500);
    TCmpSection& Storage = Open(TSectionMesure::Mes6);
    TCmpSectionGrid& Existing = *Storage.Grid(QStringLiteral("grdExistants"));
    EXPECT_EQ(Shown(Existing, 7, 0), QStringLiteral("Total"));
    EXPECT_EQ(Shown(Existing, 7, 1), QStringLiteral("1\u00A0000 gal"));
    // 1 000 gal for the existing compressor's 500 cfm.
    EXPECT_EQ(Shown(Existing, 8, 1), QStringLiteral("2,00 gal/cfm"));
    EXPECT_TRUE(Storage.Part(QStringLiteral("edDebitCompresseur"))->Visible);
    TCmpSectionGrid& Periods = *Storage.Grid(QStringLiteral("grdStockage"));
    // The decimal comma is accepted, and since running hours are whole, 1500,4 is stored as 1500.
    ASSERT_TRUE(Edit(Periods, 1, 3, QStringLiteral("1500,4")));
    EXPECT_EQ(Project->Mes6()->FlowsItems().Period(1)->RunningHours(), 1500);
    EXPECT_EQ(Periods.flags(Periods.index(2, 3)), Qt::NoItemFlags);

    Project->Mes6()->SetConnection(cecToSystem);
    TCmpSection& System = Open(TSectionMesure::Mes6);
    TCmpSectionGrid& ReadOnly = *System.Grid(QStringLiteral("grdStockage"));
    EXPECT_EQ(ReadOnly.flags(ReadOnly.index(0, 2)), Qt::NoItemFlags);
    EXPECT_FALSE(System.Part(QStringLiteral("edDebitCompresseur"))->Visible);
}

TEST_F(CmpSectionTest, LockedSectionsAreReadOnlyAndOpeningChangesNothing)
{
    Project->Mes1()->SetSelected(true);
    Project->Mes1()->Equipments().AddItem(QStringLiteral("A"), 0, 10, 40);
    Run();
    // Taken after Run, so the later comparison covers only what the openings do to the project.
    const QStringList Before = Project->GetValues().Lines();
    for (int s = 0; s < CmpSectionCount; ++s) {
        TCmpSection& Section = Open(TSectionMesure(s), true);
        // Edits, memos and choices carry a read-only flag of their own, while grids are checked
        // through the model of each of their views.
        for (const TCmpControl& Control : Section.Controls()) {
            if (Control.Kind == TCmpControlKind::ckEdit || Control.Kind == TCmpControlKind::ckMemo ||
                Control.Kind == TCmpControlKind::ckChoice) {
                EXPECT_TRUE(Control.ReadOnly) << Control.Name.toStdString();
            }
            for (const TCmpGridView& View : Control.Views)
                EXPECT_FALSE(View.Model->Editing()) << Control.Name.toStdString();
        }
    }
    EXPECT_EQ(Project->GetValues().Lines(), Before);
    EXPECT_EQ(Changes, 0);
}

// Row 4 is edited with one item present, so the list grows to five, three of them empty. Only the
// two filled items may come back after a round trip, and E moves from position 4 to position 1.
TEST_F(CmpSectionTest, GrownEmptyItemsAreLeftOutOfTheStoredText)
{
    Project->Mes1()->Equipments().AddItem(QStringLiteral("A"), 0, 10, 40);
    TCmpSectionGrid& Existing = *Open(TSectionMesure::Mes1).Grid(QStringLiteral("grdExistants"));
    ASSERT_TRUE(Edit(Existing, 4, 0, QStringLiteral("E")));
    ASSERT_TRUE(Edit(Existing, 4, 1, QStringLiteral("15")));
    ASSERT_TRUE(Edit(Existing, 4, 2, QStringLiteral("60")));
    ASSERT_EQ(Project->Mes1()->Equipments().Count(), 5);
    const TStringList Text = Project->GetValues();
    // A second project receives the text, so its list can come only from what was stored.
    auto* Reloaded = static_cast<TOrvCmpProject*>(
        Main.NewProject(TOrvPmeProjectType::pptCompression, TOrvPmeConfigNewType::pcntInitial));
    Reloaded->SetValues(Text);
    const TOrvCmpEquipmentItems& Items = Reloaded->Mes1()->Equipments();
    ASSERT_EQ(Items.Count(), 2);
    EXPECT_EQ(Items.GetItem(0)->Name(), QStringLiteral("A"));
    EXPECT_EQ(Items.GetItem(1)->Name(), QStringLiteral("E"));
}

TEST_F(CmpSectionTest, PeriodAndFooterLooksFollowTheModel)
{
    FillAudit();
    Project->Mes1()->SetSelected(true);
    Project->Mes1()->Equipments().AddItem(QStringLiteral("A"), 0, 10, 40);
    // Flow matches the existing compressor's 40 but power does not, 20 against 10. The footer must
    // therefore mark the power cell alone.
    Project->Mes1()->EquipmentsToKeep().AddItem(QStringLiteral("K"), 0, 20, 40);
    TCmpSection& Section = Open(TSectionMesure::Mes1);
    TCmpSectionGrid& Periods = *Section.Grid(QStringLiteral("grdPeriodes"));
    auto Background = [](TCmpSectionGrid& Grid, int Row, int Column) {
        return Grid.index(Row, Column).data(TCmpGridModel::BackgroundColorRole).toString();
    };
    // Periods 1 to 5 are in the audit; period 6 is not.
    EXPECT_EQ(Background(Periods, 1, 2), QStringLiteral("#CCFFFF"));
    // Period n sits in column n + 1, so column 2 is period 1 and column 7 is period 6.
    EXPECT_EQ(Background(Periods, 1, 7), QStringLiteral("#808080"));
    // The optimal power (20 hp) differs from the existing one (10 hp); the
    // flows agree.
    TCmpSectionGrid& Optimal = *Section.Grid(QStringLiteral("grdOptimal"));
    const int Footer = Optimal.rowCount() - 1;
    EXPECT_EQ(Background(Optimal, Footer, 1), QStringLiteral("#FFFF80"));
    EXPECT_EQ(Background(Optimal, Footer, 2), QStringLiteral("#99B4D1"));
    EXPECT_EQ(Shown(Optimal, Footer, 1), QStringLiteral("20"));
}

}  // namespace
