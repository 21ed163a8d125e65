#include "models/modules/lighting/lighting_project.h"

#include "models/modules/base/module_test_support.h"
#include "models/modules/base/placeholder_project.h"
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
    EXPECT_EQ(project.NewZone()->Name(), "Zone no 1");
    project.NewZone()->SetName(QStringLiteral("ZONE NO 3"));
    EXPECT_EQ(project.NewZone()->Name(), "Zone no 4");
    EXPECT_EQ(project.Zones().GetItem(2)->Tag(), "ZONE2");
    EXPECT_NE(project.Zones().GetItem(0)->XmlID(), project.Zones().GetItem(1)->XmlID());
    EXPECT_EQ(project.GetVersionNumber(), "110");
}

TEST_F(LightingProjectTest, LuminairesFoundByNameAndByTypeAndCategory)
{
    const TOrvEclProject& project = NewLightingProject();
    EXPECT_EQ(project.GetLuminaireName(20), "Type deux 4 pi");
    EXPECT_EQ(project.GetLuminaireAbrev(30), "T2 100W");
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
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 20001);
    EXPECT_EQ(zone->LongName(), "Zone no 1 : Zone no 1");
    EXPECT_FALSE(project.GetIsValid());
}

TEST_F(LightingProjectTest, AnInteriorZoneChosenThroughItsLists)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    EXPECT_EQ(zone->ScenarioList().GetListCount(ecliAction), 3);
    EXPECT_EQ(zone->ScenarioID(), 100);
    EXPECT_EQ(zone->Action(), TOrveclActionType::ecatReplace1for1);
    EXPECT_EQ(zone->LumiBefore().DBlumID(), 10);
    EXPECT_EQ(zone->LumiAfter().Name(), "Type deux 4 pi");
    EXPECT_EQ(zone->HalvekCode(), "AAA0007");
    EXPECT_EQ(zone->SystemTag(), "T1 4pi <1/1> T2 4pi");
    EXPECT_EQ(zone->ActionAbrev(), "Rempl. 1/1");
    EXPECT_EQ(zone->Periods().GetTotalHours(), 2600);
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsValid);
    EXPECT_TRUE(zone->IsValid());
    EXPECT_EQ(zone->ErrorsList().Count(), 0);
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
    EXPECT_EQ(exterior->Periods().GetTotalHours(), 4200);
    EXPECT_TRUE(exterior->InputPages().FindByType(TOrveclInputpageType::ecipIDentification)->IsValid());
    EXPECT_EQ(exterior->HalvekNode(), nullptr);  // a regulation has no replacement code

    TOrvEclZone* signs = ZoneOfKind(project, TOrveclZoneType::ecztExitSigns);
    EXPECT_EQ(signs->ScenarioID(), 400);
    EXPECT_EQ(signs->Periods().GetTotalHours(), 8760);
    EXPECT_EQ(signs->HalvekCode(), "AAA0004");
    EXPECT_FALSE(signs->InputPages().FindByType(TOrveclInputpageType::ecipMeasures)->Visible());
    EXPECT_EQ(signs->KwhList().at(3), "");
    EXPECT_EQ(signs->KwhList().at(2), "S");
    // Exit signs need lamps only; the new line repeats the existing one.
    signs->LumiBefore().SetNumberOfLamps(12);
    EXPECT_TRUE(signs->LumiBefore().IsValid());
    EXPECT_EQ(signs->LumiAfter().NumberOfLamps(), 12);
    EXPECT_EQ(signs->LumiAfter().InstallationHeight(), 0);
}

TEST_F(LightingProjectTest, NewConstructionSearchesItsCodeByTheNewLuminaire)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = ZoneOfKind(project, TOrveclZoneType::ecztInterior, true);
    EXPECT_EQ(zone->ScenarioID(), 200);
    EXPECT_EQ(zone->ActionName(), "Installation de luminaires");
    EXPECT_EQ(zone->HalvekCode(), "AAA0005");
    EXPECT_FALSE(zone->InputPages().FindByType(TOrveclInputpageType::ecipLumiBefore)->Visible());
    EXPECT_TRUE(zone->InputPages().FindByType(TOrveclInputpageType::ecipLumiBefore)->IsValid());
    EXPECT_FALSE(zone->LumiBefore().Enabled());
    EXPECT_EQ(zone->TypeOfZoneAbrev(), "I.NB");
    EXPECT_EQ(zone->TypeOfZoneName(), "Intérieure (L18)");

    // An exterior kind reads as not new, keeps the stored flag and refills its lists.
    zone->SetTypeOf(TOrveclZoneType::ecztExterior);
    EXPECT_FALSE(zone->IsNew());
    EXPECT_TRUE(zone->StoredIsNew());
    EXPECT_FALSE(zone->ScenarioList().ListsFilled());
}

class LightingHighPerformanceTest : public LightingProjectTest
{
protected:
    LightingHighPerformanceTest()
    {
        PmeLibrary().InitLibText(TestLightingLibraryText(
            TestLightingDatabaseWith(QStringLiteral("<Abrev>T2</Abrev>"), QStringLiteral("<Abrev>T8HP</Abrev>"))));
    }
};

TEST_F(LightingHighPerformanceTest, NewConstructionWithHighPerformanceTubesTakesItsOwnCode)
{
    TOrvEclProject& project = NewLightingProject();
    EXPECT_EQ(ZoneOfKind(project, TOrveclZoneType::ecztInterior, true)->HalvekCode(), "AAA0006");
}

TEST_F(LightingProjectTest, LampsPerLuminaireFollowTheLamps)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclLuminaire& line = InteriorZone(project)->LumiAfter();
    line.SetNumberOfLamps(24);
    EXPECT_EQ(line.NbOfLPLlist(), (std::vector<int>{1, 2, 3, 4, 6, 8, 12}));
    line.SetNumberOfLamps(10);
    line.SetNumberOfLampsPerLuminaire(3);
    EXPECT_EQ(line.NumberOfLampsPerLuminaire(), 1);
    EXPECT_EQ(line.NumberOfLuminaires(), 10);
    line.SetNumberOfLamps(0);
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
    central->SetSelected(true);
    EXPECT_FALSE(central->Selected());
    EXPECT_DOUBLE_EQ(central->EconFactor(), 1);

    detectors->SetPourcentage(150);
    EXPECT_DOUBLE_EQ(detectors->Pourcentage(), 100);
    detectors->SetPourcentage(40);
    detectors->SetNumberOf(5);
    EXPECT_EQ(detectors->NumberOfMax(), 4);
    EXPECT_TRUE(detectors->NumberOfMaxError());
    EXPECT_TRUE(detectors->IsValid());
    EXPECT_DOUBLE_EQ(detectors->EconFactor(), 0.2);

    TOrvEclOptimizationMeasure* height = measures.FindByType(ecomDH);
    height->SetSelected(true);
    EXPECT_FALSE(height->IsValid());
    height->SetIndexList(1);
    EXPECT_NEAR(height->EconFactor(), 1 / 0.96, 1e-12);
    EXPECT_EQ(height->IndexValue(), "3 pi");
    EXPECT_EQ(measures.Tags(), "DP DH ");
}

TEST_F(LightingProjectTest, LumensLimitsWithoutScenarioTakeTheDefaults)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = project.NewZone();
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
    EXPECT_EQ(restored.GetValues().Lines(), text.Lines());
    ASSERT_EQ(restored.Zones().Count(), 2);
    const TOrvEclZone* first = restored.Zones().GetItem(0);
    EXPECT_EQ(first->Name(), QStringLiteral("Atelier\nNAME=piège")) << first->Name().toUtf8().toHex().toStdString();
    EXPECT_EQ(first->ScenarioID(), 100);
    EXPECT_EQ(first->LumiAfter().NumberOfLamps(), 20);
    EXPECT_EQ(first->Measures().FindByType(ecomDH)->IndexList(), 2);
    EXPECT_DOUBLE_EQ(first->Measures().FindByType(ecom2N)->Pourcentage(), 50);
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
        if (line.startsWith(QLatin1String("LUM1CUI=")))
            line = QStringLiteral("LUM1CUI=20");
        if (line.startsWith(QLatin1String("OMDHIL=")))
            line = QStringLiteral("OMDHIL=9");
        if (line.startsWith(QLatin1String("TYPE=")))
            line = QStringLiteral("TYPE=intérieure");
        if (line.startsWith(QLatin1String("WP0S=")))
            line = QStringLiteral("WP0S=9");
    }
    lines.removeIf([](const QString& line) { return line.startsWith(QLatin1String("BENC=")); });
    TStringList text;
    for (const QString& line : lines)
        text.Add(line);
    TOrvEclProject& restored =
        dynamic_cast<TOrvEclProject&>(*Main.NewProject(TOrvPmeProjectType::pptEclairage, text));
    const TOrvEclZone* first = restored.Zones().GetItem(0);
    EXPECT_EQ(first->TypeOf(), TOrveclZoneType::ecztInterior);
    EXPECT_EQ(first->LumiAfter().UtilisationFactorIndex(), EclUtilisationFactorCount - 1);
    EXPECT_EQ(first->Measures().FindByType(ecomDH)->IndexList(), -1);
    EXPECT_EQ(first->Periods().GetItem(0)->NumberOfShifts(), 0);
    EXPECT_EQ(first->Status(), TOrveclZoneStatusType::eczsIncomplete);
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
    EXPECT_TRUE(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->IsError());
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsError);
    EXPECT_FALSE(zone->IsValid());
    ASSERT_EQ(zone->ErrorsList().Count(), 1);
    EXPECT_EQ(zone->ErrorsList().Numbers(0), 20000);
    EXPECT_TRUE(zone->InputPages().FindByType(TOrveclInputpageType::ecipJustification)->Visible());

    zone->SetJustified(true);
    EXPECT_EQ(zone->Status(), TOrveclZoneStatusType::eczsJustified);
    EXPECT_TRUE(zone->IsValid());
    EXPECT_EQ(zone->StatusAbrev(), "Justifié");

    // 4 single-lamp luminaires: 2 000 000 lumens, of which 3 luminaires stay
    // within the upper limit of 1 840 000.
    zone->LumiAfter().SetNumberOfLamps(4);
    zone->LumiAfter().SetNumberOfLampsPerLuminaire(1);
    EXPECT_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->NumberOfLuminaires(), 3);
    EXPECT_DOUBLE_EQ(zone->LumensHighLimitRatio(), 0.75);
    // 3 lamps: 1 500 000, within 1 440 000 .. 1 840 000; the stored justification no longer reads.
    zone->LumiAfter().SetNumberOfLamps(3);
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
    EXPECT_DOUBLE_EQ(zone->EconFactor(), 0.25);
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->Value(), 1600000 * 1.2);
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
        PmeLibrary().InitLibText(TestLightingLibraryText(
            TestLightingDatabaseWith(QStringLiteral("<LmMax>1.2</LmMax>"), QString())));
    }
};

TEST_F(LightingWithoutUpperRatioTest, NoUpperRatioIsNoOneForOne)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = InteriorZone(project);
    EXPECT_FALSE(zone->IsOneForOneReplacement());
    EXPECT_DOUBLE_EQ(zone->Lumens().FindByType(TOrveclLimitType::eclmMax)->Ratio(), 1.15);
}

TEST_F(LightingProjectTest, CorrectionFactorIsTheShareOfOneShiftHours)
{
    TOrvEclProject& project = NewLightingProject();
    TOrvEclZone* zone = ZoneOfKind(project, TOrveclZoneType::ecztInterior);
    EXPECT_EQ(zone->Periods().GetTotalHours(), 4680);
    EXPECT_DOUBLE_EQ(zone->Periods().CorrectionFactor(), 12 * (2600.0 / 12) / 4680);
    zone->SetTypeOf(TOrveclZoneType::ecztUndefined);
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
    for (const char* expected :
         {"DBxmlID=20", "> NumberOfLamps=20", "NbOfLPLlist=1, 2, 4, 5, 10", "InstallationHeight=10.0000",
          "TypeOf=Luminaire de remplacement", "Tags=DH"}) {
        bool found = false;
        for (const QString& line : lines)
            found = found || line.trimmed().endsWith(QString::fromUtf8(expected));
        EXPECT_TRUE(found) << expected << "\n" << lines.join(u'\n').toStdString();
    }
}

class LightingWithoutDatabaseTest : public TLightingModelTest
{
protected:
    LightingWithoutDatabaseTest() : TLightingModelTest(QStringLiteral("<Xel-Eclairage>")) {}
};

TEST_F(LightingWithoutDatabaseTest, ANewProjectFailsAndAStoredOneIsKeptAsWritten)
{
    EXPECT_THROW(Main.NewProject(TOrvPmeProjectType::pptEclairage), ELightingDatabaseError);
    const TStringList stored = Lines("[PROJ]\nTYPE=ECL\nNBZ=1\n[ZONE0]\nNAME=Atelier\n");
    TOrvPmeCustomProject* project = Main.NewProject(stored);
    ASSERT_NE(project, nullptr);
    EXPECT_NE(dynamic_cast<TOrvPmePlaceholderProject*>(project), nullptr);
    ASSERT_EQ(Main.LoadWarnings().size(), 1);
    EXPECT_TRUE(Main.LoadWarnings().first().contains("n'est pas un document XML valide"));
    EXPECT_TRUE(project->GetValues().Lines().contains("NAME=Atelier"));
}

}  // namespace
