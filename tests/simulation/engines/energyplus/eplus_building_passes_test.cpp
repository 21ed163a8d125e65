// An EnergyPlus building's passes against the stand-in engine: the two
// steps of each pass, the files kept after it, the log of both steps and
// the run-end message of the final pass.
#include "eplus_engine_fixture.h"

#include <QFileInfo>

namespace
{

class EplusBuildingPasses : public TEplusEngineRun
{
protected:
    EplusBuildingPasses()
    {
        Project->SetOnCalcRunEnd([this](TOrvCustomCalculation*, const QString& Msg) { Ends << Msg; });
    }
    QStringList Ends;
};

TEST_F(EplusBuildingPasses, EachPassKeepsTheWrittenInputAndTheExpandedOneUnderItsName)
{
    struct
    {
        int Pass;
        int SizingMode;
        qsizetype Ends;
    } cases[] = {{0, 2, 0}, {1, -1, 1}};
    for (const auto& c : cases) {
        TOrvEplusBuilding& building = Service();
        building.SetAutoSizeMode(c.SizingMode);
        Bind(building, EplusTwoZoneInput);
        const QString file = building.GetFileName();
        building.RunCalculation(c.Pass);
        ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
        // The written input is kept beside the input the engine ran.
        const QStringList kept = Lines(file + QStringLiteral("tem.idf"));
        EXPECT_TRUE(kept.contains(QStringLiteral("HVACTemplate:System:VAV,"))) << c.Pass;
        EXPECT_EQ(kept.size(), QString::fromLatin1(EplusTwoZoneInput).count(u'\n')) << c.Pass;
        const QStringList ran = Lines(file + QStringLiteral(".idf"));
        EXPECT_EQ(ran, Lines(Eplus().ExpandedInputFileName())) << c.Pass;
        EXPECT_FALSE(ran.contains(QStringLiteral("HVACTemplate:System:VAV,"))) << c.Pass;
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral(".expidf"))) << c.Pass;
        EXPECT_FALSE(QFileInfo::exists(file + QStringLiteral("run.idf"))) << c.Pass;
        // One log holds the console output of both steps.
        const QStringList log = Lines(file + QStringLiteral(".log"));
        EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, expand step"))) << c.Pass;
        EXPECT_TRUE(log.contains(QStringLiteral("EnergyPlus stand-in, simulate step"))) << c.Pass;
        // Only the final pass ends the run.
        EXPECT_EQ(Ends.size(), c.Ends) << c.Pass;
    }
    ASSERT_EQ(Ends.size(), 1);
    EXPECT_TRUE(Ends.front().startsWith(QLatin1String("EnergyPlus Completed Successfully\n\r")));
}

}  // namespace
