// What a DOE-2.2 building reads of its listing: the plant values of the
// loop and unit reports, and the engine messages it refuses or accepts.
#include "doe22_fixture.h"

#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/project_tables.h"

namespace
{

using L = TOrvWaterLoopType;

// The name a listing gives a water loop.
QString LoopName(L Loop)
{
    return WaterLoopCode(Loop) + QStringLiteral("-LOOP");
}

class Doe22BuildingReports : public TDoe22Calculation
{
protected:
    Doe22BuildingReports()
    {
        Project->SetOnBuildingError(
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            });
    }
    // The building's final-run reading of a listing of these reports.
    TOrvDoe22Building& Read(const QStringList& Reports)
    {
        TOrvDoe22Building& building = Bind();
        // Authored from the listing rules for these tests, not engine output;
        // two blank lines part the reports, as in a listing.
        QStringList lines{"  DOE-2.2-48r   12/01/2025  \"10:02:11\"   SIM RUN  1",
                          " ORVIPR                                 BATIMENT D'ESSAI   2.2-48r",
                          " WEATHER FILE- MONTREAL QC CWEC", ""};
        lines << Reports;
        auto* second = dynamic_cast<TOrvDoe2Extractor*>(building.Extractor2());
        EXPECT_NE(second, nullptr);
        if (second != nullptr)
            second->Extract(TStringList(lines), FinalRun, QString(), true);
        return building;
    }
    // The plant reports: loop overloads (PS-D), loop ratings (PV-A) and the
    // yearly loads of three units (PS-H), the heat-pump loop's boiler first.
    QStringList PlantReports()
    {
        const QString boiler =
            dynamic_cast<const TOrvHpWaterLoop&>(*Building().HpWaterLoop()).Boiler().NameCode();
        return {" REPORT- PS-D Circulation Loop Loads   Bureau",
                "  H1",
                "  H2",
                "  H3",
                "  H4",
                "  H5",
                "  " + LoopName(L::wltHot),
                "  Hours  25",
                "  " + LoopName(L::wltHotLT),
                "  Hours  30",
                "  " + LoopName(L::wltHeatPump),
                "  Hours  90",
                "  " + LoopName(L::wltChilled),
                "  Hours  5",
                "  " + LoopName(L::wltChilledDummy),
                "  Hours  12",
                "",
                "",
                " REPORT- PV-A Plant Design Parameters   Bureau",
                "  *** PRIMARY EQUIPMENT ***",
                "  H1",
                "  H2",
                "  BOILER-1  " + LoopName(L::wltHot) + "  150.0",
                "  BOILER-2  " + LoopName(L::wltHot) + "  50.0",
                "  BOILER-3  " + LoopName(L::wltHeatPump) + "  -75.0",
                "  CHILLER-1  " + LoopName(L::wltChilled) + "  -90.0",
                "  ***",
                "",
                "",
                " REPORT- PS-H Loads and Energy Usage for " + boiler,
                "  H1",
                "  YR  -150.0  -20.0",
                "",
                "",
                " REPORT- PS-H Loads and Energy Usage for EQU-EF-1",
                "  H1",
                "  YR  300.0  -40.0",
                "",
                "",
                " REPORT- PS-H Loads and Energy Usage for EQU-EC-1",
                "  H1",
                "  YR  60.0  7.0",
                "",
                ""};
    }
    // A messages report: two errors, a warning the DOE-2 building refuses,
    // one it lets pass, and an internal note.
    static QStringList MessagesReport(bool WithErrors)
    {
        QStringList lines{" REPORT- ATTN  Messages and warnings   Bureau",
                          "  ------------------------------------------------",
                          "  **WARNING** Zone Z1 has no exterior wall", "     check its polygon",
                          "  CURINV: S-1 READ BACK"};
        if (WithErrors)
            lines << "  **ERROR** Polygon FLR-1 is not closed"
                  << "  **WARNING** Capacity of EC-LOOP is smaller than peak loop load of 120.0"
                  << "  **ERROR** Space S-2 has no floor"
                  << "     below it";
        return lines << ""
                     << "";
    }

    static constexpr int FinalRun = 2;
    QStringList Messages;
};

TEST_F(Doe22BuildingReports, ThePlantValuesComeFromTheLoopAndUnitReports)
{
    const TOrvDoe22Building& building = Read(PlantReports());
    // Ratings are magnitudes summed by loop; the boiler size is the
    // heat-pump loop's.
    EXPECT_DOUBLE_EQ(building.GetSimulatedLoopRatedValue(L::wltHot, 0), 200);
    EXPECT_DOUBLE_EQ(building.GetSimulatedLoopRatedValue(L::wltChilled, 1), 90);
    EXPECT_DOUBLE_EQ(building.GetSimulatedBoilerSize(), 75);
    // The heat-pump loop's boiler load, its first yearly column.
    EXPECT_DOUBLE_EQ(building.GetSimulatedBoilerLoad(), 150);
    // A chilled-water equipment gives its second column in heating.
    EXPECT_DOUBLE_EQ(building.GetSimulatedEquipmentValue("EQU-EF-1", 0), 40);
    EXPECT_DOUBLE_EQ(building.GetSimulatedEquipmentValue("EQU-EF-1", 1), 300);
    EXPECT_DOUBLE_EQ(building.GetSimulatedEquipmentValue("EQU-EC-1", 0), 60);
    EXPECT_DOUBLE_EQ(building.GetSimulatedEquipmentValue("EQU-EC-9", 0), 0);
    // The overloaded hours of a mode's loops only: 90 h of the heat-pump
    // loop count in neither.
    EXPECT_DOUBLE_EQ(building.GetOverLoadedHours(0), 30);
    EXPECT_DOUBLE_EQ(building.GetOverLoadedHours(1), 12);
    EXPECT_DOUBLE_EQ(building.GetDhwCorrection(2), 0);
    EXPECT_FALSE(building.GetCoolingTowerDualUse());
}

TEST_F(Doe22BuildingReports, WithoutThePlantReportsEveryValueIsZero)
{
    const TOrvDoe22Building& building = Read(MessagesReport(false));
    EXPECT_DOUBLE_EQ(building.GetSimulatedLoopRatedValue(L::wltHot, 0), 0);
    EXPECT_DOUBLE_EQ(building.GetSimulatedBoilerSize(), 0);
    EXPECT_DOUBLE_EQ(building.GetSimulatedBoilerLoad(), 0);
    EXPECT_DOUBLE_EQ(building.GetSimulatedEquipmentValue("EQU-EF-1", 0), 0);
    EXPECT_DOUBLE_EQ(building.GetOverLoadedHours(0), 0);
}

TEST_F(Doe22BuildingReports, EveryEngineErrorIsRefusedAndTheWarningsAreJudged)
{
    TOrvDoe22Building& building = Read(MessagesReport(true));
    EXPECT_FALSE(building.CheckEngineMessages());
    // Both errors with their texts, then the loop warning as a DOE-2 run
    // judges it; the other warning and the internal note add nothing.
    ASSERT_EQ(Messages.size(), 3) << Messages.join(u'|').toStdString();
    EXPECT_TRUE(Messages.at(0).startsWith("100060 ErrorCode=")) << Messages.at(0).toStdString();
    EXPECT_TRUE(Messages.at(0).contains("FLR-1 is not closed")) << Messages.at(0).toStdString();
    EXPECT_TRUE(Messages.at(1).startsWith("100060 ErrorCode=")) << Messages.at(1).toStdString();
    EXPECT_TRUE(Messages.at(1).contains("has no floor")) << Messages.at(1).toStdString();
    EXPECT_EQ(Messages.at(2), "300004 ");
}

TEST_F(Doe22BuildingReports, AReportOfHarmlessWarningsPasses)
{
    TOrvDoe22Building& building = Read(MessagesReport(false));
    EXPECT_TRUE(building.CheckEngineMessages());
    EXPECT_TRUE(Messages.isEmpty()) << Messages.join(u'|').toStdString();
}

}  // namespace
