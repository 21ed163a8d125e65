// The DOE-2.1 calculation's engine files and settings.
#include "framework/base/engine_program.h"
#include "framework/base/file_utils.h"
#include "framework/base/kesto_file_utils.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/model/schedule_names.h"
#include "simulation/project/sim_project.h"

#include <QFile>

void TOrvDOE2Calculation::LoadVar(const TStringList& Lines)
{
    TOrvCustomCalculation::LoadVar(Lines);
    const auto pick = [&](const char* Suffix) {
        return GetVarPickIndex(Lines, Tag() + QLatin1String(Suffix), 0);
    };
    // Goes through the setter, not the field, so that choosing the code naming also has the
    // project erase its files.
    SetFileNameKind(pick(".FDOE") == 1 ? TOrvDoeFileNameType::dfnCode : TOrvDoeFileNameType::dfnNuv);
    FEconomicsMode = pick(".ECON");
    FHrReportsMode = pick(".HRON");
    FMetricOutputs = pick(".REPSI") == 1;
    FDoCommonSys = pick(".CSYS") == 1;
}

QString TOrvDOE2Calculation::FindProgram(const QString& Folder, const QString& Name)
{
    return FindEngineProgram(Folder, Name);
}

QStringList TOrvDOE2Calculation::LibraryFiles() const
{
    QStringList names;
    for (const char* file : DOE2FIC.B)
        names << QLatin1String(file);
    return names;
}

void TOrvDOE2Calculation::CopyFiles()
{
    // Emptied before the early return, so the list never holds files of an earlier copy. When
    // engine and results share a folder it stays empty, which keeps DeleteSimFiles from removing
    // the engine's own library files.
    FCopiedFiles.clear();
    if ((Project() != nullptr && Project()->NoSimulation()) || SameEngineAndResultsFolder())
        return;
    for (const QString& name : LibraryFiles()) {
        // The source is found whatever its letter case, but the copy takes the name as listed.
        const QString source = FindFileCaseInsensitive(PathExecute(), name);
        const QString target = PathResults() + name;
        if (source.isEmpty() || !CopyFileOverwrite(source, target)) {
            AddRunError(RunErrorStepException,
                        QStringLiteral("Copie impossible du fichier moteur : ") + name);
            // One failure does not stop the others: each remaining file is still tried and each
            // failure adds its own run error.
            continue;
        }
        // A read-only original must still be replaceable by the next run.
        QFile::setPermissions(target, QFile::permissions(target) | QFileDevice::WriteOwner);
        // Only copies that succeeded are listed, and so later deleted.
        FCopiedFiles << target;
    }
}

void TOrvDOE2Calculation::DeleteSimFiles(int Mode)
{
    TOrvCustomCalculation::DeleteSimFiles(Mode);
    const QString folder = PathResults();
    for (const char* file : DOE2FIC.T)
        QFile::remove(folder + QLatin1String(file));
    for (const QString& copied : FCopiedFiles)
        QFile::remove(copied);
    // A second call then has no copies left to remove.
    FCopiedFiles.clear();
    // Hourly data goes when Mode is not 0 or the project erases its data files; with Mode 0 and no
    // project it stays.
    if (Mode != 0 || (Project() != nullptr && Project()->EraseDataFiles()))
        DeleteFolderTree(folder, QLatin1String(DOE2FIC.D));
    QFile::remove(folder + GetFileName() + QLatin1String(DOE2FIC.W));
}
