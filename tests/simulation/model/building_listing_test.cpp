/*
 * Pins the text listing of a building, taken as a list of lines through ListedLines. The fixture
 * builds a reference building with one space, and a test changes at most one of its settings
 * before listing it. Values are checked as whole lines, codes and decimals included, while the
 * layout is checked by comparing the positions of lines. The loads come from a subclass with a
 * simple formula, so an expected figure can be worked out by hand.
 */
#include "framework/base/date_time.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "support/listed_lines.h"
#include "support/space_fixture.h"

namespace
{

// A reference building of one space of 1000 ft² that burns 1234.56 kWh of
// electricity, with a simulated heating load in every month and its
// heating peak in March.
class TLoadedBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

    double GetSimulatedModeMonthlyLoad(int Mode, int Month) const override
    {
        // Month counts from 0, so January gives 10 and December 120. The listing's CH.TL line
        // expects 130, which is this formula at index 12 and not the sum of the months, 780.
        return Mode == 0 ? 10.0 * (Month + 1) : 0;
    }
    TDateTime GetSimulatedPeakModeDate(int Mode) const override
    {
        return Mode == 0 ? EncodeDateTime(2025, 3, 14, 7, 0, 0, 0) : 0;
    }
};

class BuildingListing : public ::testing::Test
{
protected:
    BuildingListing()
    {
        building.SetTypeOf(TOrvBuildingType::buReference);
        building.SetIdex(0);
        auto space = std::make_unique<TOrvCustomBuildingSpace>(&building);
        space->SetZoneArea(1000);
        building.BuildingSpaces().Add(std::move(space));
        // The second decimal lets the listing test see the rounding to one, 1234.6.
        building.SetKwhConsumption(1, 1234.56);
    }

    QStringList Lines() { return ListedLines(building); }
    bool Has(const char* Line) { return Lines().contains(QString::fromUtf8(Line)); }

    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    // Declared last because it takes the addresses of the two members above, which must be built
    // before it and destroyed after it.
    TLoadedBuilding building{&project, nullptr, &calculation};
};

TEST_F(BuildingListing, ItsOwnValuesUnderItsName)
{
    const QStringList lines = Lines();
    ASSERT_FALSE(lines.isEmpty());
    EXPECT_TRUE(lines.first().contains(QStringLiteral("Référence"))) << lines.first().toStdString();
    EXPECT_TRUE(lines.contains(QStringLiteral("Area=1000.0000")));
    EXPECT_TRUE(lines.contains(QStringLiteral("Abrev=REF")));
    EXPECT_TRUE(lines.contains(QStringLiteral("NbOfBuildingSpaces=1")));
}

TEST_F(BuildingListing, IndexedValuesTakeTheirCodesAndFormats)
{
    building.SetFloorWeight(TOrvFloorWeightType::fwtMedium);
    for (const char* line :
         {"KwhConsumption[ELEC]=1234.6", "KwhConsumption[MAZO]=0.0", "HasEnergy[NGAS]=Non", "FloorWeight=[2]",
          "CookingGasRatio%=0.0000", "NeedWaterLoop[EC]=Non", "NeedWaterLoop[ERG]=Non",
          "SimulatedLoopRatedValue[EF.RF]=0.0000", "SimulatedModeMonthlyLoad[CH.01]=10.0000",
          "SimulatedModeMonthlyLoad[CH.TL]=130.0000", "GoAutoSize[ECONOMICS]=Non",
          "SimulatedPeakModeMonth[CH]=MAR"})
        EXPECT_TRUE(Has(line)) << line;
}

TEST_F(BuildingListing, APartsNodeAndTheEnergiesFollow)
{
    const QStringList lines = Lines();
    // Gives the first line that holds the text anywhere in it, or -1, so a missing line fails the
    // greater-than checks below.
    const auto at = [&lines](const QString& Start) {
        for (int i = 0; i < lines.size(); ++i)
            if (lines.at(i).contains(Start))
                return i;
        return -1;
    };
    const int heatPumps = at(QStringLiteral("HeatPumps"));
    const int energies = at(QStringLiteral("Énergies"));
    // Stops here on a missing node, since the later positions are measured against this one.
    ASSERT_GT(heatPumps, 0);
    // The plant assignment lists its domestic hot water among the parts.
    const int water = at(QStringLiteral("TOrvCustomDomesticHotWater"));
    EXPECT_GT(water, 0);
    EXPECT_LT(water, heatPumps);
    EXPECT_GT(energies, heatPumps);
    EXPECT_GT(at(QStringLiteral("CorrectedConsumption[ELEC.TL]")), energies);
    EXPECT_GT(at(QStringLiteral("PeakBreakDownPourcentage[MAZO.EauChS.13]")), energies);
    EXPECT_GT(at(QStringLiteral("TotalUsage[Autre.Total]")), energies);
    EXPECT_GT(at(QStringLiteral("MonthlyUsage[Combustible.ÉclExt.TL]")), energies);
}

TEST_F(BuildingListing, ADisabledBuildingListsOnlyItsParts)
{
    building.SetEnabled(false);
    const QStringList lines = Lines();
    EXPECT_FALSE(lines.contains(QStringLiteral("Abrev=REF")));
    EXPECT_TRUE(lines.filter(QStringLiteral("Énergies")).size() > 0);
}

}  // namespace
