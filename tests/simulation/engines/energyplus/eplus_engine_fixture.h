/*
 * Lets a test drive a whole EnergyPlus calculation through files and batch processes without the
 * real engine. The constructor installs the services, makes the project and points its calculation
 * at temporary folders; a derived fixture then loads the libraries it needs. From there a test
 * either executes the calculation over its rules, or binds one building with an input text and
 * runs that building directly. Errors the project reports on the way are collected as text that
 * tests can count or print. The input at the end is a ready text for tests that need a small
 * building with template systems.
 */
#pragma once

#include "simulation/engines/energyplus/eplus_building.h"
#include "simulation/engines/energyplus/eplus_calculation.h"
#include "simulation/engines/engine_run_files.h"
#include "simulation/engines/simulation_services.h"
#include "simulation/model/global_input_files.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_project.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>

// The EnergyPlus calculation of a new construction's programme and service
// rules over a temporary engine folder holding the stand-in's batch files
// and the rules' weather file, with results in a folder of their own; the
// building messages are recorded with their codes and parameters.
class TEplusEngineRun : public testing::Test
{
protected:
    // The order matters: the services come before the project, the folders before the copies into
    // them, and the paths are handed to the project once the folders are filled.
    TEplusEngineRun()
    {
        InstallSimulationServices();
        Project = std::make_unique<TOrvProject>(
            TOrvProjectType::ptNewConstruction, DefaultCalculationTypes,
            TOrvRuleTypes{TOrvRuleType::rtGistol, TOrvRuleType::rtDovra}.Bits());
        // The callback holds this fixture's address and appends to its messages. That works until
        // the end because the project is declared last and so is destroyed before the list.
        Project->SetOnBuildingError(
            [this](TOrvMsgValidationList*, int Code, const QString& Params, const QString&, QString& Text) {
                // Code and parameters are joined by one blank: code 12 with parameters "A" is kept
                // as "12 A", and with empty parameters as "12 " with the blank at its end.
                Messages << QString::number(Code) + u' ' + Params;
                // The code replaces the message text, which keeps what the tests see independent
                // of the language in use.
                Text = QString::number(Code);
            });
        // Both folder names end in a slash because file names are appended to them directly.
        EngineFolder = Root.path() + QStringLiteral("/engine/");
        ResultsFolder = Root.path() + QStringLiteral("/results/");
        // Creating the weather subfolder also creates the engine folder above it, which must exist
        // before the batch files are copied since QFile::copy makes no folders.
        QDir().mkpath(EngineFolder + QStringLiteral("meteo"));
        QDir().mkpath(ResultsFolder);
        for (const char* batch : EplusFic.R) {
            const QString name = QLatin1String(batch);
            const QString copy = EngineFolder + name;
            QFile::copy(QStringLiteral(ORV_EPLUS_STANDIN_FOLDER "/") + name, copy);
        }
        Project->SetPathCAL(TOrvCalculationType::ctEPlus, EngineFolder);
        Project->SetPathRES(TOrvCalculationType::ctEPlus, ResultsFolder);
        Eplus().SetRunTimeOut(60);
    }

    // Hands out a modifiable calculation from a const method, as the constness of the fixture does
    // not reach through the project's pointer. A calculation of another class would make the
    // reference cast throw std::bad_cast.
    TOrvEplusCalculation& Eplus() const
    {
        return dynamic_cast<TOrvEplusCalculation&>(
            *Project->Calculations().Find(TOrvCalculationType::ctEPlus));
    }
    // The rules object is a temporary made over the calculation, while the building outlives it:
    // repeated calls give the same building, so systems added through one call are there for the
    // next.
    TOrvEplusBuilding& Service() const
    {
        return dynamic_cast<TOrvEplusBuilding&>(*TOrvRules(Eplus()).Dovra()->Bproposed());
    }
    // The building run by the calculation, with its rule, its weather file
    // and an input file of the given text.
    TOrvEplusBuilding& Bind(TOrvEplusBuilding& Building, const QByteArray& Input)
    {
        // The calculation gets the building and its rule directly, so no pass over the project's
        // rules is needed to run it. The input may be empty when the test has the building write
        // its own. The building comes back so that the call can be chained.
        Eplus().SetBuilding(&Building);
        Eplus().SetRule(Building.Rule());
        Write(Weather(Building), "weather\n");
        Write(Building.GetFileName() + QStringLiteral(".idf"), Input);
        return Building;
    }
    static QString Weather(const TOrvEplusBuilding& Building)
    {
        // The building's rule must be a TOrvCustomRule, since the pointer cast is used without a
        // check.
        return dynamic_cast<const TOrvCustomRule*>(Building.Rule())->GetWeatherFile();
    }
    // The engine library file's sections added under the EnergyPlus prefix.
    static void AddEplusLibrary(const QString& FileName)
    {
        // Sections add up over calls, so a test can load the example library first and then a
        // second file with what it lacks.
        QFile library(FileName);
        EXPECT_TRUE(library.open(QIODevice::ReadOnly)) << FileName.toStdString();
        EngineInputFile().AddLib(library, QStringLiteral("EP."));
    }
    // "standin.ini" of the results folder, one word a line.
    void Failure(const QStringList& Words) const { engine_run_files::Failure(ResultsFolder, Words); }
    static void Write(const QString& FileName, const QByteArray& Text)
    {
        engine_run_files::Write(FileName, Text);
    }
    // Returned as a QStringList so that tests can use filter, indexOf and contains on the lines.
    static QStringList Lines(const QString& FileName)
    {
        TStringList lines;
        lines.LoadFromFile(FileName);
        return lines.Lines();
    }
    // The messages recorded that hold the text.
    int Count(const QString& Text) const
    {
        // Counts messages, not occurrences: one that holds the text twice counts once. The match
        // is on any part, so "12 " is also found in "112 A".
        return static_cast<int>(std::count_if(Messages.begin(), Messages.end(),
                                              [&](const QString& m) { return m.contains(Text); }));
    }

    // Declared first, so destroyed last: the global state is reset only after the project that
    // uses it has gone. Keep it above the other members.
    test_support::TResetAtExit Reset{test_support::kEngineFactories,
                                     {"simulation input files", "simulation variable files",
                                      "simulation look-up types", "user format settings"}};
    QStringList Messages;
    // Deletes the engine and results folders with everything in them when the fixture ends, after
    // the project has been destroyed.
    QTemporaryDir Root;
    QString EngineFolder;
    QString ResultsFolder;
    // Made once the engines are installed.
    std::unique_ptr<TOrvProject> Project;
};

// A two-zone input with a template system of each zone, the authored
// expansion's lighting and a run period of January and February.
inline const QByteArray EplusTwoZoneInput = R"(Version,8.9;

RunPeriod,
  Winter,                  !- Name
  1,                       !- Begin Month
  1,                       !- Begin Day of Month
  2,                       !- End Month
  28;                      !- End Day of Month

Zone,
  ZC-N,                    !- Name
  0,                       !- Direction of Relative North {deg}
  0,                       !- X Origin {m}
  0,                       !- Y Origin {m}
  0,                       !- Z Origin {m}
  1,                       !- Type
  1,                       !- Multiplier
  3,                       !- Ceiling Height {m}
  autocalculate,           !- Volume {m3}
  100;                     !- Floor Area {m2}

Zone,
  ZC-S,                    !- Name
  0;                       !- Direction of Relative North {deg}

BuildingSurface:Detailed,
  ZC-S Floor,              !- Name
  Floor,                   !- Surface Type
  FLOOR,                   !- Construction Name
  ZC-S,                    !- Zone Name
  Ground,                  !- Outside Boundary Condition
  ,                        !- Outside Boundary Condition Object
  NoSun,                   !- Sun Exposure
  NoWind,                  !- Wind Exposure
  0,                       !- View Factor to Ground
  4,                       !- Number of Vertices
  0, 0, 0,                 !- X,Y,Z Vertex 1 {m}
  0, 5, 0,                 !- X,Y,Z Vertex 2 {m}
  10, 5, 0,                !- X,Y,Z Vertex 3 {m}
  10, 0, 0;                !- X,Y,Z Vertex 4 {m}

Lights,
  ZC-N Lights,             !- Name
  ZC-N,                    !- Zone or ZoneList Name
  SY-ON,                   !- Schedule Name
  Watts/Area,              !- Design Level Calculation Method
  ,                        !- Lighting Level {W}
  10;                      !- Watts per Zone Floor Area {W/m2}

Lights,
  ZC-S Lights,             !- Name
  ZC-S,                    !- Zone or ZoneList Name
  SY-ON,                   !- Schedule Name
  LightingLevel,           !- Design Level Calculation Method
  250;                     !- Lighting Level {W}

HVACTemplate:Zone:VAV,
  ZC-N,                    !- Zone Name
  SYST-1;                  !- Template VAV System Name

HVACTemplate:Zone:VAV,
  ZC-S,                    !- Zone Name
  SYST-1;                  !- Template VAV System Name

HVACTemplate:System:VAV,
  SYST-1,                  !- Name
  ,                        !- System Availability Schedule Name
  autosize,                !- Supply Fan Maximum Flow Rate {m3/s}
  Electric;                !- Heating Coil Type

HVACTemplate:Plant:HotWaterLoop,
  EC-LOOP HW;              !- Name

HVACTemplate:Plant:Boiler,
  EQU-ER-1;                !- Name
)";
