// The steps of a calculation's run around the engine runs themselves.
#include "framework/base/file_utils.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/rules.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace
{

constexpr int MissingWeatherFileError = 300006;

// Folder must end with a separator, as the name is simply appended.
QString LockFileName(const QString& Folder)
{
    return Folder + QStringLiteral("lock");
}

}  // namespace

// The lock file exists from the first step to the last, with the rules doing the engine runs in
// between.
void TOrvCustomCalculation::Execute()
{
    StartCalculation();
    TOrvRules(*this).Execute();
    CleanUpRun();
}

void TOrvCustomCalculation::StartCalculation()
{
    // The file is created empty and closed at once; its presence alone is the signal.
    QFile lock(LockFileName(PathResults()));
    if (lock.open(QIODevice::WriteOnly))
        lock.close();
    // Must precede WriteRunInfo, since clearing removes the ini file that WriteRunInfo creates.
    ClearRunFiles();
    CopyFiles();
    if (FProject != nullptr)
        FProject->SetCalculation(this);
    LookupCalculationType = FTypeOf;
    FRunIndex = 0;
    ReadRunOptions();
    WriteRunInfo();
    // Run 0 announces the calculation as a whole; StartRun reports its runs from 1 upwards.
    if (FProject != nullptr && FProject->OnCalcRunStart())
        FProject->OnCalcRunStart()(this, 0, GetTotalRuns());
}

void TOrvCustomCalculation::CleanUpRun()
{
    DeleteSimFiles(0);
    QFile::remove(LockFileName(PathResults()));
    // When files are to be erased, the clearing done at the start is repeated, this time taking
    // the results of the run itself.
    if (FProject != nullptr && FProject->EraseFiles())
        ClearRunFiles();
}

void TOrvCustomCalculation::ClearRunFiles()
{
    FslInput.Clear();
    FslInterm.Clear();
    FslOutput.Clear();
    QFile::remove(IniFileName());
    DeleteSimFiles(1);
    TOrvRules(*this).DeleteResultFiles();
}

// Writes the file twice: the first pass saves the opening information, the second reads it back
// and lets project and rules add their closing part. If reading fails, the list in memory is used
// instead, so the second save still holds the first part.
void TOrvCustomCalculation::WriteRunInfo()
{
    TOrvRules rules(*this);
    TStringList info;
    if (FProject != nullptr)
        FProject->ExecuteInfo(info);
    rules.ExecuteInfo(info);
    info.SaveToFile(IniFileName());
    TStringList again;
    if (!again.LoadFromFile(IniFileName()))
        again = info;
    if (FProject != nullptr)
        FProject->ExecuteInfoFinAid(again);
    rules.ExecuteInfoFinAid(again);
    again.SaveToFile(IniFileName());
}

void TOrvCustomCalculation::SaveFiles()
{
    if (FProject != nullptr && FProject->EraseFiles())
        return;
    const QString base = BuildingFileName();
    FslInput.SaveToFile(base + FInputFileExt);
    FslInterm.SaveToFile(base + FIntermFileExt);
    FslOutput.SaveToFile(base + FOutputFileExt);
}

// Resets what the previous run left, above all FRunStop and FErrorCode, because RunEngine does
// nothing while either is set.
void TOrvCustomCalculation::StartRun(int RunMode)
{
    FRunMode = RunMode;
    FRunStop = false;
    FRunOK = true;
    FErrorCode = 0;
    FInternalError.clear();
    const QString fileName = BuildingFileName();
    FBaseName = QFileInfo(fileName).fileName();
    // The input is copied under the same name with "run" before the extension, leaving the file
    // SaveFiles writes in place.
    CopyFileOverwrite(fileName + FInputFileExt, fileName + QStringLiteral("run") + FInputFileExt);
    ++FRunIndex;
    // The run is counted before this return, but neither the weather file is checked nor the
    // handler called.
    if (FProject != nullptr && FProject->NoSimulation())
        return;
    const auto* rule = dynamic_cast<const TOrvCustomRule*>(FRule);
    const QString weather = rule != nullptr ? rule->GetWeatherFile() : QString();
    // A missing rule, or one that is not a TOrvCustomRule, leaves the name empty and so ends here
    // as a missing weather file too.
    if (!QFileInfo(weather).isFile()) {
        if (FBuilding != nullptr)
            FBuilding->Errors().AddError(MissingWeatherFileError, {OrvMessageKey::WeatherFile + weather},
                                         QString());
        FRunOK = false;
    }
    if (FProject != nullptr && FProject->OnCalcRunStart())
        FProject->OnCalcRunStart()(this, FRunIndex, GetTotalRuns());
}

void TOrvCustomCalculation::DeleteTempFiles(bool All, const QStringList& Keep)
{
    const QDir folder(PathResults());
    const QString prefix = GetFileName();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        const QString name = entry.fileName();
        if (!name.startsWith(prefix, Qt::CaseInsensitive) ||
            !name.endsWith(QLatin1String(".tmp"), Qt::CaseInsensitive))
            continue;
        // Keep lists bare file names, not paths, compared without regard to case; All overrides
        // it.
        if (All || !Keep.contains(name, Qt::CaseInsensitive))
            QFile::remove(entry.absoluteFilePath());
    }
}

void TOrvCustomCalculation::SaveInputFile()
{
    TOrvInputFile& input = EngineInputFile();
    // Saving comes first, so that the lines taken over are those the input file holds afterwards.
    input.save();
    FslInput = input.ListInput;
}

void TOrvCustomCalculation::DeleteSimFiles(int Mode)
{
    // Start and clean-up pass different modes, yet both delete the same file.
    Q_UNUSED(Mode);
    QFile::remove(PathResults() + QStringLiteral("AnalyseSimHoraire.xls"));
}

void TOrvCustomCalculation::PrepareInput()
{
    if (FProject == nullptr)
        return;
    // In mode 2 nothing is generated, and the project's own lines are all this method adds; in
    // other modes they follow the generated head.
    if (FProject->InputFileMode() != 2) {
        LoadSettings();
        InitInputFile(true);
        if (FBuilding != nullptr)
            FBuilding->WriteSectionHead();
    }
    EngineInputFile().ListInput.AddStrings(FProject->slInputFile());
    // Emptied once used, so a second call does not append the same lines again.
    FProject->slInputFile().Clear();
}

void TOrvCalculations::Execute()
{
    bool go = true;
    for (TOrvCustomCalculation* calculation : *this) {
        // Disabled calculations are passed over without affecting the rest, while one that ends
        // with RunGO() false keeps all later ones from starting.
        if (!go || !calculation->Enabled())
            continue;
        calculation->Execute();
        go = calculation->RunGO();
    }
}
