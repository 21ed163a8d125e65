// The authored building of type 12 built for the Dovra rule with
// EnergyPlus, run against the EnergyPlus stand-in over the example
// libraries, its results brought back into the Dovra record.
#include "builder_fixture.h"

#include "document/core/project_file_codec.h"
#include "document/programme/simulated_building_record.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/custom_weather.h"
#include "simulation/engines/builder/results_storage.h"
#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/engines/engine_run_files.h"

#include <QFile>

namespace
{

using namespace builder_test;

class EplusDovraCalculation : public BuilderTest
{
protected:
    EplusDovraCalculation()
    {
        InstallZoneClasses();
        Environment.CalculationType = TOrvCalculationType::ctEPlus;
        // Serves the libraries from the data folder of the source tree. A file that cannot be
        // opened gives an empty stream and no exception.
        Environment.ReadRessource = [](QByteArray& Stream, const QString&, const QString& File) {
            QFile file(QStringLiteral(ORV_TEST_FIXTURES "/../../data/") + File);
            Stream = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        };
        const QString engine = Environment.EPLUSPath + u'/';
        for (const char* batch : EplusFic.R)
            QFile::copy(QStringLiteral(ORV_EPLUS_STANDIN_FOLDER "/") + QLatin1String(batch),
                        engine + QLatin1String(batch));
        // The content is a dummy: the files only have to exist under the names the run looks for,
        // "meteo/w", the station and ".epw".
        for (const char* station : engine_run_files::ShippedWeatherStations) {
            QFile weather(engine + QStringLiteral("meteo/w") + QLatin1String(station) + QStringLiteral(".epw"));
            EXPECT_TRUE(weather.open(QIODevice::WriteOnly));
            weather.write("weather\n");
        }
    }
    ~EplusDovraCalculation() override { ResetZoneClasses(); }
};

TEST_F(EplusDovraCalculation, TheDovraRecordGetsTheEnginesMonthlyConsumptions)
{
    std::unique_ptr<TOrvProject> project = Build(
        ReadProjectFileText(QStringLiteral(ORV_TEST_FIXTURES "/simulation/building/building.xml")),
        {TOrvRuleType::rtDovra});
    ASSERT_TRUE(project);
    // The results can only be stored after a successful run, hence the assertion on RunOK before
    // the document is touched.
    project->Execute();
    ASSERT_TRUE(project->Calculations().Find(TOrvCalculationType::ctEPlus)->RunOK());
    TXMLVocationContainer& root = *Doc.DocumentElementAs<TXMLVocationContainer>(u"Root");
    // The results are written into the same document the project was built from, and the monthly
    // record is then read back from its root.
    EXPECT_FALSE(StoreCalculationResults(*project, root, TOrvCalculationType::ctEPlus));
    TXMLMonthlyUsageContainer& monthly = *SimulatedBuildingRecord(root).Get_MonthlyData();
    // The stand-in's electricity: the four conditioned zones of 500, 400,
    // 300 and 250 ft² (134.709408 m²) at the density of 1 written for their
    // lights, over January's 744 and February's 672 hours.
    const double area = 1450 * 0.09290304;
    // 1450 ft² are 134.709408 m², so January gives 134.709408 * 744 / 1000, about 100.224 kWh, and
    // February with 672 hours about 90.525 kWh.
    EXPECT_NEAR(monthly.Get_JanuaryUsage()->Get_ElectricityUsage()->Get_kWhConsumption()->Get_ValueDouble(),
                area * 744 / 1000, 1e-6);
    EXPECT_NEAR(monthly.Get_FebruaryUsage()->Get_ElectricityUsage()->Get_kWhConsumption()->Get_ValueDouble(),
                area * 672 / 1000, 1e-6);
    // The year of 8760 hours comes to about 1180.054 kWh; its tolerance is ten times that of a
    // single month.
    EXPECT_NEAR(monthly.Get_TotalUsage()->Get_ElectricityUsage()->Get_kWhConsumption()->Get_ValueDouble(),
                area * 8760 / 1000, 1e-5);
}

}  // namespace
