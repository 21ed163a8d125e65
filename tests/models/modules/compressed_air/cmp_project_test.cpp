/*
 * Checks the project around the measures: the part-load and pressure figures, saving and loading
 * as text, the records made from measures, error reports and aid costs. Loading goes through
 * Main.AddProject(), which builds a project from its stored lines; GetValues() gives those lines
 * back, and several tests compare the two directions. Tests on the fixture share its library and
 * project. Those written with a plain TEST set up the model classes and library themselves and
 * take them down at the end, after their main project is gone, because that state is global.
 */
#include "models/modules/compressed_air/cmp_project.h"

#include "framework/model/var_list.h"
#include "framework/template/mem_ini_file.h"
#include "models/modules/compressed_air/cmp_financial_aid.h"
#include "models/modules/compressed_air/cmp_test_support.h"

#include <limits>

namespace
{

using CmpProject = TCmpProjectTest;

TEST_F(CmpProject, SpecificPowerFollowsThePartLoadTable)
{
    struct TCase
    {
        double Percent;
        // Storage per unit of flow; -1 means that no storage is considered.
        double GalCfm;
        double Expected;
    };
    const TCase cases[] = {
        {55, -1, 22.886363636363637},
        {55.9, -1, 22.886363636363637},  // the fraction is dropped
        {10, -1, 33.25},
        {10, 0, 79.8},  // row 0 capped, row 1 not
        {50, 2.5, 27.6925},
        {80, 1.5, 22.20625},  // between rows
        {99, 3, 19.148737373737376},
        {99, 7, 19.148737373737376},  // row 3 from 3 gal/cfm up
        {0.5, -1, 33.25},
        {0.5, 2, 33.25},
        {-4, 1, 33.25},
        {100, -1, 19},
        {150, 2, 19},
        {std::numeric_limits<double>::quiet_NaN(), 2, 33.25},
    };
    for (const TCase& c : cases) {
        SCOPED_TRACE(testing::Message() << c.Percent << " % at " << c.GalCfm << " gal/cfm");
        EXPECT_NEAR(Project->SpecificPower(c.Percent, c.GalCfm), c.Expected, 1e-12);
    }
}

TEST_F(CmpProject, PressureCorrectionFromTheLibrary)
{
    EXPECT_DOUBLE_EQ(Project->NominalPressure(), 100);
    EXPECT_DOUBLE_EQ(Project->PressureAjustmentRatio(), 0.005);
    // The second argument gives the direction of the correction. At 110 psi, (110 - 100) x 0.005 =
    // 0.05 is added for -1 and taken off for 1; at the nominal 100 psi both give 1.
    EXPECT_DOUBLE_EQ(Project->AjustedPsi(100, -1), 1);
    EXPECT_DOUBLE_EQ(Project->AjustedPsi(100, 1), 1);
    EXPECT_DOUBLE_EQ(Project->AjustedPsi(110, -1), 1.05);
    EXPECT_DOUBLE_EQ(Project->AjustedPsi(110, 1), 0.95);
}

TEST_F(CmpProject, VersionIsFixedUnlessLocked)
{
    EXPECT_EQ(Project->VersionNumber(), "110");
    // A version set on the project shows only while the main project is locked. Unlocked, the
    // fixed 110 is returned, whatever was stored.
    Project->SetVersionNumber(QStringLiteral("104"));
    Main.SetLocked(true);
    EXPECT_EQ(Project->VersionNumber(), "104");
    Main.SetLocked(false);
}

TEST(CmpProjectInstall, TheInstalledModelIsMadeForCmpTexts)
{
    TUserFormatSettingsScope french{FrenchUserFormatSettings()};
    // This test does not use the fixture, so the installation under test is what provides the
    // model.
    InstallCompressedAirModel();
    PmeLibrary().InitLib(TestLibraryFile());
    {
        // The inner scope destroys the main project and the model object in it before the classes
        // are uninstalled and the library is cleared.
        TOrvPmeMainProject main;
        EXPECT_NE(dynamic_cast<TOrvCmpProject*>(main.AddProject(Lines("[PROJ]\nTYPE=CMP\n"))), nullptr);
    }
    UninstallCompressedAirModel();
    EXPECT_EQ(PmeModelClasses(TOrvPmeProjectType::pptCompression), nullptr);
    PmeLibrary().Clear();
}

TEST_F(CmpProject, ListingShowsTheModel)
{
    FillAudit();
    Project->Mes1()->SetSelected(true);
    Run();
    // The listing is plain "name=value" text; the audit's lines are nested and carry a leading
    // ">". Only a few lines are looked for, so new ones do not break the test.
    TOrvvarList listing;
    Project->Vlist(listing);
    const QString text = listing.Text();
    for (const char* line :
         {"NominalPressure=100.0000", "PressureAjustmentRatio=0.0050", ">NominalFlow=200.0000",
          "TotalHours=5000", "LongName=Audit d'air (AA)", "TagIni=MESU1", "NbActives=1"})
        EXPECT_TRUE(text.contains(QString::fromUtf8(line))) << line;
}

TEST_F(CmpProject, FactoryMakesTheModelAndItsAidForStoredTexts)
{
    TOrvPmeCustomProject* loaded = Main.AddProject(Lines("[PROJ]\nTYPE=CMP\nNAME=Usine\n"));
    // The dynamic cast checks the real type that the static casts in the other tests take for
    // granted.
    ASSERT_NE(dynamic_cast<TOrvCmpProject*>(loaded), nullptr);
    EXPECT_NE(dynamic_cast<TOrvcmpFinancialAid*>(loaded->FinancialAid()), nullptr);
    EXPECT_EQ(loaded->Name(), "Usine");
}

TEST_F(CmpProject, TextRestoresAndSavesUnchanged)
{
    FillAudit();
    // More digits than the text keeps: four decimals are saved, so the value comes back as
    // 12.3457. The texts still match, since saving the rounded value gives the same digits again.
    Project->AirAudit().FlowItems().GetItem(2)->SetAverageFlow(12.34567);
    TOrvcmpMeasure1* cmp0 = Project->Mes1();
    cmp0->SetSelected(true);
    cmp0->SetDischargePressure(105.5);
    cmp0->Equipments().AddItem(QStringLiteral("C1"), 0, 100, 400);
    cmp0->Equipments().AddItem(QStringLiteral("C2"), 0, 50, 200);
    cmp0->EquipmentsToKeep().AddItem(QStringLiteral("C2"), 0, 50, 200);
    cmp0->EquipmentNew().SetName(QStringLiteral("EFV"));
    cmp0->EquipmentNew().SetPhp(250);
    cmp0->EquipmentNew().SetFlow(1000);
    TOrvcmpMeasure3* cmp2 = Project->Mes3();
    cmp2->SetSelected(true);
    // CMP0 has to be selected by now: without a compressor measure this connection is not offered,
    // and CONN would not be saved as 2.
    cmp2->SetConnection(TOrvcmpEquipmentConnection::cecToProposedKomp);
    cmp2->SetNominalPowerKw(3.25);
    TOrvcmpMeasure2* cmp1 = Project->Mes2();
    // CMP1 is not selected. Its entries must survive saving all the same.
    cmp1->Periods().GetItem(0)->SetNumberOfMonths(12);
    cmp1->Periods().GetItem(0)->SetNumberOfShifts(2);
    Run();

    const TStringList text = Project->GetValues();
    TOrvMemIniFile written;
    written.SetStrings(text);
    EXPECT_EQ(written.ReadSections(),
              QStringList({"PROJ", "FINAID", "AA", "MESU1", "MESU2", "MESU3", "MESU4", "MESU5", "MESU6"}));
    // Audit periods are numbered from 1 in the keys, so index 2 becomes AF3; the working periods
    // of WP0S start at 0.
    EXPECT_EQ(written.ReadString("AA", "AF3", QString()), "12.3457");
    EXPECT_EQ(written.ReadString("AA", "NB", QString()), "10");
    EXPECT_EQ(written.ReadString("MESU1", "SEL", QString()), "Oui");
    EXPECT_EQ(written.ReadString("MESU1", "DP", QString()), "105.5000");
    EXPECT_EQ(written.ReadString("MESU1", "NBEQU", QString()), "2");
    EXPECT_EQ(written.ReadString("MESU1", "NAMEQN", QString()), "EFV");
    EXPECT_EQ(written.ReadString("MESU2", "WP0S", QString()), "2");
    // With CMP0 selected the dryer may go to the proposed compressor.
    EXPECT_EQ(written.ReadString("MESU3", "CONN", QString()), "2");
    EXPECT_EQ(written.ReadString("MESU3", "NPWR", QString()), "3.2500");

    TOrvPmeCustomProject* restored = Main.AddProject(text);
    ASSERT_NE(restored, nullptr);
    EXPECT_EQ(restored->GetValues().Text(), text.Text());
    auto* cmp = static_cast<TOrvCmpProject*>(restored);
    EXPECT_DOUBLE_EQ(cmp->AirAudit().FlowItems().GetItem(2)->AverageFlow(), 12.3457);
    EXPECT_EQ(cmp->Mes1()->EquipmentsToKeep().GetItem(0)->Name(), "C2");
    EXPECT_EQ(cmp->Mes2()->Periods().GetItem(0)->NumberOfShifts(), 2);
}

TEST_F(CmpProject, FreeTextsCannotAddKeys)
{
    // Written as they are, these names would select CMP0 and set the audit's pressure to 999 on
    // loading. The last part holds a real backslash followed by n, which must not come back as a
    // line break.
    TOrvcmpMeasure1* cmp0 = Project->Mes1();
    cmp0->EquipmentNew().SetName(QStringLiteral("EFV\nSEL=1\nC:\\nouveau"));
    cmp0->Equipments().AddItem(QStringLiteral("C1\n[AA]\nDP=999"), 0, 100, 400);
    const TStringList text = Project->GetValues();
    auto* restored = static_cast<TOrvCmpProject*>(Main.AddProject(text));
    EXPECT_FALSE(restored->Mes1()->Selected());
    EXPECT_DOUBLE_EQ(restored->AirAudit().DischargePressure(), 0);
    EXPECT_EQ(restored->Mes1()->EquipmentNew().Name(), "EFV\nSEL=1\nC:\\nouveau");
    EXPECT_EQ(restored->Mes1()->Equipments().GetItem(0)->Name(), "C1\n[AA]\nDP=999");
}

TEST_F(CmpProject, AnEmptiedItemBeforeFilledOnesLosesNothing)
{
    TOrvCmpEquipmentItems& existing = Project->Mes1()->Equipments();
    existing.AddItem(QStringLiteral("C1"), 0, 100, 400);
    existing.AddItem(QStringLiteral("C2"), 0, 50, 200);
    existing.AddItem(QStringLiteral("C3"), 0, 25, 100);
    // With name, hp and flow cleared and the capacity already 0, the item counts as empty. It is
    // left out of the text and the later ones move up, so no gap cuts the list short: 200 + 100 =
    // 300 cfm remain.
    existing.GetItem(0)->SetName(QString());
    existing.GetItem(0)->SetPhp(0);
    existing.GetItem(0)->SetFlow(0);
    auto* restored = static_cast<TOrvCmpProject*>(Main.AddProject(Project->GetValues()));
    const TOrvCmpEquipmentItems& read = restored->Mes1()->Equipments();
    ASSERT_EQ(read.Count(), 2);
    EXPECT_EQ(read.GetItem(0)->Name(), "C2");
    EXPECT_EQ(read.GetItem(1)->Name(), "C3");
    EXPECT_DOUBLE_EQ(read.TotalFlow(), 300);
}

TEST_F(CmpProject, StoredCountsBeyondTheListsAreBounded)
{
    auto* restored = static_cast<TOrvCmpProject*>(
        Main.AddProject(Lines("[PROJ]\nTYPE=CMP\n[AA]\nNF=200\nNB=12\nAF10=50\nRH10=100\nAF11=70\nRH11=100\n"
                              "[MESU1]\nNBEQU=-3\n[MESU6]\nNBEQK=99999999\n")));
    const TOrvcmpAirAudit& audit = restored->AirAudit();
    // The twelve stored periods are cut to ten. AF10 is still read, AF11 and its 100 h are not,
    // hence a total of 100 h and not 200.
    EXPECT_EQ(audit.NbPeriods(), 10);
    EXPECT_DOUBLE_EQ(audit.FlowItems().GetItem(9)->AverageFlow(), 50);
    EXPECT_EQ(audit.TotalHours(), 100);
    // A negative count gives an empty list, and a huge one stops at 1000 items, so a stored number
    // cannot demand unlimited memory.
    EXPECT_EQ(restored->Mes1()->Equipments().Count(), 0);
    EXPECT_EQ(restored->Mes6()->EquipmentsToKeep().Count(), 1000);
}

TEST_F(CmpProject, KeysThisVersionDoesNotKnowAreSavedAgain)
{
    const TStringList stored = Lines("[PROJ]\nTYPE=CMP\nID=ABCDEFGHIJ\n"
                                     "[AA]\nNF=200\nXNEW=abc\n"
                                     "[MESU1]\nNB=10\nXCS1=18\nNAMEQU7=ancien\n"
                                     "[LATER]\nK=v\n");
    TOrvPmeCustomProject* restored = Main.AddProject(stored);
    TOrvMemIniFile written;
    written.SetStrings(restored->GetValues());
    // Unknown keys and whole unknown sections are carried through loading and saving, so a text
    // with additional entries does not lose them here.
    EXPECT_EQ(written.ReadString("AA", "XNEW", QString()), "abc");
    EXPECT_EQ(written.ReadString("MESU1", "XCS1", QString()), "18");
    EXPECT_EQ(written.ReadString("LATER", "K", QString()), "v");
    // Items of the lists are rewritten whole; a stale one is not carried over.
    EXPECT_FALSE(written.ValueExists("MESU1", "NAMEQU7"));
}

TEST_F(CmpProject, SelectedValidMeasuresWithSavingsBecomeRecords)
{
    // CMP4 on its own: 2400 h (one shift all year) at 19 kW per 100 cfm; ten
    // 1/4" drains at 100 psi purging 6 s: 63 x 10 x 6 / 60 x 0.5 x 19 / 100 x 2400.
    // CMP3 is selected but has nothing entered: no record.
    auto* restored = static_cast<TOrvCmpProject*>(Main.AddProject(
        Lines("[PROJ]\nTYPE=CMP\n"
              "[MESU5]\nSEL=Oui\nNAMEQN=Purgeurs A\nWP0M=12\nWP0S=1\nAV0NB=10\nAV0OP=100\nAV0PT=6\nAV0VD=1\n"
              "[MESU4]\nSEL=1\nNAMEEQN=Sécheur\n")));
    // 63 cfm of ten drains over 6 s in 60 is 63, halved to 31.5; at 19 kW per 100 cfm that is
    // 5.985 kW, or 14364 kWh in 2400 h.
    restored->Execute();
    ASSERT_EQ(restored->EEEmeasures().Count(), 1);
    const TOrvPmeEEEmeasure* record = restored->EEEmeasures().GetItem(0);
    EXPECT_EQ(record->Name(), "Purgeurs sans perte d'air");
    EXPECT_EQ(record->HalvekCode(), "SCO0003");
    EXPECT_EQ(record->KwhSavings(), 14364);
    EXPECT_EQ(record->ReferenceConsumption(), 45600);
    // 45600 - 14364: the optimized figure follows from the reference and the saving.
    EXPECT_EQ(record->OptimizedConsumption(), 31236);
    EXPECT_EQ(record->ReferenceConsumption2(), 45600);
    EXPECT_DOUBLE_EQ(record->Costs(), 200);  // M5BASE item 1, once for the line
    EXPECT_EQ(record->Info().Equipment(), "Purgeur: Purgeurs A");
}

TEST_F(CmpProject, StorageRecordNamesTheKeptReservoirs)
{
    // On a 200 cfm compressor, one period of 100 cfm for 1000 h (50 % load):
    // 200 gal now (ratio 1: row 1, 30.4), 750 gal proposed (3.75, capped at 3:
    // row 3, 27.075).
    auto* restored = static_cast<TOrvCmpProject*>(
        Main.AddProject(Lines("[PROJ]\nTYPE=CMP\n"
                              "[MESU6]\nSEL=1\nCONN=3\nCFM=200\nPWR=10\nNB=1\nAF1=100\nRH1=1000\n"
                              "NBEQU=1\nNAMEQU1=R0\nCAPEQU1=200\n"
                              "NBEQK=2\nNAMEQK1=R1\nCAPEQK1=500\nNAMEQK2=R2\nCAPEQK2=250\n")));
    // The audit is empty in this text. It is not needed, because the measure brings its own
    // compressor flow and periods with this connection.
    restored->Execute();
    ASSERT_EQ(restored->EEEmeasures().Count(), 1) << restored->ListErrors().Text().toStdString();
    const TOrvPmeEEEmeasure* record = restored->EEEmeasures().GetItem(0);
    EXPECT_EQ(record->ReferenceConsumption(), 30400);
    // 27.075 / 100 x 100 cfm x 1000 h. The kept capacities are added first, 500 + 250 = 750 gal,
    // and the ratio of 3.75 counts as 3.
    EXPECT_EQ(record->OptimizedConsumption(), 27075);
    EXPECT_EQ(record->KwhSavings(), 3325);
    EXPECT_DOUBLE_EQ(record->Costs(), 6750);  // 1 $ x 750 gal + 6000
    EXPECT_EQ(record->Info().Equipment(), "Réservoir: R1; R2");
}

TEST_F(CmpProject, ErrorLinesAndTreeNameTheirOwners)
{
    Project->AirAudit().SetNominalFlow(200);
    Project->Mes1()->SetSelected(true);  // needs the audit, which has no pressure
    // With the pressure entered, CMP0 is left with the audit and the unnamed compressor as its
    // errors.
    Project->Mes1()->SetDischargePressure(100);
    Run();
    EXPECT_FALSE(Project->IsValid());
    // Audit: 30003 (its later checks stop there); CMP0: 30099 and its unnamed new compressor.
    ASSERT_EQ(Project->NbErrors(), 3);
    const TStringList& lines = Project->ListErrors();
    ASSERT_EQ(lines.Count(), 3);
    // The lines start with the owner's name, audit first and then the measures. No hint is defined
    // for these numbers, so the text says that the message was not found.
    EXPECT_EQ(lines[0], "Audit d'air : Message d'erreur #30003 non trouvé !");
    EXPECT_EQ(lines[1], "Texte 11 no 1 : Compresseur EFV > 200 hp : Message d'erreur #30099 non trouvé !");
    EXPECT_EQ(lines[2], "Texte 11 no 1 : Compresseur EFV > 200 hp : Nouveau compresseur");

    TOrvPmeMemoryErrorTree tree;
    // The root has to be there first; the errors are hung below it.
    tree.AddChild(IOrvPmeErrorTree::NoNode, QStringLiteral("Erreurs"), nullptr);
    EXPECT_EQ(Project->GetErrorsObjects(tree, 0), 3);
    const auto nodes = tree.Nodes();
    // Root, project, audit with one message, and CMP0 with two: 1 + 1 + 2 + 3 = 7. Message numbers
    // start again at 1 under each owner, and owner nodes carry a pointer to the object concerned.
    ASSERT_EQ(nodes.size(), 7);
    EXPECT_TRUE(nodes[1].Caption.endsWith(QStringLiteral("  ( 3 erreurs )")));
    EXPECT_EQ(nodes[2].Caption, "Audit d'air  ( 1 erreur )");
    EXPECT_EQ(nodes[2].Project, &Project->AirAudit());
    EXPECT_EQ(nodes[3].Caption, "1: Message d'erreur #30003 non trouvé !");
    EXPECT_EQ(nodes[4].Caption, "Texte 11 no 1 : Compresseur EFV > 200 hp  ( 2 erreurs )");
    EXPECT_EQ(nodes[4].Project, Project->Mes1());
    EXPECT_EQ(nodes[6].Caption, "2: Nouveau compresseur");

    TOrvPmeMemoryErrorTree listOnly;
    listOnly.AddChild(IOrvPmeErrorTree::NoNode, QStringLiteral("Erreurs"), nullptr);
    // With 1 as the second argument a single node is added and the messages stay out of the tree,
    // but the number returned is still that of the errors.
    EXPECT_EQ(Project->GetErrorsObjects(listOnly, 1), 3);
    EXPECT_EQ(listOnly.Nodes().size(), 2);
}

TEST_F(CmpProject, AidCostsAreTheSelectedMeasuresCosts)
{
    Project->Mes3()->SetSelected(true);  // M3BASE 3000, no dryer flow
    Project->Mes5()->SetSelected(true);  // a line of 1/4" drains: M5BASE item 1, 200
    // The price is per line and depends on the diameter, not on the number of drains: four cost
    // the same 200 as the ten of an earlier test.
    Project->Mes5()->Valves().GetItem(0)->SetNumberOf(4);
    Project->Mes5()->Valves().GetItem(0)->SetDiameter(TOrvcmpAirValveDiameter::avd1_4);
    // Not selected: its 6000 do not count.
    EXPECT_DOUBLE_EQ(Project->FinancialAid()->GetCostsByType(0), 3200);
    EXPECT_DOUBLE_EQ(Project->FinancialAid()->GetCostsByType(1), 0);
    EXPECT_DOUBLE_EQ(Project->FinancialAid()->Costs(), 3200);
}

TEST_F(CmpProject, LockedProjectKeepsItsStoredCosts)
{
    Project->Mes3()->SetSelected(true);
    Project->FinancialAid()->SetCostsByType(0, 777);  // as a stored text leaves it
    Main.SetLocked(true);
    // Locked, the stored 777 stands. Once unlocked, the same call ignores it and works out 3000
    // from the measures again.
    EXPECT_DOUBLE_EQ(Project->FinancialAid()->GetCostsByType(0), 777);
    Main.SetLocked(false);
    EXPECT_DOUBLE_EQ(Project->FinancialAid()->GetCostsByType(0), 3000);
}

TEST(CmpProjectLibrary, MissingValuesAreConfigurationErrorsAndStopTheFigures)
{
    TUserFormatSettingsScope french{FrenchUserFormatSettings()};
    CmpLibrary();
    // AJSTP is negative, M5BASE has its elements 0 and 1 but no element 2, and M6BASE is absent.
    // PNOM is correct and must not be reported.
    PmeLibrary().InitLibText(
        QStringLiteral("{==MAIN.varlib==}\n[==V.FINAID==]\nAFKWH=0.1\nAFRAT=50\n"
                       "AFMIN=0\nAFMAX=0\nKWHMIN=0\n"
                       "{==CMP.varlib==}\n[==V.PROJ==]\nPNOM=100\nAJSTP=-1\nM5BASE=1|2\n"));
    const QString errors = PmeLibrary().ConfigurationErrors().join(u'\n');
    EXPECT_TRUE(
        errors.contains(QStringLiteral("Bibliothèque des modules, partie air comprimé, section « V.PROJ » : "
                                       "la valeur « AJSTP » (élément 0) est absente ou négative.")));
    EXPECT_TRUE(errors.contains(QStringLiteral("« M5BASE » (élément 2)")));
    EXPECT_TRUE(errors.contains(QStringLiteral("« M6BASE » (élément 0)")));
    EXPECT_FALSE(errors.contains(QStringLiteral("« PNOM »")));
    EXPECT_FALSE(errors.contains(QStringLiteral("« M5BASE » (élément 1)")));
    {
        // The model classes are registered for this block; the main project is declared after them
        // and is therefore destroyed first.
        TOrvPmeModelClassesScope classes{TOrvPmeProjectType::pptCompression, CmpModelClasses()};
        TOrvPmeMainProject main;
        auto* project = static_cast<TOrvCmpProject*>(main.AddProject(
            Lines("[PROJ]\nTYPE=CMP\n[MESU5]\nSEL=1\nRCON=50000\nOCON=20000\nNAMEQN=P\nWP0M=12\nWP0S=1\n")));
        // The drain measure is selected and comes with stored figures, but an incomplete library
        // stops the calculation: no record is made, and the library error becomes the project's
        // first error.
        EXPECT_EQ(project->EEEmeasures().Count(), 0);
        EXPECT_FALSE(project->IsValid());
        EXPECT_TRUE(project->ListErrors()[0].contains(QStringLiteral("« AJSTP »")));
    }
    // The library is shared by the whole test program, so the part reader and the faulty values
    // are removed before another test runs.
    PmeLibrary().SetPartReader(TOrvPmeProjectType::pptCompression, nullptr);
    PmeLibrary().Clear();
}

}  // namespace
