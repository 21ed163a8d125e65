/*
 * Runs simulations from the console. The batch entry takes the engine lock, deletes leftover work
 * files and calculates the project files that match the first parameter, one after another.
 * Calculating a file opens it, picks the rule types, builds and executes the engine project, then
 * saves the file and closes it. The batch entry next copies the saved file and the engine's work
 * files into a results folder. Results are 0 for success, 1 for a failed run and negative when no
 * run could be started.
 */
#include "document/building/vocation.h"
#include "document/controller/gui_root_container.h"
#include "document/controller/nuv_calculation.h"
#include "document/core/project_file_codec.h"
#include "document/core/project_routines.h"
#include "document/programme/warnings.h"
#include "framework/base/date_time.h"
#include "framework/base/ini_file.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"

#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QStandardPaths>

namespace
{

const QString EngineAbsent = QStringLiteral("Le moteur n'est pas présent!");
const QString EngineBusy =
    QStringLiteral("Le moteur de simulation est actuellement utilisé par une autre instance du progiciel. "
                   "Relancer le calcul dès que cette instance aura complétée ses calculs.");
const QString NoModeSelected = QStringLiteral("Aucun mode de calcul sélectionné!");
const QString RunSucceeded = QStringLiteral("Simulation déroulée avec succès");

// Windows' "AutoSize*.*" and "Moteur*.*": any name with that start.
const QStringList WorkFilePatterns{QStringLiteral("AutoSize*"), QStringLiteral("Moteur*")};

constexpr double MillisecondsPerDay = 86400000.0;

QString Caption(const TResStringRec& Record)
{
    return VeltaLocalizer().GetRessString(Record);
}

// The failed run's line: its error warnings counted, or the unknown cause.
QString FailureLine(int Errors)
{
    // A run can fail without leaving a type 2 warning, for instance when the engine raises; "0
    // errors" would then mislead. With 2 errors the line is "2", the caption, "s" and the closing
    // caption.
    if (Errors == 0)
        return Caption(STRErreurInconnuesLorsDeLa);
    return QString::number(Errors) + Caption(STRErreur3) + (Errors >= 2 ? QStringLiteral("s") : QString()) +
           Caption(STRLorsDeLaSimulation);
}

QString ElapsedLine(qint64 Milliseconds)
{
    // FormatDateTime counts in days, so six hours, 21600000 ms, becomes 0.25.
    return FormatDateTime(Caption(STRTempsDeSimulation),
                          static_cast<double>(Milliseconds) / MillisecondsPerDay);
}

QFileInfoList WorkFiles(const QString& Folder, const QString& Pattern)
{
    // QDir takes an empty path for the working directory, whose matching files
    // DeleteEngineWorkFiles would then remove.
    if (Folder.isEmpty())
        return {};
    return QDir(Folder).entryInfoList({Pattern}, QDir::Files | QDir::Hidden | QDir::System, QDir::Name);
}

bool MakeFolder(const QString& Folder)
{
    return QFileInfo(Folder).isDir() || QDir().mkpath(Folder);
}

// Over an older copy, as the copy into the results folder asks.
void CopyReplacing(const QString& Source, const QString& Target)
{
    // QFile::copy refuses to write over an existing file.
    QFile::remove(Target);
    QFile::copy(Source, Target);
}

}  // namespace

int TOrvNuvCalculation::ConsoleCalculate(const QString& FileName)
{
    QElapsedTimer clock;
    clock.start();
    FApp.SetCalculateAndQuit(true);
    try {
        if (!FApp.OpenProject(FileName, true, DefaultProjectFileKey()))
            return -5;
    } catch (const std::exception&) {
        // A file that cannot be read is left as it is.
        FApp.CloseProject();
        return -5;
    }
    TXMLVocationContainer& root = *FApp.Project()->XMLRoot();
    bool failed = false;
    bool valid = false;
    // Declared outside the try because the execution below needs it. When Build raises, it stays
    // null and valid stays false, so it is not dereferenced.
    std::unique_ptr<IOrvEngineProject> project;
    TOrvRuleTypes rules;
    try {
        // The former run's state goes before the new project is built from the same root.
        ClearSimulationStateOf(root);
        if (FApp.Flavour() == TOrvFlavour::flTarvik)
            rules.Include(TOrvRuleType::rtDovra);
        if (VeltaEnabledOf(root))
            rules.Include(TOrvRuleType::rtGistol2);
        // The two rule types can apply together; with neither there is nothing to calculate.
        if (rules.Bits() == 0) {
            FConsole.WriteLine(NoModeSelected);
            FApp.CloseProject();
            return -2;
        }
        project = Build(root, rules);
        project->SetOnRunStart([this](int RunNo, int RunTotal) { ShowDoeProgressConsole(RunNo, RunTotal); });
        valid = project->GetIsValid();
    } catch (const EOrvException& error) {
        if (!error.Message().isEmpty())
            FConsole.WriteLine(error.Message());
        failed = true;
    }
    // A project that is not valid, or that has a type 2 warning, is not executed but is still
    // saved and reported as failed.
    if (valid && CountWarningsOfType2(&root) == 0) {
        try {
            project->Execute();
        } catch (const EOrvException& error) {
            if (!error.Message().isEmpty())
                FConsole.WriteLine(error.Message());
            failed = true;
        }
        if (!project->RunOK()) {
            AddRunFailureMessage(*project, root, rules);
            failed = true;
        } else if (FApp.FileType() == TOrvFileType::ftProject) {
            StoreResults(*project, root, rules);
        }
    } else {
        failed = true;
    }
    // The engine project was built on this root, so it is released while the document is still
    // open.
    project.reset();
    FRoot = nullptr;
    FApp.Project()->SaveVocationtoFile(FileName, false, false, false, DefaultProjectFileKey());
    // The failure line counts warnings in the document and therefore comes before CloseProject.
    FConsole.WriteLine(failed ? FailureLine(CountWarningsOfType2(&root)) : RunSucceeded);
    FApp.CloseProject();
    FConsole.WriteLine(ElapsedLine(clock.elapsed()));
    return failed ? 1 : 0;
}

int TOrvNuvCalculation::ConsoleCalculate()
{
    if (!FApp.EnginePresent()) {
        FConsole.WriteLine(EngineAbsent);
        return -7;
    }
    const QString lockFolder = IncludeTrailingPathDelimiter(
        FSetup.LockFolder.isEmpty() ? QStandardPaths::writableLocation(QStandardPaths::RuntimeLocation)
                                    : FSetup.LockFolder);
    const QString lockFile = lockFolder + BatchLockFileName.toString();
    {
        // Append mode creates a missing lock file and leaves the content of an existing one. The
        // inner scope closes it before the lock is taken.
        QFile touch(lockFile);
        touch.open(QIODevice::WriteOnly | QIODevice::Append);
    }
    if (!FBatchLock.LockFile(lockFile)) {
        FConsole.WriteLine(EngineBusy);
        return -1;
    }
    DeleteEngineWorkFiles();
    if (FSetup.Parameters.isEmpty())
        return -4;
    const QString output = OutputFolder();
    const QFileInfo mask(FSetup.Parameters.front());
    const QString folder = IncludeTrailingPathDelimiter(mask.path());
    // The batch answers with the last file's result, or 0 when no file matches the mask.
    int result = 0;
    for (const QString& name : QDir(folder).entryList(
             {mask.fileName()}, QDir::Files | QDir::Hidden | QDir::System, QDir::Unsorted)) {
        const QString path = folder + name;
        result = ConsoleCalculate(path);
        // Done after failed runs too, before the next file's run.
        CopyCalculationResults(output, path);
    }
    FBatchLock.Clear();
    return result;
}

void TOrvNuvCalculation::ShowDoeProgressConsole(int RunNo, int RunTotal)
{
    Q_UNUSED(RunNo);
    Q_UNUSED(RunTotal);
    // Passes are counted here, not taken from RunNo, so the number keeps rising from one call to
    // the next.
    ++FCurrentRun;
    FConsole.RewriteLine(QStringLiteral("Passe %1 de %2").arg(FCurrentRun).arg(FTotalRun));
}

QString TOrvNuvCalculation::EngineFolder() const
{
    switch (FApp.CurrentCalculation()) {
    case TOrvCalculationType::ctEPlus:
        return FApp.Parameters().EPLUSPath();
    case TOrvCalculationType::ctDOE22:
        return FApp.Parameters().DOE22Path();
    default:
        return FApp.Parameters().DOEPath();
    }
}

QString TOrvNuvCalculation::OutputFolder() const
{
    const QString settings = FindFileCaseInsensitive(FApp.ApplicationPath(), QStringLiteral("Calc.Ini"));
    const QString folder = settings.isEmpty() ? QString()
                                              : TIniFile(settings).ReadString(QStringLiteral("Output"),
                                                                              QStringLiteral("Path"), {});
    // An empty answer makes CopyCalculationResults do nothing.
    if (folder.isEmpty() || !MakeFolder(folder))
        return {};
    return IncludeTrailingPathDelimiter(folder);
}

void TOrvNuvCalculation::DeleteEngineWorkFiles()
{
    for (const QString& pattern : WorkFilePatterns)
        for (const QFileInfo& file : WorkFiles(EngineFolder(), pattern))
            QFile::remove(file.absoluteFilePath());
}

void TOrvNuvCalculation::CopyCalculationResults(const QString& OutputFolder, const QString& FileName)
{
    if (OutputFolder.isEmpty() || FileName.isEmpty())
        return;
    const QFileInfo file(FileName);
    // Only the last extension is dropped: "a.b.VAP" goes into the folder "a.b".
    const QString results = IncludeTrailingPathDelimiter(OutputFolder) + file.completeBaseName() + u'/';
    // Removing the old folder keeps an earlier run's files from mixing with the new ones.
    if (QFileInfo::exists(results))
        DeleteFileToRecycleBin(results);
    if (!MakeFolder(results))
        return;
    CopyReplacing(FileName, results + file.fileName());
    for (const QString& pattern : WorkFilePatterns)
        for (const QFileInfo& work : WorkFiles(EngineFolder(), pattern))
            CopyReplacing(work.absoluteFilePath(), results + work.fileName());
}
