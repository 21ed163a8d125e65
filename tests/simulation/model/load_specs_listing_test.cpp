/*
 * Lists the loads of a building space as lines of text, mostly key=value, and checks their titles,
 * order and number format. ListedLines turns one object into such lines, and the cases then look
 * up positions, because the parts of an object are listed after its own keys. The fixture sets up
 * the global input files that exist during each case and puts the caption language back
 * afterwards, since both are shared by the whole test program.
 */
#include "framework/base/orv_types.h"
#include "simulation/model/building_space.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/support/listed_lines.h"
#include "simulation/model/support/space_fixture.h"

#include <QRegularExpression>

namespace
{

class LoadListing : public SpaceFixture
{
protected:
    LoadListing() { EngineInputFile().InitAll(&calculation, QString(), true, u';', QString()); }
    ~LoadListing() override
    {
        // A case may have switched the language. Restoring it here works even when an ASSERT left
        // the test early, and the case expecting "Procédé" relies on French.
        gCaptionLanguage = TOrvLanguage::lgFrench;
        FreeGlobalInputFiles();
    }

    // This initializer runs before the constructor body, so the space already exists when InitAll
    // is called.
    TOrvCustomBuildingSpace& space = AddSpace();
};

TEST_F(LoadListing, AProcessListsItsValuesSortedThenItsHeatGain)
{
    space.SetName(QStringLiteral("Atelier"));
    TOrvProcessEquipment& process = space.Process();
    process.SetEnergySource(TOrvHeatingSource::hsNaturalGas);
    // The listing shows this in kilowatts as well: 34121.4163 / 3412.1416 = 10, hence
    // NominalPower=10.0000.
    process.SetPowerBTUH(34121.4163312794);
    process.HeatGain().Setsensible(300);
    process.HeatGain().Setlatent(100);
    const QStringList lines = ListedLines(process);
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Procédé")));
    const QStringList own{"BuildingSpace=Atelier", "Density=0.0000",        "EnergySource=GAS",
                          "HeatingType=Gas",       "NominalPower=10.0000", "OriginalDensity=0.0000",
                          "PowerBTUH=34121.4163",  "ProcessID=SR",          "SchType=SR"};
    const qsizetype first = lines.indexOf(own.first());
    ASSERT_GE(first, 0);
    // Comparing a slice of the same length demands that the nine keys stand together in
    // alphabetical order, with nothing in between.
    EXPECT_EQ(lines.mid(first, own.size()), own);
    // indexOf with a regular expression has to match the entire line, hence the ".*" on both
    // sides.
    const qsizetype gain = lines.indexOf(QRegularExpression(QStringLiteral(".*TOrvHeatGain.*")));
    EXPECT_GT(gain, first);
    EXPECT_GT(lines.indexOf(QStringLiteral("Process=SR")), gain);
    // The total and the fraction are derived from the two gains: 300 + 100 = 400 and 300 / 400 =
    // 0.75.
    for (const char* line : {"Latent=100.0000", "Sensible=300.0000", "SensibleHeatFraction=0.7500", "Total=400.0000"})
        EXPECT_GT(lines.indexOf(QString::fromUtf8(line)), gain) << line;
}

TEST_F(LoadListing, KindsAreTitledInTheCaptionLanguage)
{
    gCaptionLanguage = TOrvLanguage::lgEnglish;
    EXPECT_TRUE(ListedLines(space.Occupancy()).first().contains(QStringLiteral("People")));
    EXPECT_TRUE(ListedLines(space.ElectricalLoad().OutletsSpec()).first().contains(QStringLiteral("Equipments")));
    gCaptionLanguage = TOrvLanguage::lgFrench;
    EXPECT_TRUE(ListedLines(space.Infiltration()).first().contains(QStringLiteral("Infiltration")));
    EXPECT_TRUE(ListedLines(space.CookingSpec()).first().contains(QStringLiteral("Cuisson")));
}

TEST_F(LoadListing, TheElectricalLoadListsTheLightingThenTheOutlets)
{
    const QStringList lines = ListedLines(space.ElectricalLoad());
    const qsizetype lighting = lines.indexOf(QStringLiteral("ProcessID=EC"));
    const qsizetype outlets = lines.indexOf(QStringLiteral("ProcessID=EQ"));
    // Without this check a missing lighting entry, at -1, would let the order comparison below
    // pass.
    ASSERT_GE(lighting, 0);
    EXPECT_GT(outlets, lighting);
    EXPECT_TRUE(lines.first().contains(QStringLiteral("TOrvElectricalLoad")));
}

TEST_F(LoadListing, TheCookingSpecAddsItsFiguresByEnergyAfterTheProcessListing)
{
    TOrvCookingSpec& cooking = space.CookingSpec();
    cooking.SetRepartition(1, 100);
    const QStringList lines = ListedLines(cooking);
    for (const char* line : {"HeatingSource.0=ELEC", "HeatingSource.1=NGAS", "HeatingSource.2=PROP",
                             "HeatingTypeSource.0=Electric", "HeatingTypeSource.2=Gas", "FudgeFactor=0.2500",
                             "Repartition.1=100.0000", "ElectricInductionPlate=Non"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    // Exactly one line may name the chosen source, as a single digit in brackets; the anchors keep
    // longer lines from counting.
    EXPECT_TRUE(lines.filter(QRegularExpression(QStringLiteral("^CookingSource=\\[\\d\\]$"))).size() == 1);
    // The process keys come first.
    EXPECT_LT(lines.indexOf(QStringLiteral("ProcessID=SR")), lines.indexOf(QStringLiteral("FudgeFactor=0.2500")));
}

TEST_F(LoadListing, MaterialsAirFilmsAndExhaustListTheirValues)
{
    space.MatRes().Set(0.44, 1.1, 0.8);
    space.AirFilmRes().Set(0.61, 0.68);
    space.ExhaustSpec().SetFlow(500);
    const QStringList materials = ListedLines(space.MatRes());
    for (const char* line : {"Floor4inCon=0.4400", "Soil12in=1.1000", "Wall12inCon=0.8000"})
        EXPECT_TRUE(materials.contains(QString::fromUtf8(line))) << line;
    // The whole listing is compared here, so the air films may add neither a title nor any other
    // key.
    EXPECT_EQ(ListedLines(space.AirFilmRes()), QStringList({"Horizontal=0.6100", "Vertical=0.6800"}));
    EXPECT_TRUE(ListedLines(space.ExhaustSpec()).contains(QStringLiteral("Flow=500.0000")));
}

}  // namespace
