#pragma once

// The console program as a user runs it: the built orvipr-calc on a copy of
// a program folder (the installation's template, hints and example
// libraries; settings pointing each engine's folder at a temporary engine
// folder that holds that engine's stand-in programs) and on the authored
// building of type 12.
#include "document/building/vocation.h"
#include "document/core/project_file_codec.h"
#include "document/core/xml_document_io.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/doe22/doe22_types.h"
#include "simulation/engines/energyplus/eplus_types.h"
#include "simulation/engines/engine_run_files.h"
#include "support/made_up_edition.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace console_program
{

inline const QString Shipped = QStringLiteral(ORV_TEST_FIXTURES "/../../data/");

inline void Copy(const QString& Source, const QString& Target)
{
    QFile::remove(Target);
    ASSERT_TRUE(QFile::copy(Source, Target)) << Source.toStdString();
}

inline void Write(const QString& Name, const QByteArray& Text)
{
    QFile file(Name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << Name.toStdString();
    file.write(Text);
}

inline double ValueOf(TXMLElementVokelle* Element)
{
    return Element->Get_ValueDouble();
}

// The console's run lines: "Passe <n> de <total>", n counting from 1, the
// total the programme rule's estimate whatever the engine. For the authored
// new construction with its second proposed building: the rule's 1, 3 for
// each proposed building, 4 for the reference, and 1 for the calculation's
// start.
inline constexpr int AuthoredBuildingRuns = 12;
inline void ExpectRunLines(const QString& Output)
{
    QStringList runs;
    for (const QString& line : Output.split(u'\n', Qt::SkipEmptyParts))
        if (line.startsWith(QStringLiteral("Passe ")))
            runs << line;
    ASSERT_FALSE(runs.isEmpty()) << Output.toStdString();
    for (int n = 1; n <= runs.size(); ++n)
        EXPECT_EQ(runs[n - 1], QStringLiteral("Passe %1 de %2").arg(n).arg(AuthoredBuildingRuns));
}

// A successful run's output: its run lines, the success line, then the
// time it took.
inline void ExpectSucceededRunOutput(const QString& Output)
{
    const QStringList lines = Output.split(u'\n', Qt::SkipEmptyParts);
    ASSERT_GE(lines.size(), 3) << Output.toStdString();
    EXPECT_TRUE(lines.front().startsWith(QStringLiteral("Passe 1 de "))) << Output.toStdString();
    ExpectRunLines(Output);
    EXPECT_EQ(lines[lines.size() - 2], QStringLiteral("Simulation déroulée avec succès"));
    EXPECT_TRUE(lines.back().startsWith(QStringLiteral("Temps de simulation: "))) << Output.toStdString();
}

// The engine folders: "engine/" for DOE-2.1, "eplus/" for EnergyPlus and
// "doe22/" for DOE-2.2, each with its stand-in and weather files.
class ConsoleProgram : public testing::Test
{
protected:
    ConsoleProgram()
    {
        InstallProgrammeClasses();
        InstallZoneClasses();
        SetProjectFileEdition(&Edition);
        QDir root(Root.path());
        for (const char* folder :
             {"prog/Ressources", "engine/meteo", "eplus/meteo", "doe22/meteo", "work", "runtime"})
            root.mkpath(QLatin1String(folder));
        QFile::setPermissions(Path("runtime"), QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                                   QFileDevice::ExeOwner);
        for (const char* file : {"Vocation.xml", "Hints.xml", "doelib.txt", "varlib.txt", "RatesLib.txt"})
            Copy(Shipped + QLatin1String(file), Path("prog/") + QLatin1String(file));
        for (const char* file : {"doelib.txt", "varlib.txt", "epluslib.txt", "doe22lib.txt"})
            Copy(Shipped + QLatin1String(file), Path("prog/Ressources/") + QLatin1String(file));
        WriteSettings({});
        QByteArray keys = "[ProjectFileKeys]\n";
        for (int key = 1; key <= 13; ++key)
            keys += "Key" + QByteArray::number(key) + "=" + Edition.EncryptionKey().toLatin1() + "\n";
        Write(Path("prog/ProjectFileKeys.ini"), keys);
        QFile::setPermissions(Path("prog/ProjectFileKeys.ini"), QFileDevice::ReadOwner | QFileDevice::WriteOwner);
        for (const char* program : {"doebdl", "doesim"})
            Copy(QStringLiteral(ORV_DOE2_STANDIN_FOLDER "/") + QLatin1String(program),
                 Path("engine/") + QLatin1String(program));
        for (const char* library : {"hdrfil.bin", "bdllib.bin", "bdlkey.bin", "w4lib.dat"})
            Write(Path("engine/") + QLatin1String(library), "library of the stand-in\n");
        for (const char* batch : EplusFic.R)
            Copy(QStringLiteral(ORV_EPLUS_STANDIN_FOLDER "/") + QLatin1String(batch),
                 Path("eplus/") + QLatin1String(batch));
        for (const char* program : DOE22FIC.P)
            Copy(QStringLiteral(ORV_DOE22_STANDIN_FOLDER "/") + QLatin1String(program),
                 Path("doe22/") + QLatin1String(program));
        for (const char* library : DOE22FIC.B)
            Write(Path("doe22/") + QLatin1String(library), "library of the stand-in\n");
        for (const char* station : engine_run_files::ShippedWeatherStations) {
            const QString name = QStringLiteral("meteo/w") + QLatin1String(station);
            Write(Path("engine/") + name + QStringLiteral(".bin"), "weather\n");
            Write(Path("eplus/") + name + QStringLiteral(".epw"), "weather\n");
            Write(Path("doe22/") + name + QStringLiteral(".bin"), "weather\n");
        }
        Copy(QStringLiteral(ORV_TEST_FIXTURES "/simulation/building/building.xml"), Project());
    }
    ~ConsoleProgram() override
    {
        SetProjectFileEdition(nullptr);
        ResetZoneClasses();
        ResetProgrammeClasses();
    }

    // The program's settings: the three engine folders, a run time-out and
    // the Extra lines of "[Options]".
    void WriteSettings(const QString& Extra)
    {
        Write(Path("prog/orvipr-calc.INI"),
              QStringLiteral("[Options]\nDOEPath=%1\nEPLUSPath=%2\nDOE22Path=%3\nEngineTimeOut=120\n%4")
                  .arg(Path("engine/"), Path("eplus/"), Path("doe22/"), Extra)
                  .toUtf8());
    }
    QString Path(const QString& Relative) const { return Root.filePath(Relative); }
    QString Project() const { return Path("work/building.orvipr"); }

    // The program's exit status; its output in Output.
    int Run(const QStringList& Arguments)
    {
        QProcess process;
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.insert(QStringLiteral("ORVIPR_PROGRAM_FOLDER"), Path("prog"));
        environment.insert(QStringLiteral("XDG_RUNTIME_DIR"), Path("runtime"));
        process.setProcessEnvironment(environment);
        process.setWorkingDirectory(Path("work"));
        process.start(QStringLiteral(ORV_CONSOLE_CALC), Arguments);
        EXPECT_TRUE(process.waitForFinished(120000));
        Output = QString::fromUtf8(process.readAllStandardOutput());
        Errors = QString::fromUtf8(process.readAllStandardError());
        return process.exitStatus() == QProcess::NormalExit ? process.exitCode() : -1000;
    }
    // The calculated file as the program saved it.
    TXMLVocationContainer& Saved()
    {
        Document.LoadFromBytes(ReadProjectFileText(Project()));
        return *Document.DocumentElementAs<TXMLVocationContainer>(u"Root");
    }
    static QString Warnings(TXMLVocationContainer& Root)
    {
        QString text;
        for (int d = 0; d < 2; ++d) {
            auto* warnings = TXMLNode::As<TXMLWarningContainer>(Root.VocationItem().GetItem(d)->Get_Warnings());
            for (int i = 0; i < warnings->Get_Warnings()->Count(); ++i)
                text += QString::number(d) + u' ' + warnings->Get_Warnings()->Get_Item(i)->Get_Message() + u'\n';
        }
        return text;
    }

    QTemporaryDir Root;
    test_support::TMadeUpEdition Edition;
    TXMLDocument Document;
    QString Output;
    QString Errors;
    test_support::TResetAtExit Reset{"project file edition"};
};

}  // namespace console_program
