// The run information file of a building and its reload without an engine
// run.
#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/project_face.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/rule_face.h"
#include "simulation/model/run_info_values.h"

#include "framework/base/diagnostics.h"
#include "framework/base/orv_exception.h"
#include "framework/base/string_list.h"
#include "framework/base/text_codec.h"

#include <QFileInfo>

namespace
{

// Far above what any building writes (20,000 messages take about 2 MB):
// a larger file is no run information.
constexpr qint64 kMaxRunInfoBytes = 64 * 1024 * 1024;

QString IniName(const QString& Name)
{
    // Added to the name, never put in place of an extension: run.1 becomes run.1.ini.
    return Name + QStringLiteral(".ini");
}

QString WithoutExtension(const QString& FileName)
{
    // A dot counts only after the last slash, so a/run.ini gives a/run while a.b/run stays whole.
    // A name with neither is returned as it is.
    const qsizetype dot = FileName.lastIndexOf(u'.');
    return dot > FileName.lastIndexOf(u'/') ? FileName.left(dot) : FileName;
}

void LoadMessages(TOrvMsgValidationList& List, const std::optional<QStringList>& Messages)
{
    // No list in the file leaves the present messages alone; a list that is there but empty clears
    // them.
    if (!Messages)
        return;
    List.Clear();
    for (const QString& text : *Messages)
        List.AddText(text);
}

}  // namespace

void TOrvCustomBuilding::ExecuteInfo()
{
    TStringList lines;
    // LoadInfo reads this value back under the same key, so the two must change together.
    lines.Add(QStringLiteral("P0=") + RunInfoNumberText(FExitSigns.Consumption()));
    lines.Add(QStringLiteral("P00=0"));
    FCookingSimulation.SaveInfo(lines);
    // Saved only when the rule asks for the estimate, whereas LoadInfo reads it whenever the
    // estimate object exists.
    if (FEstimatedDemand && FRule && FRule->GetDoEstDemand())
        FEstimatedDemand->SaveResults(lines);
    TOrvRunInfo info;
    SaveSpacesRunInfo(info);
    SaveSystemsRunInfo(info);
    SaveRunInfoParts(info);
    info.Errors = FErrors.Lines();
    info.Warnings = FWarnings.Lines();
    const QString fileName = IniName(GetFileName());
    // A failed write is logged and not thrown. Execute also calls this from its catch block, where
    // the first failure must still reach the caller.
    if (!WriteUtf8BomFile(fileName, lines.Text() + RunInfoText(info)))
        qCWarning(lcOrvSimulation) << "run information not written:" << fileName;
}

void TOrvCustomBuilding::LoadInfo(const QString& FileName)
{
    // Emptied before the file is even looked for. A missing file is no error: it leaves the
    // building without spaces or systems, with its messages untouched.
    ClearSpaces();
    FHvacSystems->Clear();
    ClearRunInfoParts();
    const QString fileName = FileName.isEmpty() ? IniName(GetFileName()) : FileName;
    const QFileInfo file(fileName);
    if (!file.isFile())
        return;
    // Tested before loading, so that an oversized file is never brought into memory.
    if (file.size() > kMaxRunInfoBytes)
        throw EOrvException(
            QStringLiteral("Le fichier d'information de simulation « %1 » est trop volumineux.")
                .arg(fileName));
    TStringList lines;
    if (!lines.LoadFromFile(fileName))
        throw EOrvException(
            QStringLiteral("Le fichier d'information de simulation « %1 » ne peut être lu.").arg(fileName));
    // Read whole before anything is taken, so that a refused file changes nothing.
    const TOrvRunInfo info = ReadRunInfo(lines, fileName);
    FExitSigns.SetConsumption(RunInfoNumber(lines, QStringLiteral("P0")));
    FCookingSimulation.LoadInfo(lines);
    // Runs after the cooking simulation has loaded its own lines, and replaces the power only for
    // the energies flagged as older; the other powers stay as loaded.
    for (int c = 0; c < int(info.CookingPower.size()); ++c)
        if (info.OlderCookingPower.at(size_t(c)))
            FCookingSimulation.SetPower(1, c, info.CookingPower.at(size_t(c)));
    if (FEstimatedDemand)
        FEstimatedDemand->LoadResults(lines);
    LoadSpacesRunInfo(info);
    LoadSystemsRunInfo(info);
    LoadRunInfoParts(info);
    LoadMessages(FErrors, info.Errors);
    LoadMessages(FWarnings, info.Warnings);
}

// Returns 0 when loaded and -1 with ErrMsg filled otherwise. Name receives the file name without
// extension in both cases.
int TOrvCustomBuilding::Load(const QString& Path, const QString& FileName, QString& ErrMsg, QString& Name,
                             bool CheckIni)
{
    ErrMsg.clear();
    Name.clear();
    // Disabled until the end, so that each early return leaves a disabled building.
    SetEnabled(false);
    if (!Path.isEmpty()) {
        FProject->SetPathRES(FCalculation->TypeOf(), Path);
        // Must come before GetFileName below, which would otherwise build the name on the folder
        // kept from before.
        FPathRES.clear();
    }
    Name = FileName.isEmpty() ? GetFileName() : WithoutExtension(FileName);
    // Also empties the errors and warnings, which LoadInfo leaves alone when the file holds no
    // list of them.
    Clear();
    if (CheckIni) {
        // Set in advance for the return on a missing file, and cleared again below once the load
        // has succeeded.
        ErrMsg = IniName(Name) + QStringLiteral(" ???");
        if (!QFileInfo(IniName(Name)).isFile())
            return -1;
        // Only EOrvException is turned into a message and -1; other exceptions pass through to the
        // caller.
        try {
            LoadInfo(IniName(Name));
        } catch (const EOrvException& error) {
            ErrMsg = error.Message();
            return -1;
        }
    }
    ErrMsg.clear();
    SetEnabled(true);
    return 0;
}

int TOrvCustomBuilding::Load()
{
    QString errMsg;
    return Load(errMsg);
}

int TOrvCustomBuilding::Load(QString& ErrMsg)
{
    return Load(QString(), ErrMsg);
}

int TOrvCustomBuilding::Load(const QString& Path, QString& ErrMsg)
{
    QString name;
    // The shorter forms end here. An empty path keeps the current results folder, the empty file
    // name means the building's own, and the run information file is required.
    return Load(Path, QString(), ErrMsg, name, true);
}

int TOrvCustomBuilding::LoadFile(const QString& FileName)
{
    QString errMsg, name;
    // Without the check of the run information nothing is read and -1 cannot be returned: the
    // building is cleared and enabled.
    return Load(QString(), FileName, errMsg, name, false);
}

void TOrvCustomBuilding::Clear()
{
    ClearSpaces();
    FHvacSystems->Clear();
    ClearRunInfoParts();
    FErrors.Clear();
    FWarnings.Clear();
}

// Results after a reload -----------------------------------------------------

void TOrvCustomBuilding::LoadResults()
{
    // The calculation's information and the simulated systems come first, then the reports, and
    // the areas and consumptions are set once those are loaded.
    FCalculation->LoadInfo();
    ExecuteSimulatedSystems();
    LoadReports();
    // The reloaded spaces have no figures of their own: they take the area
    // the engine computed, and the project takes theirs.
    FBuildingSpaces->SetArea(GetComputedArea());
    Farea = 0;
    FProject->SetBuildingArea(FBuildingSpaces->Area());
    SetBuildingConsumption();
    if (FEstimatedDemand && FRule && FRule->GetDoEstDemand())
        FEstimatedDemand->Execute();
    SetEnabled(true);
}

void TOrvCustomBuilding::LoadReports()
{
    LoadHourlyResults();
    ConvertHourlyReports(1);
    if (FHourlyReports)
        FHourlyReports->Load();
    // The stored reports are tried first. With no reports object, or none of its results found,
    // the figures are read from the result files instead.
    if (!FHourlyReports || FHourlyReports->NbResults() == 0)
        ExecuteReports();
}

void TOrvCustomBuilding::ExecuteReports()
{
    // Loaded here too, so that this method also works when it is not called from LoadReports.
    LoadHourlyResults();
    ReadResultFiles();
    if (FHourlyReports)
        FHourlyReports->Execute();
}
