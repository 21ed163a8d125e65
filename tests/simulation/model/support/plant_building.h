/*
 * Lets a test drive the central plant through a building that answers the plant's questions from
 * plain public fields instead of from an engine run. PlantFixture owns that building with the
 * project, rule and calculation it points to, and hands out its plant, boilers and chillers. A
 * test can load plant variables through SetPlantVars, fill the building's fields, then call the
 * plant.
 */
#pragma once

#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/support/model_doubles.h"

#include "framework/base/string_list.h"

#include <QMap>
#include <QSet>

#include <gtest/gtest.h>

// A building whose loop needs, simulated equipment values, heating
// overload and tower use a test sets; its plant is the building's own.
class TPlantBuilding : public TOrvCustomBuilding
{
public:
    using TOrvCustomBuilding::TOrvCustomBuilding;

    void ExecuteLoads() override {}
    void WriteSectionHead() override {}
    bool GetNeedWaterLoop(TOrvWaterLoopType LoopKind) const override
    {
        return NeededLoops.contains(LoopKind);
    }
    double GetSimulatedEquipmentValue(const QString& Name, int Mode) const override
    {
        // A name not in the map reads as 0, and so does every mode but 0: with Simulated["X"] = 5,
        // mode 0 gives 5 and mode 1 gives 0.
        return Mode == 0 ? Simulated.value(Name) : 0;
    }
    double GetSimulatedBoilerLoad() const override { return LoopBoilerLoad; }
    double GetOverLoadedHours(int Mode) const override { return Mode == 0 ? HeatingOverload : 0; }
    bool GetCoolingTowerDualUse() const override { return DualUse; }

    QSet<TOrvWaterLoopType> NeededLoops;
    QMap<QString, double> Simulated;
    double LoopBoilerLoad = 0;
    double HeatingOverload = 0;
    bool DualUse = false;
};

// A plant building of an engine, with the plant variable file a test
// gives.
class PlantFixture : public ::testing::Test
{
protected:
    explicit PlantFixture(TOrvCalculationType Engine = TOrvCalculationType::ctDOE2)
        : calculation(Engine), building(&project, &rule, &calculation)
    {
    }
    // Runs while the members are still alive, so the global input files go before the building
    // does.
    void TearDown() override { FreeGlobalInputFiles(); }

    // Lines "NAME=value" of the plant variable file.
    static void SetPlantVars(const QStringList& Lines)
    {
        // The section head has to come first, so that the given lines fall under V.PLANT.
        QStringList library{QStringLiteral("[==V.PLANT==]")};
        library << Lines;
        VarLibrary().loadLib(TStringList(library));
        InitGlobalVarFiles(TOrvLanguage::lgFrench);
    }
    static TStringList List(const QString& Text)
    {
        TStringList list;
        list.SetText(Text);
        return list;
    }

    TOrvCustomPlant& Plant() { return building.Plant(); }
    // Number counts from 1 and the list from 0, so Boiler(1) is item 0. The boiler must exist, as
    // the pointer is dereferenced at once.
    TOrvBoiler& Boiler(int Number) { return *Plant().Boilers().Boiler(Number - 1); }
    TOrvChiller& Chiller(int Number) { return *Plant().Chillers().Chiller(Number - 1); }

    // Keep the building declared last: it is constructed with the addresses of the three members
    // above it, and is destroyed before them.
    TFakeProject project;
    TFakeRule rule{1};
    TFakeCalculation calculation;
    TPlantBuilding building;
};
