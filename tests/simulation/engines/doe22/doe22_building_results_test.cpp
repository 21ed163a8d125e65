// The DOE-2.2 building's hourly results: converted by their unit line, the
// fuels by the meter their titles name.
#include "doe22_fixture.h"

#include "simulation/project/hourly_reports.h"
#include "simulation/project/hourly_result_fixture.h"

namespace
{

// Converted() gives the tests their expected figures through the reports' own ConvertValues, so
// what they check is which conversion a result's titles and unit lead to, not the factor behind
// it.
class Doe22BuildingResults : public TDoe22Calculation
{
protected:
    TOrvHourlyReports& Reports() const { return dynamic_cast<TOrvHourlyReports&>(*Building().HourlyReports()); }
    rHourlyReportResults& Add(const QStringList& Titles, double Value)
    {
        rHourlyReportResults& result = AddHourlyResult(Reports(), Titles, {Value});
        result.titles = Titles.join(u' ');
        return result;
    }
    // The value Value converted by that code, as the reports convert it.
    double Converted(int Code, double Value)
    {
        // Read before Add, the count is the index the scratch result will have. That result is
        // popped again below, so the results a test adds afterwards still start at index 0.
        const int index = Reports().NbResults();
        Add({"", "", "", "", "[ANY]"}, Value);
        Reports().ConvertValues(index, Code, false, QStringLiteral("x"));
        const double converted = Reports().Result(index).values.at(0);
        Reports().MutableResults().pop_back();
        return converted;
    }
};

TEST_F(Doe22BuildingResults, FuelsConvertByTheMeterTheirTitlesName)
{
    const struct
    {
        const char* Meter;
        int Code;
        const char* Unit;
    } cases[] = {{"M-NGAS", 2, "[m³]"}, {"M-PROP", 3, "[L]"}, {"M-MAZO", 4, "[L]"}};
    Bind();
    for (const auto& c : cases) {
        // Results are addressed by position, 0 for the fuel and 1 for electricity, so each meter
        // needs an empty list.
        Reports().MutableResults().clear();
        const double expected = Converted(c.Code, 1000);
        Add({"METER", QLatin1String(c.Meter), "FUEL", "", "[BTU]"}, 1000);
        // A Btu total of no fuel meter keeps its value.
        Add({"METER", "M-ELEC", "TOTAL", "", "[BTU]"}, 1000);
        // Both results carry [BTU], so the unit line alone cannot tell them apart: for M-NGAS,
        // result 0 must take code 2's value and [m³] while result 1 stays at 1000.
        Building().ConvertHourlyReports(0);
        EXPECT_DOUBLE_EQ(Reports().Result(0).values.at(0), expected) << c.Meter;
        EXPECT_EQ(Reports().Result(0).title[4], QString::fromUtf8(c.Unit)) << c.Meter;
        EXPECT_DOUBLE_EQ(Reports().Result(1).values.at(0), 1000);
        EXPECT_EQ(Reports().Result(1).title[4], QStringLiteral("[BTU]"));
    }
}

TEST_F(Doe22BuildingResults, EnergyAndPowerBecomeKilowatts)
{
    Bind();
    const double energy = Converted(0, 7);
    const double power = Converted(6, 3412.14163312794);
    Add({"A", "B", "C", "", "[KWH]"}, 7);
    Add({"D", "E", "F", "", "[BTU/HR]"}, 3412.14163312794);
    Building().ConvertHourlyReports(0);
    EXPECT_DOUBLE_EQ(Reports().Result(0).values.at(0), energy);
    EXPECT_EQ(Reports().Result(0).title[4], QStringLiteral("[kW]"));
    EXPECT_NEAR(Reports().Result(1).values.at(0), power, 1e-12);
    // 3412.14163312794 Btu/h make one kilowatt, so this checks the factor itself, which comparing
    // with Converted() cannot do.
    EXPECT_NEAR(power, 1, 1e-9);
    EXPECT_EQ(Reports().Result(1).title[4], QStringLiteral("[kW]"));
}

}  // namespace
