// The build of a simulated building from the variable files of its
// library folder: one text split into the template input file (before the
// first "#FILE" line) and the files its "#FILE <n>" lines name, n choosing
// among the folder's file names; both buildings of a rule build from them.
#include "fuzz_support.h"

#include "support/model_doubles.h"

#include "framework/base/string_list.h"
#include "simulation/model/global_input_files.h"

#include <QDir>
#include <QTemporaryDir>

#include <array>
#include <cmath>

namespace
{

// The files of the library folder that the build reads.
constexpr std::array<const char*, 2> FileNames{"varBUIL0.txt", "varBUIL1.txt"};

// Far above any variable file.
constexpr int MaxLines = 2000;

struct TLibraryBench
{
    QTemporaryDir folder;
    TFakeProject project;
    TFakeCalculation calculation{TOrvCalculationType::ctDOE2};

    TLibraryBench()
    {
        project.LoadNuv = 1;
        project.Library = folder.path();
    }
};

// Writes each part of the text to its file; returns the template's part.
TStringList SplitIntoFiles(const TStringList& lines, const QString& folder)
{
    for (const char* name : FileNames)
        QFile::remove(QDir(folder).filePath(QLatin1String(name)));
    TStringList templateLines;
    TStringList* part = &templateLines;
    std::array<TStringList, FileNames.size()> files;
    for (int i = 0; i < lines.Count() && i < MaxLines; ++i) {
        const QString& line = lines[i];
        if (line.startsWith(QLatin1String("#FILE "))) {
            bool ok = false;
            const uint n = line.mid(6).trimmed().toUInt(&ok);
            part = ok ? &files.at(n % files.size()) : &templateLines;
            continue;
        }
        part->Add(line);
    }
    for (std::size_t f = 0; f < files.size(); ++f)
        if (!files.at(f).IsEmpty())
            files.at(f).SaveToFile(QDir(folder).filePath(QLatin1String(FileNames.at(f))));
    return templateLines;
}

void Build(TLibraryBench& bench, TOrvBuildingType type)
{
    TStubBuilding building(&bench.project, nullptr, &bench.calculation);
    building.SetTypeOf(type);
    building.InitVar();
    FUZZ_PROMISE(building.FloorWeight() != TOrvFloorWeightType::fwtUndefined);
    FUZZ_PROMISE(building.ExitSigns().TypeOf() != TOrvExitSignsType::esUndefined);
    for (int e = 0; e < TOrvCustomBuilding::EnergyCount; ++e)
        FUZZ_PROMISE(std::isfinite(building.KwhConsumption(e)) && building.KwhConsumption(e) >= 0);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static TLibraryBench bench;
    TStringList lines;
    lines.SetText(fuzz::Text(data, size));
    fuzz::Refusable([&] {
        TemplateInputFile().loadLib(SplitIntoFiles(lines, bench.folder.path()));
        Build(bench, TOrvBuildingType::buReference);
        Build(bench, TOrvBuildingType::buProposed);
    });
    FreeGlobalInputFiles();
    return 0;
}
