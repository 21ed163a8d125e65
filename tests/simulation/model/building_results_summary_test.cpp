/*
 * Checks the tab-separated results summary that a building writes, line by line and column by
 * column. A test building returns fixed consumptions, uses and demands, so the figures in the text
 * can be traced to its overrides. SummaryBuilding sets up captions, French number format and one
 * office, and serves both a plain fixture and one that runs over cases of the estimated demand.
 * Positions follow the layout: title, blank, heads and units at 0 to 3, twelve months from 4, the
 * year at 16, then the uses by energy from 18.
 */
#include "framework/base/format_settings.h"
#include "framework/base/string_list.h"
#include "framework/model/text_lines.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/results_faces.h"
#include "support/model_doubles.h"

#include <gtest/gtest.h>

#include <array>

namespace
{

// A building whose electricity, all of it area lighting, is 100.5 kWh in
// January, whose natural gas heats 40 kWh over the year, and whose electric
// demand is 12 kW in January. Without its gas end use the uses no longer
// account for the gas it burns.
class TSummaryBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;

    double GetMonthlyConsumption(int Energy, int Month) const override
    {
        // YearMonth asks for the year's total. Gas answers to that alone, so the month lines must
        // leave its columns empty.
        if (Energy == 1)
            return Month == 0 || Month == YearMonth ? 100.5 : 0;
        return Energy == 2 && Month == YearMonth ? 40 : 0;
    }
    double GetMonthlyUsage(TOrvElectricalOrFuel Kind, TOrvUsageID Usage, int Month) const override
    {
        using U = TOrvUsageID;
        // Just the two single kinds are faked; the combined kind runs the building's own method.
        if (Kind == TOrvElectricalOrFuel::uBoth)
            return TOrvCustomBuilding::GetMonthlyUsage(Kind, Usage, Month);
        if (Kind == TOrvElectricalOrFuel::uElectrical && (Usage == U::ueAreaLights || Usage == U::ueTotal))
            return GetMonthlyConsumption(1, Month);
        if (Kind == TOrvElectricalOrFuel::uFuel && (Usage == U::ueSpaceHeat || Usage == U::ueTotal))
            return GetMonthlyConsumption(2, Month);
        return 0;
    }
    double GetEnergyEndUse(int Energy, TOrvUsageID Usage) const override
    {
        return Energy == 2 && (Usage == TOrvUsageID::ueSpaceHeat || Usage == TOrvUsageID::ueTotal) ? GasEndUse
                                                                                                   : 0;
    }
    double GetMonthlyDemand(int Energy, int Month) const override
    {
        return Energy == 1 && Month == 0 ? 12 : 0;
    }

    // Public so that a test can change it after the building is made; the override reads it at
    // each call.
    double GasEndUse = 40;
};

// Captions "C0" to "C74" in place of the programme's.
TStringList CaptionSection()
{
    TStringList lines;
    lines.Add(QStringLiteral("[==V.STRG-F==]"));
    for (int n = 0; n < 75; ++n)
        lines.Add(QStringLiteral("C%1").arg(n));
    return lines;
}

// An estimated demand whose January percentile is 84.6 kW with markers
// 10.5, 0 and 14.25 kW, and whose February search did not settle.
class TFixedEstimatedDemand : public IOrvEstimatedDemand
{
public:
    void Execute() override {}
    double GetPercentile(int Month) const override { return Month == 0 ? 84.6 : Month == 1 ? -1 : 0; }
    double GetStatisticalMarker(int Marker, int Month) const override
    {
        constexpr std::array<double, 3> kJanuary{10.5, 0, 14.25};
        // The call to at() throws for a marker above 2, so a request for a fourth one would fail
        // the test.
        return Month == 0 ? kJanuary.at(static_cast<size_t>(Marker)) : 0;
    }
    void SaveResults(TStringList&) const override {}
    void LoadResults(const TStringList&) override {}
    void Vlist(TOrvvarList&) override {}
};

// A project that gives its buildings an estimated demand, or none.
class TSummaryProject : public TFakeProject
{
public:
    explicit TSummaryProject(bool MakesDemand) : FMakesDemand(MakesDemand) {}

    std::unique_ptr<IOrvEstimatedDemand> NewEstimatedDemand(TOrvCustomBuilding*) const override
    {
        return FMakesDemand ? std::make_unique<TFixedEstimatedDemand>() : nullptr;
    }

private:
    bool FMakesDemand;
};

// The building of one office under French captions and number format.
class SummaryBuilding
{
protected:
    explicit SummaryBuilding(bool MakesDemand) : project(MakesDemand)
    {
        VarLibrary().loadLib(CaptionSection());
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        building.SetTypeOf(TOrvBuildingType::buProposed);
        building.SetIdex(0);
        auto space = std::make_unique<TOrvCustomBuildingSpace>(&building);
        space->SetName(QStringLiteral("Bureaux"));
        space->SetZoneArea(1000);
        building.BuildingSpaces().Add(std::move(space));
    }
    ~SummaryBuilding() { FreeGlobalInputFiles(); }
    // A copy would hold a building that still points to the project, rule and calculation of the
    // first object.
    SummaryBuilding(const SummaryBuilding&) = delete;
    SummaryBuilding& operator=(const SummaryBuilding&) = delete;

    QStringList Summary()
    {
        TStringList lines;
        building.WriteResultsSummary(lines);
        return lines.Lines();
    }

    // First member, so the French format is in force before the others are built and until they
    // are gone.
    const TUserFormatSettingsScope french{FrenchUserFormatSettings()};
    TSummaryProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};
    TFakeRule rule{3};
    TSummaryBuilding building{&project, &rule, &calculation};
};

class ResultsSummary : public ::testing::Test, protected SummaryBuilding
{
protected:
    ResultsSummary() : SummaryBuilding(false) {}
};

TEST_F(ResultsSummary, OpensWithTheBuildingAndTheColumnHeads)
{
    const QStringList lines = Summary();
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines.at(0), QStringLiteral("#\tC14\tProposé\tR3"));
    EXPECT_EQ(lines.at(1), QString());
    const QStringList heads = lines.at(2).split(u'\t');
    // One label column, electricity and fuel, three single fuels, eleven uses for each of the two
    // kinds, the total and the demand, and the empty piece that split() gives after the closing
    // tab: 31.
    ASSERT_EQ(heads.size(), 1 + 2 + 3 + 22 + 2 + 1);
    EXPECT_EQ(heads.at(1), QStringLiteral("Electricité"));
    EXPECT_EQ(heads.at(2), QStringLiteral("Combustible"));
    EXPECT_EQ(heads.at(6), QStringLiteral("Éclairage int."));
    EXPECT_EQ(heads.at(17), QStringLiteral("Éclairage int. ©"));
    EXPECT_EQ(heads.at(28), QStringLiteral("C8"));
    EXPECT_EQ(heads.at(29), QStringLiteral("C51"));
    EXPECT_EQ(lines.at(3), u'\t' + QStringLiteral("kWh\t").repeated(28) + QStringLiteral("kW\t"));
}

TEST_F(ResultsSummary, AMonthLineHoldsItsUsesTotalAndDemandAndZerosAreLoneTabs)
{
    const QStringList lines = Summary();
    const QStringList january = lines.at(4).split(u'\t');
    EXPECT_EQ(january.at(0), QStringLiteral("Janvier"));
    EXPECT_EQ(january.at(1), QStringLiteral("100,50"));  // the electricity of the month
    EXPECT_EQ(january.at(3), QString());                 // the fuels' own columns stay empty
    EXPECT_EQ(january.at(6), QStringLiteral("100,50"));  // electric area lighting
    EXPECT_EQ(january.at(28), QStringLiteral("100,50"));
    EXPECT_EQ(january.at(29), QStringLiteral("12,00"));
    const QStringList year = lines.at(4 + 12).split(u'\t');
    EXPECT_EQ(year.at(0), QStringLiteral("Total"));
    EXPECT_EQ(year.at(2), QStringLiteral("40,00"));
    EXPECT_EQ(year.at(22), QStringLiteral("40,00"));  // fuel space heating
    // The year adds both kinds, 100.5 of electricity and 40 of gas.
    EXPECT_EQ(year.at(28), QStringLiteral("140,50"));
    EXPECT_EQ(year.size(), 30);  // the year has no demand
}

TEST_F(ResultsSummary, TheYearsUsesByEnergyFollowTheMonths)
{
    const QStringList lines = Summary();
    // Four opening lines, thirteen lines of months and year and one blank put the heads of this
    // table at 18, its units at 19 and its first use at 20.
    const int uses = 4 + 13 + 1;
    EXPECT_EQ(lines.at(uses - 1), QString());
    EXPECT_EQ(lines.at(uses + 1), QStringLiteral("\tkWh\tkWh\tkWh\tkWh\tkWh\t"));
    EXPECT_EQ(lines.at(uses + 2), QStringLiteral("Éclairage int.\t100,50\t\t\t\t\t"));
    // The heat comes from gas, so 40 stands in the fuel column and again in the first of the three
    // single fuels, while electricity stays empty.
    EXPECT_EQ(lines.at(uses + 2 + 5), QStringLiteral("Chauffage\t\t40,00\t40,00\t\t\t"));
    EXPECT_EQ(lines.at(uses + 2 + 11), QStringLiteral("C8\t100,50\t40,00\t40,00\t\t\t"));
}

TEST_F(ResultsSummary, FuelsTheUsesDoNotAccountForGetTheirOwnColumns)
{
    // The year still burns 40 kWh of gas but its end uses now give 0, so the gas shows in its own
    // column. January stays empty because the building has no monthly gas.
    building.GasEndUse = 0;
    const QStringList lines = Summary();
    EXPECT_EQ(lines.at(4).split(u'\t').at(3), QString());
    EXPECT_EQ(lines.at(4 + 12).split(u'\t').at(3), QStringLiteral("40,00"));
}

TEST_F(ResultsSummary, CountsAreasSystemsSpacesAndMessagesCloseIt)
{
    building.NewHvac(TOrvHvacSystemType::sys4, TOrvHvacSystemType::sysNil, false)
        ->SetName(QStringLiteral("UTA-1"));
    project.Handler = [](TOrvMsgValidationList*, int Code, const QString&, const QString&, QString& Text) {
        Text = QStringLiteral("Message %1").arg(Code);
    };
    building.Warnings().AddError(200004, {}, QString());
    const QStringList lines = Summary();
    // The search compares whole lines, so leading spaces, empty columns and closing tabs are part
    // of what is checked.
    for (const char* line : {"C61\t1,00\t", "C62\t1,00\t", "C47-GazNaturel [BTU/H]\t\t",
                             "C63-HOTW [BTU/H]\t\t", "C64 [pi²]", " C74-NORD\t\t", " C65\t1000,00\t",
                             "C24\t\t", "C23\t1,00\t", "S0\t4\t\tUTA-1", "Z0\tBureaux", "W0\tMessage 200004"})
        EXPECT_TRUE(lines.contains(QString::fromUtf8(line))) << line;
    EXPECT_EQ(lines.last(), QString());
}

// Whether the rule asks for the estimated demand, whether the building has
// one, and whether the summary shows its columns.
struct TDemandCase
{
    // Becomes the last part of the test's name, so it must be unique and made of letters and
    // digits.
    const char* Name;
    bool Asks, Made, Columns;
};

class EstimatedDemandColumns : public ::testing::TestWithParam<TDemandCase>, protected SummaryBuilding
{
protected:
    // GoogleTest sets the parameter before it constructs the fixture, so GetParam() can be used
    // here. Made has to go through the base because the project takes it on construction; Asks can
    // follow, since the rule is already built by then.
    EstimatedDemandColumns() : SummaryBuilding(GetParam().Made) { rule.DoEstDemand = GetParam().Asks; }
};

TEST_P(EstimatedDemandColumns, FollowTheDemandOnlyWhenTheRuleAsksAndTheBuildingHasOne)
{
    const QStringList lines = Summary();
    const QString units = u'\t' + QStringLiteral("kWh\t").repeated(28) + QStringLiteral("kW\t");
    const QStringList january = lines.at(4).split(u'\t');
    const QStringList february = lines.at(5).split(u'\t');
    EXPECT_EQ(january.at(29), QStringLiteral("12,00"));
    // The year line never has a demand.
    EXPECT_EQ(lines.at(4 + 12).split(u'\t').size(), 30);
    // Without the columns the table must look as it does in the plain tests: 31 pieces in a month
    // line, the last one empty.
    if (!GetParam().Columns) {
        EXPECT_EQ(lines.at(2).split(u'\t').size(), 31);
        EXPECT_EQ(lines.at(3), units);
        EXPECT_EQ(january.size(), 31);
        return;
    }
    EXPECT_TRUE(lines.at(2).endsWith(QStringLiteral("\tC51\tPERC\tP25\tP50\tP75\t")));
    // No unit under the percentile rank, kW under each percentile's peak.
    EXPECT_EQ(lines.at(3), units + QStringLiteral("\tkW\tkW\tkW\t"));
    // Four more pieces than the plain 31: the rank and the three peaks.
    ASSERT_EQ(january.size(), 35);
    // The rank without decimals, the peaks with two, a 0 as a lone tab.
    EXPECT_EQ(january.mid(30), (QStringList{QStringLiteral("85"), QStringLiteral("10,50"), QString(),
                                            QStringLiteral("14,25"), QString()}));
    // A search that did not settle shows its -1.
    ASSERT_EQ(february.size(), 35);
    EXPECT_EQ(february.at(30), QStringLiteral("-1"));
}

// Each condition is dropped once from the case that shows the columns. The lambda names a test
// after its case instead of its index.
INSTANTIATE_TEST_SUITE_P(Cases, EstimatedDemandColumns,
                         ::testing::Values(TDemandCase{"AskedAndMade", true, true, true},
                                           TDemandCase{"NotAsked", false, true, false},
                                           TDemandCase{"AskedButNoneMade", true, false, false}),
                         [](const ::testing::TestParamInfo<TDemandCase>& Info) { return Info.param.Name; });

}  // namespace
