// A building with a VAV system, a make-up air unit supplying packaged
// terminals, water-loop heat pumps on a ground loop and a ground-source
// boiler, run whole against the stand-in engine: the ground source makes it
// size, so both passes are written, expanded, edited and simulated.
#include "eplus_engine_fixture.h"

#include "simulation/engines/energyplus/eplus_hvac_system.h"
#include "simulation/model/boilers_chillers.h"
#include "simulation/model/building_space.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_rejection.h"
#include "simulation/model/plant_equipments_list.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/water_loops.h"

#include <QDir>
#include <QRegularExpression>

namespace
{

class EplusFullRun : public TEplusEngineRun
{
protected:
    EplusFullRun()
    {
        AddEplusLibrary(QStringLiteral(ORV_TEST_FIXTURES "/../../data/epluslib.txt"));
        // What the example library lacks for these systems' zones, loops and
        // plant.
        AddEplusLibrary(QStringLiteral(ORV_TEST_FIXTURES "/simulation/eplus/full_run/library.txt"));
        VarLibrary().loadLib(QStringLiteral(ORV_TEST_FIXTURES "/../../data/varlib.txt"));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
        Project->SetEraseFiles(false);
        Bind(Service(), QByteArray());
    }
    // A system of the type serving a new conditioned space of 1000 ft².
    TOrvEplusHvacSystem& NewSystem(TOrvHvacSystemType Type, TOrvHvacSystemType SubType)
    {
        TOrvEplusBuilding& building = Service();
        auto& system = dynamic_cast<TOrvEplusHvacSystem&>(*building.NewHvac(Type, SubType, false));
        system.SetKindFlags();
        system.CoolingSystem().SetEnabled(true);
        TOrvCustomBuildingSpace* space = building.NewSpace();
        space->SetTypeOf(TOrvBuildingSpaceType::bstConditioned);
        space->SetZoneArea(1000);
        system.BuildingSpaces().Add(space);
        space->SetHVAC(&system);
        // Made after the link, the thermal space is one of the system's.
        space->NewThermalSpace()->SetArea(1000);
        return system;
    }
    // The results folder's files of a pass, by the start of their name.
    QStringList RunFiles(const char* Start, const char* Suffix) const
    {
        return QDir(ResultsFolder)
            .entryList({QLatin1String(Start) + u'*' + QLatin1String(Suffix)}, QDir::Files, QDir::Name);
    }
    // The input the engine simulated in a pass: expanded, then edited (the
    // written one is kept as F + "tem.idf").
    QStringList RanInput(const char* Start) const
    {
        const QStringList inputs =
            RunFiles(Start, ".idf").filter(QRegularExpression(QStringLiteral("\\d\\.idf$")));
        EXPECT_EQ(inputs.size(), 1) << RunFiles(Start, "").join(u' ').toStdString();
        return inputs.size() == 1 ? Lines(ResultsFolder + inputs.front()) : QStringList();
    }
};

TEST_F(EplusFullRun, AGroundSourceBuildingRunsBothPassesWithTheirEdits)
{
    TOrvEplusBuilding& building = Service();
    const QString vav = NewSystem(TOrvHvacSystemType::sys9, TOrvHvacSystemType::sys4).GetTag();
    TOrvEplusHvacSystem& unit = NewSystem(TOrvHvacSystemType::sys0, TOrvHvacSystemType::sys7);
    TOrvEplusHvacSystem& terminals = NewSystem(TOrvHvacSystemType::sys2, TOrvHvacSystemType::sys4);
    unit.AddOutSideAirto(&terminals);
    NewSystem(TOrvHvacSystemType::sys3, TOrvHvacSystemType::sys4);
    auto* loop = dynamic_cast<TOrvHpWaterLoop*>(building.HpWaterLoop());
    ASSERT_NE(loop, nullptr);
    loop->SetCoolingLoopType(TOrvHeatRejectionType::hwltGeothermic);
    TOrvBoiler& boiler = *building.Plant().Boilers().Boiler(0);
    boiler.SetEnabled(true);
    boiler.SetKindOf(TOrvBoilerKind::bkGroundSourceHeatPump);
    ASSERT_TRUE(building.Plant().Equipments().HaveGeothermy());

    building.ExecuteInput();
    ASSERT_TRUE(Eplus().RunOK()) << Messages.join(u'\n').toStdString();
    const QString zone = terminals.ThermalSpaces().GetItem(0)->TagSystems();
    ASSERT_TRUE(zone.endsWith(QLatin1String("-BIS"))) << zone.toStdString();
    const QString real = zone.chopped(4);
    const struct
    {
        const char* Pass;
        // The ground loop's condenser flow: left to the engine while sizing,
        // then the largest water flow the sizing pass reported (none from
        // the stand-in).
        const char* CondenserFlow;
    } passes[] = {{"AutoSize", " Condenser -1.000000 "}, {"Moteur", " Condenser 0.000000 "}};
    for (const auto& pass : passes) {
        SCOPED_TRACE(pass.Pass);
        ASSERT_FALSE(RunFiles(pass.Pass, ".eio").isEmpty());
        const QStringList ran = RanInput(pass.Pass);
        ASSERT_FALSE(ran.isEmpty());
        // The heat pumps' and ground heat exchangers' lines found every
        // value they read.
        QStringList plant = ran.filter(QStringLiteral("échangeur géothermique"));
        plant << ran.filter(QStringLiteral("pompe à chaleur"));
        EXPECT_FALSE(plant.isEmpty());
        EXPECT_TRUE(plant.filter(QStringLiteral("???")).isEmpty()) << plant.join(u'\n').toStdString();
        EXPECT_TRUE(ran.filter(QRegularExpression(QStringLiteral("^HVACTemplate:"))).isEmpty());
        // The VAV system's heating set point follows the warmest zone.
        const qsizetype manager = ran.indexOf(QRegularExpression(
            QRegularExpression::escape(vav + QStringLiteral(" Heating Supply Air Temp Manager,")) +
            QStringLiteral(".*")));
        ASSERT_GT(manager, 0);
        EXPECT_EQ(ran[manager - 1], "SetpointManager:Warmest,");
        EXPECT_TRUE(ran.contains(QStringLiteral("!XXX@ SetpointManager:Scheduled,")));
        // The make-up air unit's packaged terminals: the extra zone's
        // objects go, the real zone takes the unit beside its own inlet.
        for (const char* object : {" Thermostat,", " Equipment,"})
            EXPECT_FALSE(ran.filter(zone + QLatin1String(object))
                             .filter(QRegularExpression(QStringLiteral("^!XXX")))
                             .isEmpty())
                << object;
        const qsizetype inlets = ran.indexOf(QRegularExpression(
            QRegularExpression::escape(real + QStringLiteral(" Inlets,")) + QStringLiteral(".*!- Name")));
        ASSERT_GT(inlets, 0);
        EXPECT_EQ(ran[inlets - 1], "NodeList,");
        EXPECT_TRUE(ran.value(inlets + 2).startsWith(zone + QStringLiteral(" PTAC Supply Inlet;")));
        // The water-loop heat pumps' ground loop.
        EXPECT_FALSE(ran.filter(QLatin1String(pass.CondenserFlow)).isEmpty());
    }
    // The ground-source boiler would give way to water-to-water units on a
    // ground heat exchanger of its own in the final pass only, at the power
    // the sizing pass reported: the stand-in reports none, so no unit is
    // chosen and the boiler keeps its objects in both passes, without an
    // exchanger naming no unit.
    EXPECT_TRUE(RanInput("AutoSize").filter(QStringLiteral("BOILER-GHX")).isEmpty());
    EXPECT_TRUE(RanInput("Moteur").filter(QStringLiteral("BOILER-GHX")).isEmpty());
}

}  // namespace
