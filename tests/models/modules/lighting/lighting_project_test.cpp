/*
 * Checks the lighting project from end to end: zones and the scenario their lists lead to, lumens
 * limits, measures, stored text, and the results derived from them. Zones answer most questions
 * directly after a change, while Execute on the project builds the savings records, the bill of
 * materials and the error lines from its zones. The text of a project includes those results, so
 * Execute comes before GetValues where a round trip is compared. Some fixtures reload the library
 * with a changed database before a project is made.
 */
#include "models/modules/lighting/lighting_project.h"

#include "models/modules/base/module_test_support.h"
#include "models/modules/base/placeholder_project.h"
#include "models/modules/lighting/lighting_financial_aid.h"
#include "models/modules/lighting/lighting_test_support.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrveclListType;
using enum TOrveclOptimizationMeasureType;

class LightingProjectTest : public TLightingModelTest
{
protected:
    TOrvEclZone* InteriorZone(TOrvEclProject& project) { return LightingInteriorZone(project); }

    // A zone of that kind whose lists lead to a single scenario.
    TOrvEclZone* ZoneOfKind(TOrvEclProject& project, TOrveclZoneType Kind, bool IsNew = false)
    {
        // The kind and the new-construction flag are set before UpdateList, because the lists
        // depend on them and a change of kind leaves them unfilled. UpdateList then settles the
        // scenario. The lines get no lamps here, so a caller that needs a complete zone must add
        // them.
        TOrvEclZone* zone = project.NewZone();
        zone->SetTypeOf(Kind);
        zone->SetIsNew(IsNew);
        zone->SetArea(500);
        zone->Periods().GetItem(0)->SetNumberOfMonths(12);
        zone->Periods().GetItem(0)->SetNumberOfShifts(2);
        zone->UpdateList();
        return zone;
    }
};

TEST_F(LightingProjectTest, NewZonesAreNumberedPastTheNamesTaken)
{
    TOrvEclProject& project = NewLightingProject();
    EXPECT_EQ(project.InstallationHourlyRate(), 50);
    // The number in a new name goes past the highest one taken, whatever its case. The second zone
    // is renamed to ZONE NO 3, so the third zone becomes no 4 although it is third in the list.
    EXPECT_EQ(project.NewZone()->Name(), "Zone no 1");
    project.NewZone()->SetName(QStringLiteral("ZONE NO 3"));
    EXPECT_EQ(project.NewZone()->Name(), "Zone no 4");
    // The tag follows the position, counted from 0, and not the name: the zone called no 4 has the
    // tag ZONE2.
    EXPECT_EQ(project.Zones().GetItem(2)->Tag(), "ZONE2");
    EXPECT_NE(project.Zones().GetItem(0)->XmlID(), project.Zones().GetItem(1)->XmlID());
    EXPECT_EQ(project.GetVersionNumber(), "110");
}

TEST_F(LightingProjectTest, LuminairesFoundByNameAndByTypeAndCategory)
{
    const TOrvEclProject& project = NewLightingProject();
    EXPECT_EQ(project.GetLuminaireName(20), "Type deux 4 pi");
    EXPECT_EQ(project.GetLuminaireAbrev(30), "T2 100W");
    // An unknown ID gives an empty name, and a failed search gives the ID 0. The search by name is
    // case-sensitive, unlike the numbering of zones.
    EXPECT_EQ(project.GetLuminaireName(99), "");
    EXPECT_EQ(project.FindLuminaireIdByName(QStringLiteral("Type deux 4 pi")), 20);
    EXPECT_EQ(project.FindLuminaireIdByName(QStringLiteral("type deux 4 pi")), 0);
    EXPECT_EQ(project.FindLuminaireIdByTypCatID(2, 2), 30);
    EXPECT_EQ(project.FindLuminaireIdByTypCatID(1, 2), 0);
}

TEST_F(LightingProjectTest, ANewZoneIsIncomplete)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = project.NewZone();
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsIncomplete);
    EXPECT_FALSE(zone->IsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    // Number 20001 marks an incomplete zone; a lumens error has 20000.
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 20001);
    // The name follows a label that reads the same as long as the zone keeps its default name.
    EXPECT_EQ(zone->LongName(), "Zone no 1 : Zone no 1");
    EXPECT_FALSE(project.GetIsValid());
}

TEST_F(LightingProjectTest, AnInteriorZoneChosenThroughItsLists)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    // Three actions are open to an interior zone, and the first leads to scenario 100. The other
    // tests rely on this default when they use InteriorZone without choosing an action.
    EXPECT_EQ(zone->ScenarioList().GetListCount(ecliAction), 3);
    EXPECT_EQ(zone->ScenarioID(), 100);
    EXPECT_EQ(zone->Action(), TOrveclActionType::ecatReplace1for1);
    EXPECT_EQ(zone->LumiBefore().DBlumID(), 10);
    EXPECT_EQ(zone->LumiAfter().Name(), "Type deux 4 pi");
    EXPECT_EQ(zone->HalvekCode(), "AAA0007");
    EXPECT_EQ(zone->SystemTag(), "T1 4pi <1/1> T2 4pi");
    EXPECT_EQ(zone->ActionAbrev(), "Rempl. 1/1");
    // One shift over 12 months gives 2600 hours, the base of the consumption figures below: 20
    // lamps of 40 W use 2080 kWh before, 20 of 30 W use 1560 after.
    EXPECT_EQ(zone->Periods().GetTotalHours(), 2600);
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsValid);
    EXPECT_TRUE(zone->IsValid());
    EXPECT_EQ(zone->ErrorsList().Count(), 0);
    // Built from the line itself: 20 lamps at 2 a luminaire make the 10 luminaires shown.
    EXPECT_EQ(zone->ExistingInstallation(), "L7 : 10 L1 (20 L14) « Type un 4 pi »");
    EXPECT_EQ(zone->LumiAfter().LampsLabel(), "L13 L14");
    // The first category "4 pi" holds "pi".
    EXPECT_EQ(zone->LumiAfter().CategoryLabel(), "L3");
    project.Execute();
    EXPECT_TRUE(project.GetIsValid());
}

TEST_F(LightingProjectTest, ExteriorAndExitSignZones)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* exterior = ZoneOfKind(project, TOrveclZoneType::ecztExterior);
    EXPECT_EQ(exterior->ScenarioID(), 300);
    // The hours of an exterior zone do not follow the two shifts that ZoneOfKind sets; an interior
    // zone with the same shifts has 4680.
    EXPECT_EQ(exterior->Periods().GetTotalHours(), 4200);
    EXPECT_TRUE(exterior->InputPages().FindByType(TOrveclInputpageType::ecipIDentification)->IsValid());
    EXPECT_EQ(exterior->HalvekNode(), nullptr);  // a regulation has no replacement code

    TOrvEclZone* signs = ZoneOfKind(project, TOrveclZoneType::ecztExitSigns);
    EXPECT_EQ(signs->ScenarioID(), 400);
    // Exit signs burn all year: 24 hours × 365 days, whatever the shifts.
    EXPECT_EQ(signs->Periods().GetTotalHours(), 8760);
    EXPECT_EQ(signs->HalvekCode(), "AAA0004");
    // No measures can be entered for exit signs, so their page is hidden.
    EXPECT_FALSE(signs->InputPages().FindByType(TOrveclInputpageType::ecipMeasures)->Visible());
    EXPECT_EQ(signs->KwhList().at(3), "");
    EXPECT_EQ(signs->KwhList().at(2), "S");
    // Exit signs need lamps only; the new line repeats the existing one.
    signs->LumiBefore().SetNumberOfLamps(12);
    // The line is complete without an installation height or a number of lamps per luminaire, and
    // the height stays 0 on the new line too.
    EXPECT_TRUE(signs->LumiBefore().IsValid());
    EXPECT_EQ(signs->LumiAfter().NumberOfLamps(), 12);
    EXPECT_EQ(signs->LumiAfter().InstallationHeight(), 0);
}

TEST_F(LightingProjectTest, NewConstructionSearchesItsCodeByTheNewLuminaire)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = ZoneOfKind(project, TOrveclZoneType::ecztInterior, true);
    // New construction leads straight to scenario 200, which InteriorZone reaches by choosing the
    // second action.
    EXPECT_EQ(zone->ScenarioID(), 200);
    EXPECT_EQ(zone->ActionName(), "Installation de luminaires");
    EXPECT_EQ(zone->HalvekCode(), "AAA0005");
    // There is no existing line to enter. The page is hidden but must count as valid, or the zone
    // could not become complete.
    EXPECT_FALSE(zone->InputPages().FindByType(TOrveclInputpageType::ecipLumiBefore)->Visible());
    EXPECT_TRUE(zone->InputPages().FindByType(TOrveclInputpageType::ecipLumiBefore)->IsValid());
    EXPECT_FALSE(zone->LumiBefore().Enabled());
    EXPECT_EQ(zone->TypeOfZoneAbrev(), "I.NB");
    EXPECT_EQ(zone->TypeOfZoneName(), "Intérieure (L18)");

    // An exterior kind reads as not new, keeps the stored flag and refills its lists.
    zone->SetTypeOf(TOrveclZoneType::ecztExterior);
    // IsNew() is the stored flag filtered by the kind, so the flag survives a change to exterior
    // and StoredIsNew() still shows it.
    EXPECT_FALSE(zone->IsNew());
    EXPECT_TRUE(zone->StoredIsNew());
    EXPECT_FALSE(zone->ScenarioList().ListsFilled());
}

class LightingHighPerformanceTest : public LightingProjectTest
{
protected:
    LightingHighPerformanceTest()
    {
        // The base constructors have run by now, so this load replaces their database, before the
        // test makes its project.
        PmeLibrary().InitLibText(TestLightingLibraryText(
            TestLightingDatabaseWith(QStringLiteral("<Abrev>T2</Abrev>"), QStringLiteral("<Abrev>T8HP</Abrev>"))));
    }
};

TEST_F(LightingHighPerformanceTest, NewConstructionWithHighPerformanceTubesTakesItsOwnCode)
{
    TOrvEclProject& project = NewLightingProject();
    // The changed abbreviation is the one difference from the test before: T8HP takes the zone
    // from code AAA0005 to AAA0006.
    EXPECT_EQ(ZoneOfKind(project, TOrveclZoneType::ecztInterior, true)->HalvekCode(), "AAA0006");
}

TEST_F(LightingProjectTest, LampsPerLuminaireFollowTheLamps)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclLuminaire& line = InteriorZone(project)->LumiAfter();
    line.SetNumberOfLamps(24);
    // The divisors of the number of lamps, up to 12: 24 divides itself but is too large to be
    // offered.
    EXPECT_EQ(line.NbOfLPLlist(), (std::vector<int>{1, 2, 3, 4, 6, 8, 12}));
    line.SetNumberOfLamps(10);
    line.SetNumberOfLampsPerLuminaire(3);
    // 3 does not divide 10, so the count falls back to 1 and the 10 lamps make 10 luminaires.
    EXPECT_EQ(line.NumberOfLampsPerLuminaire(), 1);
    EXPECT_EQ(line.NumberOfLuminaires(), 10);
    line.SetNumberOfLamps(0);
    // Without lamps there is nothing to divide, so the list offers 12 choices, while the count per
    // luminaire and the number of luminaires read 0 instead of dividing by zero.
    EXPECT_EQ(line.NbOfLPLlistCount(), 12);
    EXPECT_EQ(line.NumberOfLampsPerLuminaire(), 0);
    EXPECT_EQ(line.NumberOfLuminaires(), 0);
    EXPECT_FALSE(line.IsValid());
}

TEST_F(LightingProjectTest, ARegulationRepeatsTheExistingLine)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = ZoneOfKind(project, TOrveclZoneType::ecztExterior);
    ASSERT_TRUE(zone->IsRegulation());
    zone->LumiBefore().SetNumberOfLamps(20);
    zone->LumiBefore().SetNumberOfLampsPerLuminaire(4);
    zone->LumiBefore().SetInstallationHeight(25);
    // These two values must not show: in a regulation the luminaires stay in place, so the new
    // line reads its figures from the existing one, here 20 lamps at a height of 25.
    zone->LumiAfter().SetNumberOfLamps(5);
    zone->LumiAfter().SetInstallationHeight(8);
    EXPECT_FALSE(zone->LumiAfter().IsEditable());
    EXPECT_EQ(zone->LumiAfter().NumberOfLamps(), 20);
    EXPECT_EQ(zone->LumiAfter().NumberOfLampsPerLuminaire(), 4);
    EXPECT_EQ(zone->LumiAfter().InstallationHeight(), 25);
    EXPECT_FALSE(zone->LumiAfter().UtilisationFactorEnabled());
}

TEST_F(LightingProjectTest, OccupancyDetectionAndTwoLevelLightingExcludeEachOther)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    TOrvEclOptimizationMeasures& measures = zone->Measures();
    TOrvEclOptimizationMeasure* twoLevels = measures.FindByType(ecom2N);
    TOrvEclOptimizationMeasure* detectors = measures.FindByType(ecomDP);
    EXPECT_EQ(detectors->Tag(), "DP");
    EXPECT_EQ(detectors->TagIni(), "OMDP");
    // Both are switched on, and the first one keeps the second from reading as selected. The
    // choice of detectors is stored all the same: it takes effect below as soon as two-level
    // lighting goes off, without being set again.
    twoLevels->SetSelected(true);
    detectors->SetSelected(true);
    EXPECT_TRUE(twoLevels->Selected());
    EXPECT_FALSE(detectors->Selected());
    twoLevels->SetSelected(false);
    EXPECT_TRUE(detectors->Selected());
    EXPECT_FALSE(twoLevels->Enabled());

    // Neither the scenario nor the database allows CC in an interior zone
    // that is not new construction.
    TOrvEclOptimizationMeasure* central = measures.FindByType(ecomCC);
    // A selection that is not allowed reads as off, and the factor 1 leaves the consumption as it
    // is.
    central->SetSelected(true);
    EXPECT_FALSE(central->Selected());
    EXPECT_DOUBLE_EQ(central->EconFactor(), 1);

    // A percentage above 100 is cut to 100.
    detectors->SetPourcentage(150);
    EXPECT_DOUBLE_EQ(detectors->Pourcentage(), 100);
    detectors->SetPourcentage(40);
    detectors->SetNumberOf(5);
    // The limit of 4 matches 40 % of the 10 luminaires. Going past it with 5 raises the flag but
    // does not make the measure invalid, so callers must look at NumberOfMaxError() separately.
    EXPECT_EQ(detectors->NumberOfMax(), 4);
    EXPECT_TRUE(detectors->NumberOfMaxError());
    EXPECT_TRUE(detectors->IsValid());
    EXPECT_DOUBLE_EQ(detectors->EconFactor(), 0.2);

    TOrvEclOptimizationMeasure* height = measures.FindByType(ecomDH);
    height->SetSelected(true);
    // The height reduction needs an entry of its table, so it is invalid until the index is set.
    // Entry 1 stands for 4 %, hence the factor 1 / 0.96.
    EXPECT_FALSE(height->IsValid());
    height->SetIndexList(1);
    EXPECT_NEAR(height->EconFactor(), 1 / 0.96, 1e-12);
    EXPECT_EQ(height->IndexValue(), "3 pi");
    // The tags come in the order of the measures, not of their selection, and a space follows the
    // last one as well.
    EXPECT_EQ(measures.Tags(), "DP DH ");
}

TEST_F(LightingProjectTest, LumensLimitsWithoutScenarioTakeTheDefaults)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = project.NewZone();
    // Without a scenario the limits are 0.9 and 1.15 times the existing lumens, and HasScenRatio()
    // tells that they are defaults.
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMin)->Ratio(), 0.9);
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->Ratio(), 1.15);
    EXPECT_FALSE(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->HasScenRatio());
    EXPECT_DOUBLE_EQ(zone->LumensHighLimitRatio(), 1);
    EXPECT_DOUBLE_EQ(zone->EconFactor(), 0);
}

TEST_F(LightingProjectTest, TheStoredTextRestoresAndSavesUnchanged)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    // The name holds a line break followed by what looks like another NAME entry. Written raw it
    // would split into two lines and replace the name when read back.
    zone->SetName(QStringLiteral("Atelier\nNAME=piège"));
    zone->Measures().FindByType(ecomDH)->SetSelected(true);
    zone->Measures().FindByType(ecomDH)->SetIndexList(2);
    zone->Measures().FindByType(ecom2N)->SetSelected(true);
    zone->Measures().FindByType(ecom2N)->SetPourcentage(50);
    zone->Measures().FindByType(ecom2N)->SetNumberOf(3);
    zone->Execute();
    ZoneOfKind(project, TOrveclZoneType::ecztExitSigns)->Execute();
    // The text holds the figures and the bill of materials of the last
    // Execute, which the restored project computes again.
    project.Execute();
    const TStringList text = project.GetValues();

    TOrvEclProject& restored =
        dynamic_cast<TOrvEclProject&>(*Main.NewProject(TOrvPmeProjectType::pptEclairage, text));
    // Comparing the whole text catches a lost or altered entry that the single checks below do not
    // name.
    EXPECT_EQ(restored.GetValues().Lines(), text.Lines());
    ASSERT_EQ(restored.Zones().Count(), 2);
    const TOrvEclZone* first = restored.Zones().GetItem(0);
    EXPECT_EQ(first->Name(), QStringLiteral("Atelier\nNAME=piège")) << first->Name().toUtf8().toHex().toStdString();
    EXPECT_EQ(first->ScenarioID(), 100);
    EXPECT_EQ(first->LumiAfter().NumberOfLamps(), 20);
    EXPECT_EQ(first->Measures().FindByType(ecomDH)->IndexList(), 2);
    EXPECT_DOUBLE_EQ(first->Measures().FindByType(ecom2N)->Pourcentage(), 50);
    // The exit-sign zone has no lamps and is incomplete, so the one entry comes from the interior
    // zone.
    ASSERT_EQ(restored.BillOfMaterial().Count(), 1);
    EXPECT_EQ(restored.BillOfMaterial().GetItem(0)->IDluminaire(), 20);
    EXPECT_EQ(restored.BillOfMaterial().GetItem(0)->NumberOfLamps(), 20);
    EXPECT_TRUE(restored.LoadWarnings().isEmpty());
    // A stored line without lamps is one of exit signs.
    EXPECT_TRUE(restored.NewMaterial(QStringLiteral("2,\"Type deux 4 pi\",12,,"))->IsExitSigns());
    // The records name the zone on one line.
    ASSERT_GT(restored.EEEmeasures().Count(), 0);
    EXPECT_EQ(restored.EEEmeasures().GetItem(0)->Info().Equipment(), "Atelier NAME=piège");
}

TEST_F(LightingProjectTest, StoredValuesOutsideTheirTablesAreBroughtBack)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    zone->Measures().FindByType(ecomDH)->SetSelected(true);
    zone->Execute();
    QStringList lines = project.GetValues().Lines();
    for (QString& line : lines) {
        // The stored lines are edited by key, so the test covers the reading of values that the
        // setters may refuse or that someone typed into the text.
        if (line.startsWith(QLatin1String("LUM1CUI=")))
            line = QStringLiteral("LUM1CUI=20");
        if (line.startsWith(QLatin1String("OMDHIL=")))
            line = QStringLiteral("OMDHIL=9");
        if (line.startsWith(QLatin1String("TYPE=")))
            line = QStringLiteral("TYPE=intérieure");
        if (line.startsWith(QLatin1String("WP0S=")))
            line = QStringLiteral("WP0S=9");
    }
    // The BENC lines go altogether. Two warnings are expected in the end and neither is about
    // them, so their absence passes without one.
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("BENC=")); });
    TStringList text;
    for (const QString& line : lines)
        text.Add(line);
    TOrvEclProject& restored =
        dynamic_cast<TOrvEclProject&>(*Main.NewProject(TOrvPmeProjectType::pptEclairage, text));
    const TOrvEclZone* first = restored.Zones().GetItem(0);
    EXPECT_EQ(first->TypeOf(), TOrveclZoneType::ecztInterior);
    // An index past the table is brought to the last entry here, whereas the index of the height
    // reduction falls back to -1, no choice.
    EXPECT_EQ(first->LumiAfter().UtilisationFactorIndex(), EclUtilisationFactorCount - 1);
    EXPECT_EQ(first->Measures().FindByType(ecomDH)->IndexList(), -1);
    // Nine shifts read as none, which leaves the zone without hours and makes it incomplete.
    EXPECT_EQ(first->Periods().GetItem(0)->NumberOfShifts(), 0);
    EXPECT_EQ(first->Status(), TOrveclZoneStatusType::eczsIncomplete);
    // The warnings come in the order of reading: the shifts first, then the index 20. The index 9
    // of the height reduction is dropped without a warning.
    ASSERT_EQ(restored.LoadWarnings().size(), 2) << restored.LoadWarnings().join(u'\n').toStdString();
    EXPECT_TRUE(restored.LoadWarnings().at(0).contains("9 quarts"))
        << restored.LoadWarnings().at(0).toStdString();
    EXPECT_TRUE(restored.LoadWarnings().at(1).contains("20")) << restored.LoadWarnings().at(1).toStdString();
}

TEST_F(LightingProjectTest, ALumensErrorIsAnErrorUntilJustified)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    zone->UpdateList(ecliAction, 1);  // scenario 200: rearrangement to 100 W luminaires
    ASSERT_EQ(zone->ScenarioID(), 200);
    zone->LumiAfter().SetNumberOfLamps(20);
    zone->LumiAfter().SetNumberOfLampsPerLuminaire(2);
    zone->LumiAfter().SetInstallationHeight(10);
    // 20 lamps of 100 W x 5000 give far more than 1.15 times the existing 20 x 40 x 2000.
    EXPECT_TRUE(zone->LumensCheckError());
    // The new lumens are 10 000 000 against an upper limit of 1 840 000, which is 1.15 × 1 600
    // 000.
    EXPECT_TRUE(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->IsError());
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsError);
    EXPECT_FALSE(zone->IsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 20000);
    // The page for the justification shows up with the error it is meant to explain.
    EXPECT_TRUE(zone->InputPages().FindByType(TOrveclInputpageType::ecipJustification)->Visible());

    // Justifying does not correct the lumens; it changes the status from error to justified, and
    // the zone then counts as valid.
    zone->SetJustified(true);
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsJustified);
    EXPECT_TRUE(zone->IsValid());
    EXPECT_EQ(zone->StatusAbrev(), "Justifié");

    // 4 single-lamp luminaires: 2 000 000 lumens, of which 3 luminaires stay
    // within the upper limit of 1 840 000.
    zone->LumiAfter().SetNumberOfLamps(4);
    zone->LumiAfter().SetNumberOfLampsPerLuminaire(1);
    // A luminaire gives 500 000 lumens, and 1 840 000 / 500 000 is 3.68, cut to 3. The ratio is
    // those 3 over the 4 installed, 0.75.
    EXPECT_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->NumberOfLuminaires(), 3);
    EXPECT_DOUBLE_EQ(zone->LumensHighLimitRatio(), 0.75);
    // 3 lamps: 1 500 000, within 1 440 000 .. 1 840 000; the stored justification no longer reads.
    zone->LumiAfter().SetNumberOfLamps(3);
    // The flag set above is masked as soon as there is no error, so Justified() must be read as
    // justified and needed, not as the stored choice.
    EXPECT_FALSE(zone->HaveError());
    EXPECT_FALSE(zone->Justified());
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsValid);
}

TEST_F(LightingProjectTest, OneForOneWithinTheScenarioLimits)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    // 10 luminaires on both lines, 1 500 000 new lumens against 1 600 000:
    // within 0.8 and 1.2 times.
    EXPECT_TRUE(zone->IsOneForOneReplacement());
    // The lamps go from 2080 to 1560 kWh, and the drop of 520 is a quarter of 2080. The
    // one-for-one savings are this factor applied to the new consumption: 0.25 × 1560 = 390.
    EXPECT_DOUBLE_EQ(zone->EconFactor(), 0.25);
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->Value(), 1600000 * 1.2);
    // 24 lamps at 2 a luminaire make 12 luminaires against 10. Their 1 800 000 lumens would still
    // be under the limit of 1 920 000, so it is the count that ends the one-for-one state and
    // brings the other factor, 0.2.
    zone->LumiAfter().SetNumberOfLamps(24);
    EXPECT_FALSE(zone->IsOneForOneReplacement());
    EXPECT_DOUBLE_EQ(zone->EconFactor(), 0.2);
    EXPECT_DOUBLE_EQ(zone->Periods().CorrectionFactor(), 1.0);
}

class LightingWithoutUpperRatioTest : public LightingProjectTest
{
protected:
    LightingWithoutUpperRatioTest()
    {
        // Takes the scenario's upper ratio out of the database and leaves the rest as it was.
        PmeLibrary().InitLibText(TestLightingLibraryText(
            TestLightingDatabaseWith(QStringLiteral("<LmMax>1.2</LmMax>"), QString())));
    }
};

TEST_F(LightingWithoutUpperRatioTest, NoUpperRatioIsNoOneForOne)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    // The 1 500 000 new lumens would pass the default limit of 1.15 as well, but the one-for-one
    // test wants a ratio from the scenario and does not accept the default.
    EXPECT_FALSE(zone->IsOneForOneReplacement());
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->Ratio(), 1.15);
}

TEST_F(LightingProjectTest, CorrectionFactorIsTheShareOfOneShiftHours)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = ZoneOfKind(project, TOrveclZoneType::ecztInterior);
    EXPECT_EQ(zone->Periods().GetTotalHours(), 4680);
    // Two shifts give 4680 hours, so the factor is 2600 / 4680, about 0.556; with one shift it is
    // 1.
    EXPECT_DOUBLE_EQ(zone->Periods().CorrectionFactor(), 12 * (2600.0 / 12) / 4680);
    zone->SetTypeOf(TOrveclZoneType::ecztUndefined);
    // A zone of undefined kind gives 0 rather than a division by zero hours.
    EXPECT_DOUBLE_EQ(zone->Periods().CorrectionFactor(), 0);
}

TEST_F(LightingProjectTest, ListingsOfALuminaireAndOfTheMeasures)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    zone->Measures().FindByType(ecomDH)->SetSelected(true);
    TOrvvarList listing;
    zone->LumiAfter().Vlist(listing);
    zone->Measures().Vlist(listing);
    const QStringList lines = listing.Lines();
    // The lines are compared by their ending, since a listing may put indentation or a prefix
    // before the entry. The whole listing is printed on failure.
    for (const char* expected :
         {"DBxmlID=20", "> NumberOfLamps=20", "NbOfLPLlist=1, 2, 4, 5, 10", "InstallationHeight=10.0000",
          "TypeOf=Luminaire de remplacement", "Tags=DH"}) {
        bool found = false;
        for (const QString& line : lines)
            found = found || line.trimmed().endsWith(QString::fromUtf8(expected));
        EXPECT_TRUE(found) << expected << "\n" << lines.join(u'\n').toStdString();
    }
}

// Selects a measure of the zone with these inputs.
TOrvEclOptimizationMeasure& SelectMeasure(TOrvEclZone* zone, TOrveclOptimizationMeasureType Kind,
                                          double Pourcentage, int NumberOf)
{
    TOrvEclOptimizationMeasure& measure = *zone->Measures().FindByType(Kind);
    measure.SetPourcentage(Pourcentage);
    measure.SetNumberOf(NumberOf);
    measure.SetSelected(true);
    EXPECT_TRUE(measure.Selected());
    // Brings the zone up to date with the measure, so that a test can read its savings even before
    // it runs Execute on the project.
    zone->Execute();
    return measure;
}

TEST_F(LightingProjectTest, ZonesOfOneCodeMergeIntoOneRecord)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    InteriorZone(project);
    project.Execute();
    ASSERT_EQ(project.EEEmeasures().Count(), 1);
    const TOrvPmeEEEmeasure* record = project.EEEmeasures().GetItem(0);
    EXPECT_EQ(record->HalvekCode(), "AAA0007");
    EXPECT_EQ(record->Name(), "Type un vers type deux");
    // The figures of the two zones add up in the record: 2 × 390 kWh saved and 2 × 2080 kWh of
    // reference, with both names kept in the equipment.
    EXPECT_EQ(record->NumberOf(), 2);
    EXPECT_EQ(record->KwhSavings(), 780);
    EXPECT_EQ(record->ReferenceConsumption(), 4160);
    EXPECT_EQ(record->Info().Equipment(), "Zone no 1; Zone no 2");
    EXPECT_TRUE(project.GetIsValid());
    EXPECT_TRUE(project.ListErrors().Count() == 0);
}

// A one-for-one zone saving 390 kWh by its new luminaires and 156 by
// detectors on half of them (1560 × 50 % × 0.2): the detectors go to their
// own code, without reference consumption outside a regulation.
TEST_F(LightingProjectTest, DetectorsOfAReplacementHaveTheirOwnRecord)
{
    TOrvEclProject& project = NewLightingProject();
    // The measure's savings leave the zone's own record, which stays at 390 kWh with the full
    // reference of 2080. Giving the detectors a reference too would count the same consumption
    // twice.
    SelectMeasure(InteriorZone(project), ecomDP, 50, 2);
    project.Execute();
    ASSERT_EQ(project.EEEmeasures().Count(), 2);
    const TOrvPmeEEEmeasure* zone = project.EEEmeasures().GetItem(0);
    const TOrvPmeEEEmeasure* detectors = project.EEEmeasures().GetItem(1);
    EXPECT_EQ(zone->HalvekCode(), "AAA0007");
    EXPECT_EQ(zone->KwhSavings(), 390);
    EXPECT_EQ(zone->ReferenceConsumption(), 2080);
    EXPECT_EQ(detectors->HalvekCode(), "AAA0003");
    EXPECT_EQ(detectors->KwhSavings(), 156);
    EXPECT_EQ(detectors->ReferenceConsumption(), 0);
}

// A regulation zone (scenario 300, 1560 kWh after, 2080 before) with
// detectors on all luminaires (1560 × 0.2 = 312) and a central control on
// all (1560 × 0.3 = 468): the control savings 468 are shared 468 : 312 and
// so is the reference; nothing is left for the zone's own code.
TEST_F(LightingProjectTest, ControlsOfARegulationShareTheDetectorSavings)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = LightingZone(project, 300);
    SelectMeasure(zone, ecomDP, 100, 2);
    SelectMeasure(zone, ecomCC, 100, 1);
    ASSERT_TRUE(zone->IsValid());
    // The two measures taken alone would save 468 + 312 = 780. The zone counts 468, so the records
    // must share that amount and not claim 780.
    EXPECT_EQ(zone->KwhSavings(), 468);
    project.Execute();
    ASSERT_EQ(project.EEEmeasures().Count(), 2);
    const TOrvPmeEEEmeasure* central = project.EEEmeasures().GetItem(0);
    const TOrvPmeEEEmeasure* detectors = project.EEEmeasures().GetItem(1);
    EXPECT_EQ(central->HalvekCode(), "AAA0002");
    // The share is 468 / 780 = 0.6, which gives 280.8, and the detectors get the remaining 187.2.
    // Rounded to 281 and 187 they still add up to 468.
    EXPECT_EQ(central->KwhSavings(), 281);             // 468 × 0.6
    EXPECT_EQ(central->ReferenceConsumption(), 1248);  // 2080 × 0.6
    EXPECT_EQ(detectors->HalvekCode(), "AAA0003");
    EXPECT_EQ(detectors->KwhSavings(), 187);            // 312 × 0.6
    EXPECT_EQ(detectors->ReferenceConsumption(), 832);  // 2080 × 0.4
    // Regulations need no luminaire.
    EXPECT_EQ(project.BillOfMaterial().Count(), 0);
}

// Detectors on 0.2 % of a regulation save 0.624 kWh: the zone counts 1 kWh
// but no record reaches 1 kWh.
TEST_F(LightingProjectTest, RecordsAddUpToTheZonesSavings)
{
    TOrvEclProject& project = NewLightingProject();
    SelectMeasure(LightingZone(project, 300), ecomDP, 0.2, 1);
    project.Execute();
    // The zone rounds its 0.624 kWh to 1, while the record would stay below 1 kWh and is left out.
    // With no record at all there is nowhere to put the difference.
    EXPECT_EQ(project.Zones().kWhSavings(), 1);
    EXPECT_EQ(project.EEEmeasures().Count(), 0);

    InteriorZone(project);
    project.Execute();
    ASSERT_EQ(project.EEEmeasures().Count(), 1);
    // The first record takes the kWh no record holds.
    EXPECT_EQ(project.EEEmeasures().GetItem(0)->KwhSavings(), 391);
    EXPECT_EQ(project.EEEmeasures().KwhSavings(), project.Zones().kWhSavings());
}

TEST_F(LightingProjectTest, ALockedProjectIsNotRecomputed)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    Main.SetLocked(true);
    // Locked, Execute returns with the records and the bill still empty; the call after unlocking
    // fills them.
    project.Execute();
    EXPECT_EQ(project.EEEmeasures().Count(), 0);
    EXPECT_EQ(project.BillOfMaterial().Count(), 0);
    Main.SetLocked(false);
    project.Execute();
    EXPECT_EQ(project.EEEmeasures().Count(), 1);
}

// Two one-for-one zones of 10 luminaires of 2 lamps, an exit-sign zone of
// 12 lamps in 6 luminaires and an incomplete zone.
TEST_F(LightingProjectTest, TheBillOfMaterialsSumsTheNewLuminaires)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    InteriorZone(project);
    TOrvEclZone* signs = LightingZone(project, 400, TOrveclZoneType::ecztExitSigns, 12);
    ASSERT_TRUE(signs->IsValid());
    // Without an area this zone is incomplete, and its luminaires must not reach the bill.
    InteriorZone(project)->SetArea(0);
    project.Execute();
    const TOrvEclMaterials& materials = project.BillOfMaterial();
    // Exit signs have a line of their own although they use the same luminaire, because their
    // lamps are not counted: the total is 20 + 6 luminaires but 40 lamps.
    ASSERT_EQ(materials.Count(), 2);
    EXPECT_EQ(materials.GetItem(0)->LuminaireList(), QStringList({"1", "Type deux 4 pi", "20", "2", "40"}));
    EXPECT_EQ(materials.GetItem(1)->LuminaireList(), QStringList({"2", "Type deux 4 pi", "6", "", ""}));
    EXPECT_TRUE(materials.GetItem(1)->IsExitSigns());
    EXPECT_EQ(materials.GetItem(1)->NumberOfLamps(), 0);
    EXPECT_EQ(materials.NumberOfLuminaires(), 26);
    EXPECT_EQ(materials.NumberOfLamps(), 40);
}

TEST_F(LightingProjectTest, TheAidTakesTheLightingRatesAndTheZonesCosts)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    InteriorZone(project);
    project.Execute();
    // The aid belongs to the project and is reached through its base class; the cast below makes
    // sure that it is the lighting one, whose rates differ from the main library's.
    TOrvPmeCustomFinancialAid& aid = *project.FinancialAid();
    ASSERT_NE(dynamic_cast<TOrveclFinancialAid*>(&aid), nullptr);
    EXPECT_EQ(aid.KwhMinimum(), 20000);
    EXPECT_DOUBLE_EQ(aid.GetCostsRatio(0), 0.4);
    EXPECT_DOUBLE_EQ(aid.GetCostsRatio(1), 0.2);
    EXPECT_DOUBLE_EQ(aid.AidMinimum(), 500);
    EXPECT_DOUBLE_EQ(aid.AidperKwh(), 0.2);
    EXPECT_DOUBLE_EQ(aid.AidMaximum(), 100000);  // the main library's
    // The costs of both zones, 11 200 $ each, are of type 0; type 1 gets nothing.
    EXPECT_DOUBLE_EQ(aid.GetCostsByType(0), 22400);
    EXPECT_DOUBLE_EQ(aid.GetCostsByType(1), 0);
    // The database of this test sets the bonus factor to 0, so there is no amount and no text for
    // it.
    EXPECT_DOUBLE_EQ(aid.BonusDollars(), 0);
    EXPECT_EQ(aid.GetBonusString(), "");
    EXPECT_EQ(aid.GetTotalKwhSavings(), 780);
}

class LightingBonusProjectTest : public LightingProjectTest
{
protected:
    LightingBonusProjectTest()
    {
        // The factor 1.1 stands for a bonus of 10 % and needs hours to apply to; here they are
        // 1300, half the zone's 2600.
        PmeLibrary().InitLibText(TestLightingLibraryText(TestLightingDatabaseWith(
            QStringLiteral("<Bonus1f1>0</Bonus1f1><BonusHours>0</BonusHours>"),
            QStringLiteral("<Bonus1f1>1.1</Bonus1f1><BonusHours>1300</BonusHours>"))));
    }
};

TEST_F(LightingBonusProjectTest, TheAidAddsTheZonesBonus)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    project.Execute();
    TOrvPmeCustomFinancialAid& aid = *project.FinancialAid();
    EXPECT_NEAR(aid.BonusDollars(), 3.9, 1e-9);  // 1300 / 2600 × 390 × 0.1 × 0.2
    // The text appears together with an amount; in the test without a bonus it is empty.
    EXPECT_EQ(aid.GetBonusString(), "L12");
}

TEST_F(LightingProjectTest, ZoneMessagesBecomeErrorLinesAndErrorNodes)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    TOrvEclZone* incomplete = project.NewZone();
    project.Execute();
    ASSERT_EQ(incomplete->ErrorsList().Count(), 1);
    const QString message = incomplete->ErrorsList().Strings(0);
    // The message of the incomplete zone is taken over unchanged, and the valid zone adds no line.
    EXPECT_EQ(project.ListErrors().Lines(), QStringList{message});
    EXPECT_EQ(project.GetNbErrors(), 1);
    EXPECT_FALSE(project.GetIsValid());

    TOrvPmeMemoryErrorTree detailed;
    EXPECT_EQ(project.GetErrorsObjects(detailed, 0), 1);
    const std::vector<TOrvPmeMemoryErrorTree::TItem> nodes = detailed.Nodes();
    // A root, the zone at fault and its message; the valid zone gets no node.
    ASSERT_EQ(nodes.size(), 3u);
    EXPECT_EQ(nodes[1].Caption, "Zone no 2 : Zone no 2  ( 1 " + PmeLibString(9) + " )");
    // The node points to the zone itself, which lets a user of the tree get from the error to its
    // source.
    EXPECT_EQ(nodes[1].Project, incomplete);
    EXPECT_EQ(nodes[2].Caption, "1: " + message);

    TOrvPmeMemoryErrorTree summary;
    // With 1 as the second argument the tree stops at the root, but the number of errors returned
    // is the same.
    EXPECT_EQ(project.GetErrorsObjects(summary, 1), 1);
    EXPECT_EQ(summary.Nodes().size(), 1u);
}

class LightingWithoutDetectorCodeTest : public LightingProjectTest
{
protected:
    LightingWithoutDetectorCodeTest()
    {
        // Removes the code for the pair (101, -1), under which the detectors of an interior zone
        // are recorded in the other tests.
        PmeLibrary().InitLibText(TestLightingLibraryText(TestLightingDatabaseWith(
            QStringLiteral(
                "<CodeHalvek><ID>3</ID><Code>AAA0003</Code><BeforeID>101</BeforeID><AfterID>-1</AfterID>"
                "<Text>Contrôle DP</Text></CodeHalvek>"),
            QString())));
    }
};

TEST_F(LightingWithoutDetectorCodeTest, SavingsWithoutACodeAreAnErrorLineNotARecord)
{
    TOrvEclProject& project = NewLightingProject();
    SelectMeasure(InteriorZone(project), ecomDP, 50, 2);
    project.Execute();
    ASSERT_EQ(project.EEEmeasures().Count(), 1);
    // The detectors' 156 kWh have no record of their own, so the remaining one takes them: 390 +
    // 156 = 546. The loss of the code is visible through the error line and not through the total.
    EXPECT_EQ(project.EEEmeasures().GetItem(0)->HalvekCode(), "AAA0007");
    // The records still add up to the zones' savings.
    EXPECT_EQ(project.EEEmeasures().KwhSavings(), 546);
    ASSERT_EQ(project.ListErrors().Count(), 1);
    EXPECT_TRUE(project.ListErrors().Strings(0).startsWith("Zone no 1 : Zone no 1 : "));
    EXPECT_TRUE(project.ListErrors().Strings(0).contains("(101, -1)"));
    EXPECT_EQ(project.GetNbErrors(), 1);
    EXPECT_FALSE(project.GetIsValid());
}

TEST_F(LightingProjectTest, FiguresBeyondThirtyTwoBitsAreErrorLines)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = LightingInteriorZone(project, 2000000000);
    ASSERT_TRUE(zone->IsValid());
    // The zone passes its own checks, and the overflow comes out when the figure is computed. A
    // caller that reads the savings directly must expect the exception.
    EXPECT_THROW(zone->KwhSavings(), EOrvException);
    // The project turns the exception into an error line under the zone's name and makes no
    // record, so one such zone does not stop the whole calculation.
    EXPECT_NO_THROW(project.Execute());
    EXPECT_EQ(project.EEEmeasures().Count(), 0);
    ASSERT_EQ(project.ListErrors().Count(), 1);
    EXPECT_TRUE(project.ListErrors().Strings(0).startsWith("Zone no 1 : Zone no 1 : "));
    EXPECT_FALSE(project.GetIsValid());
}

TEST_F(LightingProjectTest, ListingsOfTheProjectAndItsBillOfMaterials)
{
    TOrvEclProject& project = NewLightingProject();
    InteriorZone(project);
    project.Execute();
    TOrvvarList listing;
    project.Vlist(listing);
    // The limits and the difference between old and new luminaires are listed on their own, to
    // cover entries such as the scenario's ratio of 1.2 and the lamps' 1560 - 2080 = -520 kWh.
    project.Zones().GetItem(0)->Lumens().Vlist(listing);
    project.Zones().DiffLuminaire().Vlist(listing);
    const QStringList lines = listing.Lines();
    for (const char* expected :
         {"InstallationHourlyRate=50.00", "IDluminaire=20", "LuminaireList=1,\"Type deux 4 pi\",10,2,20",
          "IsExitSigns=Non", "NumberOfLuminaires=10", "Ratio=1.2000", "NbLuminaires=12",
          "LampsConsumption=-520", "IsTotal=Oui"}) {
        bool found = false;
        for (const QString& line : lines)
            found = found || line.trimmed().endsWith(QString::fromUtf8(expected));
        EXPECT_TRUE(found) << expected << "\n" << lines.join(u'\n').toStdString();
    }
}

class LightingWithoutDatabaseTest : public TLightingModelTest
{
protected:
    // An element that is not closed, so the library loads but has no lighting database.
    LightingWithoutDatabaseTest() : TLightingModelTest(QStringLiteral("<Xel-Eclairage>")) {}
};

TEST_F(LightingWithoutDatabaseTest, ANewProjectFailsAndAStoredOneIsKeptAsWritten)
{
    // A new project cannot do without the database and throws. A stored one must not be lost for
    // that reason, so below it becomes a placeholder that gives its lines back as they were.
    EXPECT_THROW(Main.NewProject(TOrvPmeProjectType::pptEclairage), ELightingDatabaseError);
    const TStringList stored = Lines("[PROJ]\nTYPE=ECL\nNBZ=1\n[ZONE0]\nNAME=Atelier\n");
    TOrvPmeCustomProject* project = Main.NewProject(stored);
    ASSERT_NE(project, nullptr);
    EXPECT_NE(dynamic_cast<TOrvPmePlaceholderProject*>(project), nullptr);
    // The warning is on the main object and carries the reason why the database could not be read.
    ASSERT_EQ(Main.LoadWarnings().size(), 1);
    EXPECT_TRUE(Main.LoadWarnings().first().contains("n'est pas un document XML valide"));
    EXPECT_TRUE(project->GetValues().Lines().contains("NAME=Atelier"));
}

}  // namespace
