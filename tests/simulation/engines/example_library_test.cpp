// The authored building calculated in process over the shipped example
// libraries with each engine's stand-in: every system, plant, space,
// refrigeration and pool default the variable library must give is given,
// so none reaches the engine input as a missing -1, the static pressures
// stay within the library's maximums and the temperatures are °F.
#include "simulation/engines/builder/builder_fixture.h"

#include "document/zones/zone_sections.h"
#include "simulation/engines/doe22/doe22_types.h"
#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/engines/engine_run_files.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/refrigeration_equipment.h"
#include "simulation/model/water_loops.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/gistol_rules.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"

#include <QFile>
#include <QRegularExpression>

#include <functional>

namespace
{

// Ends with a slash, so a file name can be appended as it is.
const QString Shipped = QStringLiteral(ORV_TEST_FIXTURES "/../../data/");

// A file that cannot be opened reads as an empty array, so its absence shows up later, in what the
// calculation makes of it.
QByteArray ReadFile(const QString& Name)
{
    QFile file(Name);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

// The test parameter is the engine to calculate with, so the same checks run against each engine
// in the list at the end.
class ExampleLibrary : public builder_test::BuilderTest,
                       public testing::WithParamInterface<TOrvCalculationType>
{
protected:
    // Fills the folders of all three engines, whichever one the parameter selects. This has to be
    // done before Calculate() hands the environment to the project.
    ExampleLibrary()
    {
        InstallZoneClasses();
        Environment.CalculationType = GetParam();
        // Resources are read straight from the shipped data folder by file name; the second
        // argument is ignored. The lambda captures nothing, since it uses namespace-level names
        // alone.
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
        // Station BCO, for example, gives meteo/wBCO.bin for the two DOE engines and
        // meteo/wBCO.epw for EnergyPlus.
        for (const char* station : engine_run_files::ShippedWeatherStations) {
            const QString name = QStringLiteral("meteo/w") + QLatin1String(station);
            engine_run_files::Write(doe2 + name + QStringLiteral(".bin"), "weather\n");
            engine_run_files::Write(eplus + name + QStringLiteral(".epw"), "weather\n");
            engine_run_files::Write(doe22 + name + QStringLiteral(".bin"), "weather\n");
        }
    }
    ~ExampleLibrary() override
    {
        // Released by hand so that the project is gone before the zone classes are reset. Left to
        // itself, the member would be destroyed after this body, and so after the reset.
        Project.reset();
        ResetZoneClasses();
    }

    // The authored building built for the second service rule (a reference
    // and two proposed buildings) and calculated, its messages recorded with
    // their codes.
    void Calculate()
    {
        // The message callback captures this fixture and runs while the project is built and
        // calculated. It replaces the text with the bare code, so the checks do not depend on the
        // wording.
        Project = BuildEngineProject(
            Load(ReadFile(QStringLiteral(ORV_TEST_FIXTURES "/simulation/building/building.xml"))),
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                // Entries read as the code, a blank, then the parameters. The static pressure
                // check searches for this form.
                Messages << QString::number(Code) + u' ' + Params;
                Text = QString::number(Code);
            },
            {TOrvRuleType::rtGistol2}, Environment);
        // Must come before Execute(), which runs the calculation under this limit.
        Project->Calculations().Find(GetParam())->SetRunTimeOut(60);
        Project->Execute();
    }
    // Call after Calculate(), since the project is null until then. The pointers are borrowed from
    // the rule, in the order reference, proposed, second proposed. A rule of another class gives
    // an empty list.
    std::vector<TOrvCustomBuilding*> Buildings() const
    {
        auto* rule =
            dynamic_cast<TOrvGistol2Rule*>(TOrvRules(*Project->Calculations().Find(GetParam())).Gistol2());
        if (rule == nullptr)
            return {};
        return {rule->Breference(), rule->Bproposed(), rule->Bproposed2()};
    }

    // Collected for the whole calculation and printed when a run fails.
    QStringList Messages;
    std::unique_ptr<TOrvProject> Project;
};

// A value the library gives to an object of the model: its name for the
// failure message and its reading.
template <class Of> struct TGiven
{
    const char* Name;
    // Takes the object by constant reference and returns a double, so counts and enumerations are
    // cast in the table entries that read them.
    std::function<double(const Of&)> Value;
};
using TSystemGiven = TGiven<TOrvHvacCustomSystem>;
using TSpaceGiven = TGiven<TOrvCustomBuildingSpace>;

// The system defaults a calculation computes with. A missing one reads -1;
// the temperatures are °F, the others must be above 0 (the crankcase heat
// and the adjustment factors may be 0).
const std::vector<TSystemGiven> SystemValues = {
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
         // The width of the range is read, not its two ends. If both ends are missing, -1 - (-1) =
         // 0, which fails the check for above 0. The control ranges below work the same way.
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
const std::vector<TSystemGiven> SystemValuesMaybeZero = {
    {"crankcase heat", [](const auto& S) { return S.VentilationSystem().CrankcaseHeat(); }},
    {"baseboard adjustment", [](const auto& S) { return S.HeatingSystem().BaseBoard().AjustmentFactor(); }},
    {"terminal adjustment", [](const auto& S) { return S.HeatingSystem().Terminal().AjustmentFactor(); }},
};

TEST_P(ExampleLibrary, GivesEverySystemItsDefaultsAndRaisesNoStaticPressureWarning)
{
    // Runs the calculation first, because the checks look at the buildings as it leaves them.
    Calculate();
    ASSERT_TRUE(Project->Calculations().Find(GetParam())->RunOK()) << Messages.join(u'\n').toStdString();
    // The brackets hold two digits, not a range, so the pattern matches codes 200080 and 200089.
    // The closing blank keeps a longer code from matching.
    EXPECT_TRUE(Messages.filter(QRegularExpression(QStringLiteral("^20008[09] "))).isEmpty())
        << Messages.join(u'\n').toStdString();
    const std::vector<TOrvCustomBuilding*> buildings = Buildings();
    // Asserted, since an empty list would let the loops below pass without checking anything.
    ASSERT_EQ(buildings.size(), 3u);
    int systems = 0;
    for (TOrvCustomBuilding* building : buildings) {
        ASSERT_NE(building, nullptr);
        for (TOrvHvacCustomSystem* system : building->HvacSystems()) {
            ++systems;
            // Adds the system's name to failures inside the loop; given.Name then tells which
            // value failed.
            SCOPED_TRACE(system->Name().toStdString());
            // Strictly above 0, so a missing -1 and an unset 0 both fail.
            for (const TSystemGiven& given : SystemValues)
                EXPECT_GT(given.Value(*system), 0) << given.Name;
            // Here 0 is a legitimate value, so the bound lets it through while -1 still fails.
            for (const TSystemGiven& given : SystemValuesMaybeZero)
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
            // Boilers that are switched off are passed over, so no default is demanded of them.
            if (!boiler->GetEnabled())
                continue;
            SCOPED_TRACE(boiler->Name().toStdString());
            EXPECT_GT(boiler->ElectricEfficiency(), 0);
            EXPECT_GT(boiler->MinRatio(), 0);
            EXPECT_GT(boiler->MaxRatio(), 0);
            // Losses may be 0, unlike the ratios above.
            EXPECT_GE(boiler->Losses(), 0);
        }
        for (const TOrvPlantEquipment* item : plant.Chillers()) {
            if (!item->GetEnabled())
                continue;
            SCOPED_TRACE(item->Name().toStdString());
            // The plant lists chillers as general equipment. The cast gives access to the ratios
            // that belong to chillers, and it is asserted because the lines below use it.
            const auto* chiller = dynamic_cast<const TOrvChiller*>(item);
            ASSERT_NE(chiller, nullptr);
            EXPECT_GT(chiller->MinRatio(), 0);
            EXPECT_GT(chiller->MaxRatio(), 0);
            EXPECT_GT(chiller->OpeRatio(), 0);
            // The hot-gas and power ratios may be 0, so here the check excludes just a negative
            // value such as the missing -1.
            EXPECT_GE(chiller->HotGasRatio(), 0);
            EXPECT_GE(chiller->DbunHotGasRatio(), 0);
            EXPECT_GE(chiller->PowerRatio(), 0);
            EXPECT_GT(chiller->CompressorEfficiency(), 0);
            EXPECT_GE(chiller->Losses(), 0);
        }
        // The pointer is null for a plant without a cooling tower, and the checks are then
        // skipped.
        if (const TOrvCoolingTower* tower = plant.CoolingTower()) {
            EXPECT_GT(tower->GetEIR(), 0);
            EXPECT_GT(tower->GetMinExitTemp(), 0);
            EXPECT_GT(tower->GetPumpMinSpeed(), 0);
        }
        for (const TOrvCustomWaterLoop* loop : building->WaterLoops()) {
            // Loops that are switched off are left out, as with the equipment above.
            if (loop->GetEnabled()) {
                EXPECT_GT(loop->PumpMinSpeed(), 0) << loop->Name().toStdString();
            }
        }
    }
}

// The space defaults that reach the engine input or a load: a missing one
// reads -1 (a negative conductivity, film or shading coefficient, no
// infiltration at all, a floor material resistance three units too large).
const std::vector<TSpaceGiven> SpaceValues = {
    {"wall resistance",
     [](const auto& S) { return S.OutsideWalls().Wall(TOrvOrientation::oNorth)->Resistance(); }},
    {"wall conductivity",
     [](const auto& S) { return S.OutsideWalls().Wall(TOrvOrientation::oNorth)->Conductivity(); }},
    {"wall density", [](const auto& S) { return S.OutsideWalls().Wall(TOrvOrientation::oNorth)->Density(); }},
    {"wall specific heat",
     [](const auto& S) { return S.OutsideWalls().Wall(TOrvOrientation::oNorth)->SpecificHeat(); }},
    {"wall infiltration factor",
     [](const auto& S) { return S.OutsideWalls().Wall(TOrvOrientation::oNorth)->InfiltrationFactor(); }},
    {"roof resistance", [](const auto& S) { return S.Roof().Resistance(); }},
    {"roof conductivity", [](const auto& S) { return S.Roof().Conductivity(); }},
    {"window air film", [](const auto& S) { return S.OutsideWindows().AirFilmRes(); }},
    {"shading coefficient factor", [](const auto& S) { return S.OutsideWindows().ShadingCoefFactor(); }},
    {"horizontal air film", [](const auto& S) { return S.AirFilmRes().Horizontal(); }},
    {"vertical air film", [](const auto& S) { return S.AirFilmRes().Vertical(); }},
    {"4-inch concrete floor", [](const auto& S) { return S.MatRes().Floor4inCon(); }},
    {"12 inches of soil", [](const auto& S) { return S.MatRes().Soil12in(); }},
    {"12-inch concrete wall", [](const auto& S) { return S.MatRes().Wall12inCon(); }},
    {"outlets sensible gain",
     [](const auto& S) { return S.ElectricalLoad().OutletsSpec().HeatGain().sensible(); }},
    {"cooking sensible gain", [](const auto& S) { return S.CookingSpec().HeatGain().sensible(); }},
    {"lighting power fraction",
     [](const auto& S) { return S.ElectricalLoad().LightingSpec().PowerFraction(); }},
};
// Read as they are, -1 when missing.
const std::vector<TSpaceGiven> SpaceValuesMaybeZero = {
    {"outlets latent gain",
     [](const auto& S) { return S.ElectricalLoad().OutletsSpec().HeatGain().latent(); }},
    {"cooking latent gain", [](const auto& S) { return S.CookingSpec().HeatGain().latent(); }},
};

TEST_P(ExampleLibrary, GivesEverySpaceItsLoadDefaults)
{
    Calculate();
    ASSERT_TRUE(Project->Calculations().Find(GetParam())->RunOK()) << Messages.join(u'\n').toStdString();
    int spaces = 0;
    int plenums = 0;
    for (TOrvCustomBuilding* building : Buildings()) {
        ASSERT_NE(building, nullptr);
        // 0 is accepted for the floor weight; a missing value of -1 is not.
        EXPECT_GE(building->FloorWeightValue(), 0);
        for (const TOrvCustomBuildingSpace* space : building->BuildingSpaces()) {
            ++spaces;
            SCOPED_TRACE(space->Name().toStdString());
            // The wall entries read the north wall as the sample for the space, through a pointer
            // that must not be null.
            for (const TSpaceGiven& given : SpaceValues)
                EXPECT_GT(given.Value(*space), 0) << given.Name;
            for (const TSpaceGiven& given : SpaceValuesMaybeZero)
                EXPECT_GE(given.Value(*space), 0) << given.Name;
            // The throttling range belongs to the thermal spaces, so it is checked one level below
            // the space.
            for (const TOrvCustomThermalSpace* thermal : space->ThermalSpaces())
                EXPECT_GE(thermal->ThrottlingRange(), 0) << thermal->Name().toStdString();
            if (space->TypeOf() == TOrvBuildingSpaceType::bstPlenum) {
                ++plenums;
                // An unconditioned plenum floats between its set points (°F).
                EXPECT_GT(space->HeatingSetPoint(), 32);
                // The heating set point has to lie below the cooling one, or there would be no
                // band to float in.
                EXPECT_LT(space->HeatingSetPoint(), space->CoolingSetPoint());
            }
        }
    }
    // Guards against loops that ran over nothing: 12 spaces is an average of four for each of the
    // three buildings.
    EXPECT_GE(spaces, 12);
    // Without this the plenum checks could be skipped in all the buildings and the test would
    // still pass.
    EXPECT_GT(plenums, 0);
}

// The refrigerated counters', cold rooms' and pool's constants: a missing
// one leaves a counter without load, an EER of 1 whatever its efficiency,
// a negative condenser fan, temperatures of -1 °F.
TEST_P(ExampleLibrary, GivesTheRefrigerationAndThePoolTheirConstants)
{
    Calculate();
    ASSERT_TRUE(Project->Calculations().Find(GetParam())->RunOK()) << Messages.join(u'\n').toStdString();
    // Counted across the three buildings, to prove at the end that levels and pools were met at
    // all.
    int levels = 0;
    int pools = 0;
    for (TOrvCustomBuilding* building : Buildings()) {
        ASSERT_NE(building, nullptr);
        // Counters and cold rooms share a base class, so they are gathered in one list and checked
        // alike. The list is made anew for each building and holds borrowed pointers.
        std::vector<const TOrvCustomRefrigerationEquipment*> equipments;
        for (const TOrvCustomRefrigerationEquipment* counter : building->RefrigeratedCounters())
            equipments.push_back(counter);
        for (const TOrvCustomRefrigerationEquipment* room : building->ColdRooms())
            equipments.push_back(room);
        for (const TOrvCustomRefrigerationEquipment* equipment : equipments) {
            SCOPED_TRACE(equipment->TagLogic().toStdString());
            EXPECT_GT(equipment->CondenserFanPowerRatio(), 0);
            EXPECT_GT(equipment->DefrostPowerRatio(), 0);
            // Above freezing in °F, which also excludes a missing -1.
            EXPECT_GT(equipment->GetCondenserTemp(), 32);
            EXPECT_GT(equipment->GetAntiSweatLimit(0), 0);
            // The second limit may equal the first but not lie below it.
            EXPECT_GE(equipment->GetAntiSweatLimit(1), equipment->GetAntiSweatLimit(0));
            for (const TOrvCustomTemperatureLevel* level : equipment->TemperatureLevels()) {
                // Levels not in use are skipped before the count, so the count covers the levels
                // that were checked.
                if (!level->GetEnabled())
                    continue;
                ++levels;
                SCOPED_TRACE(level->Name().toStdString());
                // The cycle takes heat below the store's temperature and
                // rejects it above.
                EXPECT_LT(level->GetEvapTemp(), level->AmbientTemperature());
                EXPECT_GT(level->GetDischargeTemp(), level->AmbientTemperature());
                // Compared with the level's own efficiency, because a fallback EER of 1 is still
                // above 0 and would pass a plain sign check.
                EXPECT_GT(level->GetEER(), level->Efficiency());
                EXPECT_GT(level->GetLoad(), 0);
            }
        }
        for (const TOrvPool* pool : building->Pools()) {
            ++pools;
            EXPECT_GT(pool->MultFactor(), 0);
            EXPECT_GT(pool->DeltaT(), 0);
            EXPECT_GT(pool->DesignValue(), 0);
            // An efficiency is a fraction above 0 and at most 1.
            EXPECT_GT(pool->Efficiency(), 0);
            EXPECT_LE(pool->Efficiency(), 1);
        }
    }
    // At least one enabled level and one pool must have been checked.
    EXPECT_GT(levels, 0);
    EXPECT_GT(pools, 0);

    // The reference building's counters and cold rooms take these constants
    // where a user enters them: they stay within the bounds the document
    // keeps an entered value in (W per foot of counter, W/ft² of cold room).
    struct TConstant
    {
        // Pairs a kind of constant with the highest value accepted for it.
        TOrvRefrigerationCstType Kind;
        double Max;
    };
    for (TConstant constant : {TConstant{TOrvRefrigerationCstType::rktVentilation, 100},
                               TConstant{TOrvRefrigerationCstType::rktLighting, 100},
                               TConstant{TOrvRefrigerationCstType::rktAntiFogging, 100}})
        for (int type = int(TOrvDisplayCabinetType::rdtClass1);
             type <= int(TOrvDisplayCabinetType::rdtClass8c); ++type) {
            // The loop steps through the cabinet classes by number, so it depends on their order
            // in the enumeration. For a cabinet 0 is allowed, and -1 fails the lower bound.
            const double value = Project->GetDisplayCabinetConstant(type, int(constant.Kind));
            EXPECT_GE(value, 0) << "class " << type << ", constant " << int(constant.Kind);
            EXPECT_LE(value, constant.Max) << "class " << type << ", constant " << int(constant.Kind);
        }
    for (TConstant constant : {TConstant{TOrvRefrigerationCstType::rktVentilation, 20},
                               TConstant{TOrvRefrigerationCstType::rktLighting, 10}})
        for (int level = int(TOrvTemperatureLevelType::rtlLow);
             level <= int(TOrvTemperatureLevelType::rtlMedium); ++level) {
            // A cold room's constants must be strictly above 0, unlike those of the cabinets. The
            // limits are lower as well: 20 for ventilation and 10 for lighting.
            const double value = Project->GetColdRoomConstant(level, int(constant.Kind));
            EXPECT_GT(value, 0) << "level " << level << ", constant " << int(constant.Kind);
            EXPECT_LE(value, constant.Max) << "level " << level << ", constant " << int(constant.Kind);
        }
}

// The library's loop supply temperatures and the reference systems'
// preheat set point are °F like the rest of the model: the chilled-water
// loops' first within the bounds the DOE-2 building forces on a set point,
// the hot-water loop's at or above its floor, every loop's water liquid, the
// preheat above freezing.
TEST_P(ExampleLibrary, HoldsItsTemperaturesInFahrenheit)
{
    Calculate();
    ASSERT_TRUE(Project->Calculations().Find(GetParam())->RunOK()) << Messages.join(u'\n').toStdString();
    for (TOrvWaterLoopType loop : {TOrvWaterLoopType::wltChilled, TOrvWaterLoopType::wltChilledDummy}) {
        // A value left in Celsius fails here: 7 °C would read as 7, below 35, while the same
        // temperature in Fahrenheit is 44.6 and lies within 35 to 50.
        EXPECT_GE(Project->GetWaterloopTemperature(loop), 35) << int(loop);
        EXPECT_LE(Project->GetWaterloopTemperature(loop), 50) << int(loop);
    }
    // The loops are read in both modes, 0 and 1, whereas the calls above leave the mode to its
    // default.
    for (int mode = 0; mode < 2; ++mode) {
        SCOPED_TRACE(mode);
        for (int loop = int(TOrvWaterLoopType::wltHot); loop <= int(TOrvWaterLoopType::wltCooledGeo);
             ++loop) {
            // Water at normal pressure freezes at 32 °F and boils at 212 °F, and both ends are
            // excluded.
            EXPECT_GT(Project->GetWaterloopTemperature(TOrvWaterLoopType(loop), mode), 32) << loop;
            EXPECT_LT(Project->GetWaterloopTemperature(TOrvWaterLoopType(loop), mode), 212) << loop;
        }
    }
    // A hot loop of 82 °C is 179.6 °F and passes; the bare number 82 would be liquid by the check
    // above but fails here.
    EXPECT_GE(Project->GetWaterloopTemperature(TOrvWaterLoopType::wltHot), 150);
    const std::vector<TOrvCustomBuilding*> buildings = Buildings();
    ASSERT_FALSE(buildings.empty());
    // The first building is the reference one, whose systems are looked at below.
    ASSERT_NE(buildings.front(), nullptr);
    int preheated = 0;
    for (const TOrvHvacCustomSystem* system : buildings.front()->HvacSystems()) {
        const double setPoint = system->HeatingSystem().PreHeat().SetPoint();
        // Exactly 0 is taken as a system without preheat and skipped. A missing -1 is not skipped,
        // so it fails the check against 32.
        if (setPoint == 0)
            continue;
        ++preheated;
        EXPECT_GT(setPoint, 32) << system->Name().toStdString();
    }
    // At least one system must have had a preheat set point, or nothing was checked.
    EXPECT_GT(preheated, 0);
}

// Without this list the parameterised tests would have no engine to run with. Five tests over
// three engines make 15 runs, each with a fresh fixture and its own calculation.
INSTANTIATE_TEST_SUITE_P(Engines, ExampleLibrary,
                         testing::Values(TOrvCalculationType::ctDOE2, TOrvCalculationType::ctEPlus,
                                         TOrvCalculationType::ctDOE22));

}  // namespace
