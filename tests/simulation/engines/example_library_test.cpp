// The authored building calculated in process over the shipped example
// libraries with each engine's stand-in: every system default the variable
// library must give is given, so none reaches the engine input as a missing
// -1, and the static pressures stay within the library's maximums.
#include "simulation/engines/builder/builder_fixture.h"

#include "document/zones/zone_sections.h"
#include "simulation/engines/doe22/doe22_types.h"
#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/engines/engine_run_files.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace
{

const QString Shipped = QStringLiteral(ORV_TEST_FIXTURES "/../../data/");

QByteArray ReadFile(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

class ExampleLibrary : public builder_test::BuilderTest,
                       public testing::WithParamInterface<TOrvCalculationType>
{
protected:
    ExampleLibrary()
    {
        InstallZoneClasses();
        Environment.CalculationType = GetParam();
        Environment.ReadRessource = [](QByteArray& Stream, const QString&, const QString& File) {
            Stream = ReadFile(Shipped + File);
        };
        const QString doe2 = Environment.DOEPath + u'/';
        for (const char* program : {"doebdl", "doesim"})
            QFile::copy(QStringLiteral(ORV_DOE2_STANDIN_FOLDER "/") + QLatin1String(program),
                        doe2 + QLatin1String(program));
        for (const char* library : {"hdrfil.bin", "bdllib.bin", "bdlkey.bin", "w4lib.dat"})
            engine_run_files::Write(doe2 + QLatin1String(library), "library of the stand-in\n");
        const QString eplus = Environment.EPLUSPath + u'/';
        for (const char* batch : EplusFic.R)
            QFile::copy(QStringLiteral(ORV_EPLUS_STANDIN_FOLDER "/") + QLatin1String(batch),
                        eplus + QLatin1String(batch));
        const QString doe22 = Environment.DOE22Path + u'/';
        for (const char* program : DOE22FIC.P)
            QFile::copy(QStringLiteral(ORV_DOE22_STANDIN_FOLDER "/") + QLatin1String(program),
                        doe22 + QLatin1String(program));
        for (const char* library : DOE22FIC.B)
            engine_run_files::Write(doe22 + QLatin1String(library), "library of the stand-in\n");
        for (const char* station : {"94795w", "BCO", "04772w", "MIR", "14639w", "04770w", "04708w", "04752w",
                                    "15619w", "77912w", "04785w", "STH", "STJ", "04730w", "04790w"}) {
            const QString name = QStringLiteral("meteo/w") + QLatin1String(station);
            engine_run_files::Write(doe2 + name + QStringLiteral(".bin"), "weather\n");
            engine_run_files::Write(eplus + name + QStringLiteral(".epw"), "weather\n");
            engine_run_files::Write(doe22 + name + QStringLiteral(".bin"), "weather\n");
        }
    }
    ~ExampleLibrary() override
    {
        Project.reset();
        ResetZoneClasses();
    }

    // The authored building built for the second service rule (a reference
    // and two proposed buildings) and calculated, its messages recorded with
    // their codes.
    void Calculate()
    {
        Project = BuildEngineProject(
            Load(ReadFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/building/building.xml"))),
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            },
            {TOrvRuleType::rtGistol2}, Environment);
        Project->Calculations().Find(GetParam())->SetRunTimeOut(60);
        Project->Execute();
    }
    std::vector<TOrvCustomBuilding*> Buildings() const
    {
        auto* rule =
            dynamic_cast<TOrvGistol2Rule*>(TOrvRules(*Project->Calculations().Find(GetParam())).Gistol2());
        if (rule == nullptr)
            return {};
        return {rule->Breference(), rule->Bproposed(), rule->Bproposed2()};
    }

    QStringList Messages;
    std::unique_ptr<TOrvProject> Project;
};

// A system value the library gives: its name for the failure message and
// its reading.
struct TGiven
{
    const char* Name;
    std::function<double(const TOrvHvacCustomSystem&)> Value;
};

// The system defaults a calculation computes with. A missing one reads -1;
// the temperatures are °F, the others must be above 0 (the crankcase heat
// and the adjustment factors may be 0).
const std::vector<TGiven> SystemValues = {
    {"supply fan mechanical efficiency",
     [](const auto& S) { return S.VentilationSystem().MechEfficiency(); }},
    {"supply maximum static pressure",
     [](const auto& S) { return S.VentilationSystem().MaxStaticPressure(); }},
    {"return fan mechanical efficiency",
     [](const auto& S) { return S.VentilationSystem().ReturnAirSystem().MechEfficiency(); }},
    {"return maximum static pressure",
     [](const auto& S) { return S.VentilationSystem().ReturnAirSystem().MaxStaticPressure(); }},
    {"fan control", [](const auto& S) { return double(S.VentilationSystem().FanControl()); }},
    {"low-speed ratios", [](const auto& S) { return double(S.VentilationSystem().LowSpeedRatios()); }},
    {"motor placement", [](const auto& S) { return double(S.VentilationSystem().MotorPlacement().size()); }},
    {"fan temperature rise", [](const auto& S) { return S.VentilationSystem().DeltaT(); }},
    {"minimum flow per area", [](const auto& S) { return S.VentilationSystem().AreaMinFlow(); }},
    {"minimum VAV box aperture", [](const auto& S) { return S.VentilationSystem().VavBoxMinAperture(); }},
    {"power/flow ratio", [](const auto& S) { return S.VentilationSystem().GetPowerFlowRatio(); }},
    {"minimum fan ratio", [](const auto& S) { return S.VentilationSystem().GetMinFanRatio(); }},
    {"exhaust power/flow ratio",
     [](const auto& S) { return S.VentilationSystem().ExhaustSystem().PowerFlowRatio(); }},
    {"maximum outside-air fraction",
     [](const auto& S) { return S.VentilationSystem().OutsideAirSystem().MaxFraction(); }},
    {"outside-air temperature range",
     [](const auto& S) {
         const TOrvHvacVentilationOutsideAirSystem& air = S.VentilationSystem().OutsideAirSystem();
         return air.OutsideMaximumTemp() - air.OutsideMinimumTemp();
     }},
    {"baseboard control", [](const auto& S) { return double(S.HeatingSystem().BaseBoard().ControlType()); }},
    {"baseboard multiplying factor",
     [](const auto& S) { return S.HeatingSystem().BaseBoard().MultFactor(); }},
    {"dehumidification set point",
     [](const auto& S) { return S.CoolingSystem().DehumidificationSystem().SetPoint(); }},
    {"heating control range",
     [](const auto& S) { return S.HeatingSystem().ControlMaxTemp() - S.HeatingSystem().ControlMinTemp(); }},
    {"heating default limit", [](const auto& S) { return S.HeatingSystem().DefaultLimitTemp(); }},
    {"cooling control range",
     [](const auto& S) { return S.CoolingSystem().ControlMaxTemp() - S.CoolingSystem().ControlMinTemp(); }},
    {"cooling default limit", [](const auto& S) { return S.CoolingSystem().DefaultLimitTemp(); }},
};
// Read as they are, -1 when missing.
const std::vector<TGiven> SystemValuesMaybeZero = {
    {"crankcase heat", [](const auto& S) { return S.VentilationSystem().CrankcaseHeat(); }},
    {"baseboard adjustment", [](const auto& S) { return S.HeatingSystem().BaseBoard().AjustmentFactor(); }},
    {"terminal adjustment", [](const auto& S) { return S.HeatingSystem().Terminal().AjustmentFactor(); }},
};

TEST_P(ExampleLibrary, GivesEverySystemItsDefaultsAndRaisesNoStaticPressureWarning)
{
    Calculate();
    ASSERT_TRUE(Project->Calculations().Find(GetParam())->RunOK()) << Messages.join(u'\n').toStdString();
    EXPECT_TRUE(Messages.filter(QRegularExpression(QStringLiteral("^20008[09] "))).isEmpty())
        << Messages.join(u'\n').toStdString();
    const std::vector<TOrvCustomBuilding*> buildings = Buildings();
    ASSERT_EQ(buildings.size(), 3u);
    int systems = 0;
    for (TOrvCustomBuilding* building : buildings) {
        ASSERT_NE(building, nullptr);
        for (TOrvHvacCustomSystem* system : building->HvacSystems()) {
            ++systems;
            SCOPED_TRACE(system->Name().toStdString());
            for (const TGiven& given : SystemValues)
                EXPECT_GT(given.Value(*system), 0) << given.Name;
            for (const TGiven& given : SystemValuesMaybeZero)
                EXPECT_GE(given.Value(*system), 0) << given.Name;
            // Efficiencies are fractions.
            EXPECT_LE(system->VentilationSystem().MechEfficiency(), 1);
            EXPECT_LE(system->VentilationSystem().ReturnAirSystem().MechEfficiency(), 1);
        }
    }
    // At least the four authored systems in each of the three buildings.
    EXPECT_GE(systems, 12);
}

// The plant's defaults: the boilers' and chillers' ratios and losses, the
// cooling tower's, the loops' pump speeds.
TEST_P(ExampleLibrary, GivesThePlantItsDefaults)
{
    Calculate();
    ASSERT_TRUE(Project->Calculations().Find(GetParam())->RunOK()) << Messages.join(u'\n').toStdString();
    for (TOrvCustomBuilding* building : Buildings()) {
        ASSERT_NE(building, nullptr);
        TOrvCustomPlant& plant = building->Plant();
        for (const TOrvPlantEquipment* boiler : plant.Boilers()) {
            if (!boiler->GetEnabled())
                continue;
            SCOPED_TRACE(boiler->Name().toStdString());
            EXPECT_GT(boiler->ElectricEfficiency(), 0);
            EXPECT_GT(boiler->MinRatio(), 0);
            EXPECT_GT(boiler->MaxRatio(), 0);
            EXPECT_GE(boiler->Losses(), 0);
        }
        for (const TOrvPlantEquipment* item : plant.Chillers()) {
            if (!item->GetEnabled())
                continue;
            SCOPED_TRACE(item->Name().toStdString());
            const auto* chiller = dynamic_cast<const TOrvChiller*>(item);
            ASSERT_NE(chiller, nullptr);
            EXPECT_GT(chiller->MinRatio(), 0);
            EXPECT_GT(chiller->MaxRatio(), 0);
            EXPECT_GT(chiller->OpeRatio(), 0);
            EXPECT_GE(chiller->HotGasRatio(), 0);
            EXPECT_GE(chiller->DbunHotGasRatio(), 0);
            EXPECT_GE(chiller->PowerRatio(), 0);
            EXPECT_GT(chiller->CompressorEfficiency(), 0);
            EXPECT_GE(chiller->Losses(), 0);
        }
        if (const TOrvCoolingTower* tower = plant.CoolingTower()) {
            EXPECT_GT(tower->GetEIR(), 0);
            EXPECT_GT(tower->GetMinExitTemp(), 0);
            EXPECT_GT(tower->GetPumpMinSpeed(), 0);
        }
        for (const TOrvCustomWaterLoop* loop : building->WaterLoops()) {
            if (loop->GetEnabled()) {
                EXPECT_GT(loop->PumpMinSpeed(), 0) << loop->Name().toStdString();
            }
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Engines, ExampleLibrary,
                         testing::Values(TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus,
                                         TOrvCalculationType::ctDOE22));

}  // namespace
