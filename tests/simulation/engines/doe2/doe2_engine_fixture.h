#pragma once

#include "doe2_building_fixture.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/engine_run_files.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <algorithm>

// The DOE-2.1 buildings of the building fixture over a temporary engine
// folder holding the stand-in programs, the engine's library files and the
// rules' weather file, with results in a folder of their own.
class TDoe2EngineRun : public TDoe2Buildings
{
protected:
    explicit TDoe2EngineRun(TOrvRuleTypes Rules = TOrvRuleTypes{TOrvRuleType::rtGistol,
                                                                TOrvRuleType::rtDovra})
        : TDoe2Buildings(Rules)
    {
        EngineFolder = Root.path() + QStringLiteral("/engine/");
        ResultsFolder = Root.path() + QStringLiteral("/results/");
        QDir().mkpath(EngineFolder + QStringLiteral("meteo"));
        QDir().mkpath(ResultsFolder);
        for (const char* program : DOE2FIC.P) {
            const QString name = QLatin1String(program);
            QFile::copy(QStringLiteral(ORV_DOE2_STANDIN_FOLDER "/") + name, EngineFolder + name);
        }
        for (const char* library : DOE2FIC.B)
            Write(EngineFolder + QLatin1String(library), "library of the stand-in\n");
        Project->SetPathCAL(TOrvCalculationType::ctDOE2, EngineFolder);
        Project->SetPathRES(TOrvCalculationType::ctDOE2, ResultsFolder);
        Calculation().SetRunTimeOut(60);
    }

    TOrvDOE2Calculation& Doe2() const { return dynamic_cast<TOrvDOE2Calculation&>(Calculation()); }

    // The building run by the calculation, with its rule, its weather file
    // and an input file of the given lines.
    TOrvDoe2Building& Bind(TOrvDoe2Building& Building, const QStringList& Input)
    {
        Calculation().SetBuilding(&Building);
        Calculation().SetRule(Building.Rule());
        const auto* rule = dynamic_cast<const TOrvCustomRule*>(Building.Rule());
        Write(rule->GetWeatherFile(), "weather\n");
        Write(Building.GetFileName() + QStringLiteral(".inp"), Input.join(u'\n').toUtf8() + '\n');
        return Building;
    }
    // "standin.ini" of the results folder, one word a line.
    void Failure(const QStringList& Words) const { engine_run_files::Failure(ResultsFolder, Words); }
    static void Write(const QString& FileName, const QByteArray& Text)
    {
        engine_run_files::Write(FileName, Text);
    }
    static TStringList Lines(const QString& FileName)
    {
        TStringList lines;
        lines.LoadFromFile(FileName);
        return lines;
    }
    // The messages recorded with one code.
    int Count(const QString& Text) const
    {
        return static_cast<int>(std::count_if(Messages.begin(), Messages.end(),
                                              [&](const QString& m) { return m.contains(Text); }));
    }

    QTemporaryDir Root;
    QString EngineFolder;
    QString ResultsFolder;
};

// A LOADS input and a systems input the stand-in reads.
inline const QStringList Doe2LoadsInput{QStringLiteral("INPUT LOADS .."),
                                        QStringLiteral("S1 = SPACE AREA = 100 .."), QStringLiteral("END ..")};
inline const QStringList Doe2SystemsInput{QStringLiteral("INPUT SYSTEMS .."),
                                          QStringLiteral("SYS-A = SYSTEM .."), QStringLiteral("END ..")};
