#pragma once

#include "simulation/engines/energyplus/eplus_extractor.h"
#include "simulation/engines/energyplus/eplus_simulation_report.h"
#include "simulation/model/support/model_doubles.h"
#include "support/process_state.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <memory>

// A building whose run files are F + suffix in a chosen folder.
class TEplusRunFilesBuilding : public TStubBuilding
{
public:
    using TStubBuilding::TStubBuilding;
    QString GetFileName() const override { return RunFile; }
    QString RunFile;
};

// The extractor of a building whose run files are the authored reports of
// tests/fixtures/simulation/eplus/results, or files a test writes in a
// folder of its own.
class TEplusResults : public testing::Test
{
protected:
    TEplusResults()
    {
        SetSimulationReportFactory(
            TOrvCalculationType::ctEPlus,
            [](TOrvCustomExtractor* Extractor) -> std::unique_ptr<TOrvCustomSimulationReport> {
                return std::make_unique<TOrvEplusSimulationReport>(Extractor);
            });
        Extractor = std::make_unique<TOrvEplusExtractor>(&Building);
        UseFixtures();
    }

    static QString FixtureFolder() { return QStringLiteral(ORV_TEST_FIXTURES "/simulation/eplus/results/"); }
    void UseFixtures() { Building.RunFile = FixtureFolder() + u'F'; }
    // The run files are those of the temporary folder, with a copy of each
    // fixture report unless Empty.
    void UseOwnFolder(bool Empty)
    {
        Building.RunFile = Folder.path() + QStringLiteral("/F");
        if (Empty)
            return;
        for (const char* suffix : {".eio", "Meter.csv", ".csv", "table.tab"})
            QFile::copy(FixtureFolder() + u'F' + QLatin1String(suffix),
                        Building.RunFile + QLatin1String(suffix));
    }
    void Write(const QString& Suffix, const QByteArray& Bytes) const
    {
        QFile file(Building.RunFile + Suffix);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(Bytes);
    }
    void Extract(int Mode) { Extractor->Extract(Mode); }

    test_support::TResetAtExit Reset{"simulation report factories"};
    TFakeProject Project;
    TFakeCalculation Calculation{TOrvCalculationType::ctEPlus};
    TEplusRunFilesBuilding Building{&Project, nullptr, &Calculation};
    std::unique_ptr<TOrvEplusExtractor> Extractor;
    QTemporaryDir Folder;
};
