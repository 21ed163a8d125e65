// The EnergyPlus schedule text of a project schedule and the EnergyPlus
// domestic hot water's SI values.
#include "eplus_building_fixture.h"

#include "framework/base/date_time.h"
#include "simulation/engines/energyplus/eplus_domestic_hot_water.h"
#include "simulation/engines/energyplus/eplus_schedule_list.h"
#include "simulation/model/plant_assignment.h"

namespace
{

// Authored marker library: each schedule section prints the keys it reads.
const QStringList ScheduleLibrary{
    "[==EP.SCH.SD0==]", "day <#TAGD> <#VLR0> <#VLR23>",
    "[==EP.SCH.SW0==]", "week <#TAGW> <#TAGD0> <#TAGD7>",
    "[==EP.SCH.SY0==]", "year <#SCHNAME> <#ID>",
    "[==EP.SCH.SY1==]", "period <#NO> <#TAGW> <#DAT0>/<#DAT1>-<#DAT2>/<#DAT3><#SEP>",
};

// Starts the input with the marker library, so that the text shows just the values put in for the
// keys. A test fills the shared list through Holding, or adds days of its own first.
class EplusSchedule : public TEplusBuildings
{
protected:
    EplusSchedule()
    {
        StartInput(Programme(), ScheduleLibrary);
        Calculation().SetRunPeriodDate(0, EncodeDate(2023, 1, 1));
    }
    // A schedule of one day holding Value at every hour, its week, and two
    // periods: through June 30, then through December 31.
    TOrvEplusScheduleList& Holding(double Value)
    {
        list.SetName(QStringLiteral("SY-0101-") + list.FID);
        list.Days.push_back({true, false, QStringLiteral("D1"), {}});
        list.Days.back().Values.fill(Value);
        rSchWeek week;
        week.Id = QStringLiteral("W1");
        // An index into the list's days, not an id. A day added before Holding takes place 0, and
        // the week then points to that one.
        week.SameDaysIdx = 0;
        list.Weeks.push_back(week);
        // Only the last day of each period is set. The first day follows from the period before
        // it, so the second one is written as 7/1-12/31.
        for (int month : {6, 12}) {
            rSchPeriod period;
            TOrvscheduleList::SetPeriodDate(period, month, month == 6 ? 30 : 31);
            period.WeekIdx = 0;
            list.Periods.push_back(period);
        }
        // Returns the fixture's own list, so a second call in a test would add another day, week
        // and pair of periods.
        return list;
    }

    TOrvEplusScheduleList list{QStringLiteral("OC"), &Calculation()};
};

TEST_F(EplusSchedule, ATemperatureScheduleIsWrittenInCelsius)
{
    // 68 °F is (68 - 32) / 1.8 = 20 °C, printed for the first and the last hour.
    const QStringList text = Holding(68).EplusScheduleText().Lines();
    EXPECT_EQ(text.first(), QStringLiteral("day 0101D1 20.00 20.00"));
}

TEST_F(EplusSchedule, AFractionScheduleWritesAlwaysAsOne)
{
    list.Days.push_back({true, false, QStringLiteral("D0"), {}});
    // The day of 0.5 comes first, so the day holding -999, the value for always, is the second
    // line of the text.
    list.Days.back().Values.fill(0.5);
    const QStringList text = Holding(-999).EplusScheduleText().Lines();
    EXPECT_EQ(text.at(1), QStringLiteral("day 0101D1 1.00 1.00"));
}

TEST_F(EplusSchedule, WeeksAndPeriodsFollowTheDaysAndTheYearGoesToTheInputOnly)
{
    // Both days printed for the week are D1, since the week uses one day throughout. A comma
    // follows a period and a semicolon closes the last.
    const QStringList text = Holding(1).EplusScheduleText().Lines();
    EXPECT_EQ(text, (QStringList{"day 0101D1 1.00 1.00", "week 0101W1 0101D1 0101D1",
                                 "period 1 0101W1 1/1-6/30,", "period 2 0101W1 7/1-12/31;"}));
    EXPECT_TRUE(Output().contains(QStringLiteral("year SY-0101-OC OC")));
}

TEST_F(EplusSchedule, TheLastEnabledPeriodEndsTheYear)
{
    Holding(1);
    // The first period must now take the closing semicolon. Its end stays at 6/30 and is not
    // stretched to the end of the year.
    list.Periods.back().Enabled = false;
    const QStringList text = list.EplusScheduleText().Lines();
    EXPECT_EQ(text.last(), QStringLiteral("period 1 0101W1 1/1-6/30;"));
}

using EplusHotWater = TEplusBuildings;

TEST_F(EplusHotWater, TemperaturesAreInCelsiusAndTheDemandIsAFlow)
{
    TOrvCustomDomesticHotWater& water = Programme().PlantAssignment().DomesticHotWater();
    ASSERT_NE(dynamic_cast<TOrvEplusDomesticHotWater*>(&water), nullptr);
    // An area of 1000 at a consumption of 2 gives the 2000 used below.
    Programme().NewSpace()->SetZoneArea(1000);
    water.SetConsumption(2);
    water.SetTemperatureIn(50);
    water.SetTemperatureOut(140);
    EXPECT_DOUBLE_EQ(water.GetTemperatureIn(), 10);
    EXPECT_DOUBLE_EQ(water.GetTemperatureOut(), 60);
    // 2000 over 50 K of water at 4,180,000 J/m³·K.
    EXPECT_DOUBLE_EQ(water.GetDemand(), 2000.0 / (50 * 4180000));
    // The tank holds one hour of the flow per second: about 0.00000957 m³/s times 3600 is about
    // 0.0344 m³.
    EXPECT_DOUBLE_EQ(water.GetTankVolume(), 2000.0 / (50 * 4180000) * 3600);
    // No temperature difference: no demand, no tank.
    water.SetTemperatureIn(140);
    // With equal temperatures the divisor would be 0, so the result must be a plain 0 and not
    // infinity.
    EXPECT_EQ(water.GetDemand(), 0);
    EXPECT_EQ(water.GetTankVolume(), 0);
}

}  // namespace
