// The run of one building and the steps its engine building calls while
// writing the engine input.
#include "simulation/model/building_spaces.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/geometry_face.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/heat_pumps.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/project_face.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/rule_face.h"

#include "framework/base/string_list.h"

#include <QDate>
#include <QDir>
#include <QFileInfo>

#include <array>
#include <cmath>

namespace
{

// Project-building modes 0 to 4.
constexpr std::array<QStringView, 5> kModeCodes{u"x", u"BEref", u"BEpro", u"NCref", u"NCpro"};

constexpr int kRunErrorCode = 100060;
constexpr int kRunWarningCode = 200400;
constexpr int kCoolingOverloadWarning = 200004;

// The text of the first line holding "LINE-4" cut after its first "=" and
// followed by the tag between stars; nothing without such a line or "=".
void StampLine4(TStringList& Lines, const QString& TagID)
{
    // Only the first line holding the mark is considered. The loop returns after it even when it
    // has no "=", and later lines are left as they are.
    for (int i = 0; i < Lines.Count(); ++i) {
        const QString& line = Lines[i];
        if (!line.contains(QLatin1String("LINE-4")))
            continue;
        // Everything after the "=" is dropped, so stamping twice gives the same line as stamping
        // once. With the tag AB, "LINE-4 = *old*" becomes "LINE-4 = *AB*".
        const qsizetype equal = line.indexOf(u'=');
        if (equal >= 0)
            Lines.SetStrings(i, line.left(equal + 1) + QStringLiteral(" *") + TagID + u'*');
        return;
    }
}

// Every line of the file, when it exists.
void AddFileLines(IOrvHourlyReports& Reports, const QString& FileName)
{
    TStringList lines;
    // These files are optional: one that is missing or cannot be loaded adds nothing and raises no
    // error.
    if (!QFileInfo(FileName).isFile() || !lines.LoadFromFile(FileName))
        return;
    for (const QString& line : lines.Lines())
        Reports.Add(line);
}

}  // namespace

// Run ------------------------------------------------------------------------

void TOrvCustomBuilding::Execute()
{
    // A calculation that has already failed, for example through AddRunError, makes this return
    // before anything is cleared or written; FRunOK then keeps its former value.
    if (!FCalculation->RunOK())
        return;
    // The rule, the calculation and the project are pointed at this building before any step runs,
    // because those steps work through them. The rule is optional, the other two are not.
    if (FRule) {
        FRule->SetBuilding(this);
        FRule->SetOtherBuilding(FOtherBuilding);
    }
    FCalculation->SetBuilding(this);
    FProject->SetCurrentBuilding(this);
    try {
        // Emptied before the steps that can throw, so that a failed run does not keep the texts of
        // the one before.
        FslInput.Clear();
        FslInterm.Clear();
        FslOutput.Clear();
        if (FHourlyReports)
            FHourlyReports->AddDates();
        // The input file is set up first, then the input steps run, then the results are handled.
        FCalculation->InitInputFile(true);
        ExecuteInput();
        ExecuteResults();
    } catch (...) {
        // The run information tells what the building held when it failed.
        ExecuteInfo();
        // Taken from the calculation on this path as on the normal one, so FRunOK is up to date
        // before the exception goes on to the caller.
        FRunOK = FCalculation->RunOK();
        throw;
    }
    ExecuteInfo();
    FRunOK = FCalculation->RunOK();
}

void TOrvCustomBuilding::ExecuteInput()
{
    // The catalogue of the heat pumps is read from the library of the run.
    FHeatPumps->Execute();
}

void TOrvCustomBuilding::RunCalculation(int Part)
{
    FCalculation->Run(Part);
}

// Input-writing steps ------------------------------------------------------

void TOrvCustomBuilding::ExecuteHeader()
{
    // The version, the title and the rule come before the geometry, which adds its own input only
    // when the building has one.
    EngineInputFile().addText(QStringLiteral("VERSION"), FCalculation->VersionText());
    ExecuteTitle();
    ExecuteRule();
    if (FGeometry)
        FGeometry->ExecuteInput();
}

int TOrvCustomBuilding::CurrentYear() const
{
    return QDate::currentDate().year();
}

void TOrvCustomBuilding::ExecuteTitle()
{
    TOrvInputFile& input = EngineInputFile();
    const TOrvvarFile* project = VarProject();
    const QString copyright = project ? project->GetLine(QStringLiteral("COPYR")) : QString();
    input.addText(QStringLiteral("COPYRIGHT"), copyright + u' ' + QString::number(CurrentYear()));
    input.addText(QStringLiteral("L1"), FProject->BuildingUseCaption());
    input.addText(QStringLiteral("L2"), QStringLiteral("vm") + QString::number(841));
    input.addText(QStringLiteral("L3"), FProject->ProjectName());
    // SetTitleLine4 later writes this same tag between stars on the LINE-4 line of the saved
    // texts.
    input.addText(QStringLiteral("L4"), TagID());
    input.addText(QStringLiteral("L5"), FProject->VersionText());
}

void TOrvCustomBuilding::ExecuteRule()
{
    TOrvInputFile& input = EngineInputFile();
    // No rule counts as mode 0, and a mode outside the table also falls back to the first code: 2
    // gives BEpro, 5 gives x.
    const int mode = FRule ? static_cast<int>(FRule->GetMode()) : 0;
    input.addText(QStringLiteral("MODE"), mode >= 0 && mode < int(kModeCodes.size())
                                              ? kModeCodes.at(size_t(mode)).toString()
                                              : kModeCodes.at(0).toString());
    input.addText(QStringLiteral("RULE"), FRule ? FRule->GetAbrev() : QString());
    input.addText(QStringLiteral("NSEP"), QStringLiteral("-"));
}

void TOrvCustomBuilding::ExecuteRunPeriods()
{
    TOrvInputFile& input = EngineInputFile();
    FProject->ExecuteDesignDays();
    // Four periods under the keys DAT0 to DAT3. The date parts count down from the suffix _D: part
    // 2 for _D, 1 for _M and 0 for _Y. Period 1 thus fills DAT1, DAT1_D, DAT1_M, DAT1_Y and
    // DAT1_J.
    for (int i = 0; i < 4; ++i) {
        const QString key = QStringLiteral("DAT") + QString::number(i);
        input.addText(key, FCalculation->GetRunPeriod(i));
        input.addText(key + QStringLiteral("_D"), FCalculation->GetRunPeriodDatePart(i, 2));
        input.addText(key + QStringLiteral("_M"), FCalculation->GetRunPeriodDatePart(i, 1));
        input.addText(key + QStringLiteral("_Y"), FCalculation->GetRunPeriodDatePart(i, 0));
        input.addText(key + QStringLiteral("_J"), FCalculation->GetRunPeriodDayName(i));
    }
    input.addValue(QStringLiteral("DAT_SPLIT"), FCalculation->GetHaveSplitYear());
    input.addValue(QStringLiteral("AZIMUTH"), FProject->GetAzimuth());
    input.addText(QStringLiteral("PNAME"), FProject->ProjectName());
    // The section is added after all its values have been set; keep that order when adding a
    // value.
    input.AddSection(QStringLiteral("HEAD.2"), false);
}

void TOrvCustomBuilding::ExecuteHeadEnd()
{
    EngineInputFile().AddSection(QStringLiteral("HEAD.3"), false);
}

void TOrvCustomBuilding::ExecuteConstruction(const QString& TagMat, int Index)
{
    TOrvInputFile& input = EngineInputFile();
    const QString construction = GetTagConst() + u'-' + TagMat;
    const QString layers = GetTagLayer() + u'-' + TagMat;
    // An index of -1 means names without a number. Any other index, 0 included, is put after a dot
    // on both names, so a construction and its layers stay paired: C-M.2 goes with L-M.2 when the
    // tags are C and L and the material is M.
    if (Index == -1) {
        input.addValue(QStringLiteral("CONST_1"), construction);
        input.addValue(QStringLiteral("CONST_1_LAY"), layers);
    } else {
        const QString suffix = u'.' + QString::number(Index);
        input.addText(QStringLiteral("CONST_1"), construction + suffix);
        input.addText(QStringLiteral("CONST_1_LAY"), layers + suffix);
    }
    input.AddSection(QStringLiteral("CONST1"), false);
}

void TOrvCustomBuilding::ExecuteGeometry()
{
    if (!FGeometry)
        return;
    // A defined geometry is executed before the thermal spaces are added; one that is not defined
    // is only summed. The outside boundary is written in both cases.
    if (FGeometry->GetIsDefined()) {
        FGeometry->Execute();
        FBuildingSpaces->AddThermalSpaces();
    } else {
        FGeometry->ExecuteSum();
    }
    FGeometry->ExecuteOutsideBoundary();
}

void TOrvCustomBuilding::SetHourlyReports()
{
    // No lines of the caller's own: only the library and the files supply the reports.
    SetHourlyReports(TStringList());
}

void TOrvCustomBuilding::SetHourlyReports(const TStringList& List)
{
    if (!FHourlyReports)
        return;
    // The sources are added in a fixed order: the library lines, if the rule asks for them, then
    // the text files, then the caller's list. Nothing is cleared first, so a second call adds to
    // the first.
    if (FRule && FRule->GetDoHrReports()) {
        const TStringList library =
            VarLibrary().GetStrings(QStringLiteral("V.HR.") + FCalculation->CalculationTag());
        for (const QString& line : library.Lines())
            FHourlyReports->Add(line);
    }
    // The file names go from the general to the particular. With the base run_hr, the rule tag A
    // and the building tag B, they are run_hr.txt, run_hrA.txt and run_hrAB.txt.
    const QString base = FCalculation->ModifFileName() + FHourlyReports->Tag();
    const QString rule = FRule ? FRule->GetTag2() : QString();
    AddFileLines(*FHourlyReports, base + QStringLiteral(".txt"));
    AddFileLines(*FHourlyReports, base + rule + QStringLiteral(".txt"));
    AddFileLines(*FHourlyReports, base + rule + Tag2() + QStringLiteral(".txt"));
    for (const QString& line : List.Lines())
        FHourlyReports->Add(line);
}

bool TOrvCustomBuilding::DoHourlyReport(TOrvDoe2SectionType Section) const
{
    return FHourlyReports && FHourlyReports->GetHaveItems(static_cast<int>(Section));
}

bool TOrvCustomBuilding::HasHourlyReportsResults() const
{
    if (!FHourlyReports)
        return false;
    // One of the two result files is enough. Only its existence is tested, not its content.
    for (int kind = 0; kind < 2; ++kind) {
        const QString fileName = FHourlyReports->GetResultsFilename(kind);
        if (!fileName.isEmpty() && QFileInfo(fileName).isFile())
            return true;
    }
    return false;
}

// Checks after the run ------------------------------------------------------

bool TOrvCustomBuilding::ValidPostProcessing()
{
    // Kept in a variable so that the later checks still run, and add their messages, when this one
    // fails.
    bool valid = ValidHeatingOverload();
    const int cooling = static_cast<int>(TOrvEnergyTransfertMode::etmCooling);
    // Too many cooling hours only add a warning and do not change the result. The hours are cut,
    // not rounded: 12.9 is reported as 12.
    if (IsOverLoaded(cooling))
        FWarnings.AddError(
            kCoolingOverloadWarning,
            {OrvMessageKey::NbHours + QString::number(std::trunc(GetOverLoadedHours(cooling)), 'f', 0)},
            QString());
    // The call stands on the left of && on purpose: the other way round, a heating overload would
    // skip the check of the systems.
    return ValidHvacAfterRun() && valid;
}

// Run files ------------------------------------------------------------------

void TOrvCustomBuilding::SetTitleLine4()
{
    // The input and intermediate texts are stamped; the output text is left as the engine gave it.
    StampLine4(FslInput, TagID());
    StampLine4(FslInterm, TagID());
}

void TOrvCustomBuilding::SaveRunFiles(bool Reload)
{
    struct TRunText
    {
        // References, so writing to Own below changes the building's own texts although the array
        // is constant.
        TStringList& Own;
        TStringList& Calculation;
        QString Extension;
        bool Titled;
    };
    const std::array<TRunText, 3> texts{
        TRunText{FslInput, FCalculation->slInput(), FCalculation->InputFileExt(), true},
        TRunText{FslInterm, FCalculation->slInterm(), FCalculation->IntermFileExt(), true},
        TRunText{FslOutput, FCalculation->slOutput(), FCalculation->OutputFileExt(), false}};
    const bool doe21 = FCalculation->GetIsDoe21();
    for (const TRunText& text : texts) {
        // The reload must come before the stamp, as it replaces the whole text and would wipe the
        // tag.
        if (Reload)
            text.Own = text.Calculation;
        TStringList content;
        if (doe21) {
            // Each call stamps both titled texts. The intermediate text, stamped during the first
            // pass, may be reloaded in the second and is therefore stamped again.
            if (text.Titled)
                SetTitleLine4();
            content = text.Own;
            content.AddStrings(text.Calculation);
        } else {
            content = text.Calculation;
        }
        // When the project erases its files nothing is written, but the reload and the stamp have
        // still changed the texts in memory.
        if (!FProject->EraseFiles())
            content.SaveToFile(GetFileName() + text.Extension);
    }
}

void TOrvCustomBuilding::DeleteResultFiles()
{
    const QFileInfo file(GetFileName());
    const QString prefix = file.fileName();
    // Every name starts with an empty prefix, so without this test all the files of the folder
    // would be removed.
    if (prefix.isEmpty())
        return;
    const QDir folder = file.absoluteDir();
    const QFileInfoList entries =
        folder.entryInfoList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot);
    for (const QFileInfo& entry : entries) {
        // Case and extension do not matter: for the name Run1, both Run1.inp and RUN1.ini go, the
        // run information file included. The name depends on the current autosizing mode.
        if (entry.fileName().startsWith(prefix, Qt::CaseInsensitive) && !entry.isDir())
            QFile::remove(entry.absoluteFilePath());
    }
}

// Autosizing -----------------------------------------------------------------

void TOrvCustomBuilding::SetAutoSizeMode(int Mode)
{
    // Stored first because GetFileName, used on the last line for the engine's input file, builds
    // the name from it.
    FAutoSizeMode = Mode;
    FAutoSize = {};
    // Mode 0 sizes loads and systems, modes 1 and 2 systems and plant, mode 3 the plant alone. Any
    // other mode, such as -1, leaves all three off.
    SetAutoSize(TOrvDoe2SectionType::dstLOADS, Mode == 0);
    SetAutoSize(TOrvDoe2SectionType::dstSYSTEMS, Mode >= 0 && Mode <= 2);
    SetAutoSize(TOrvDoe2SectionType::dstPLANT, Mode >= 1 && Mode <= 3);
    EngineInputFile().SetFileName(GetFileName() + FCalculation->InputFileExt());
}

void TOrvCustomBuilding::InitAutoSize()
{
    // Both sets start empty; only the systems section can then be marked, when one of the HVAC
    // systems has to be sized.
    FAutoSize = {};
    FGoAutoSize = {};
    SetGoAutoSize(TOrvDoe2SectionType::dstSYSTEMS, FHvacSystems->NeedAutoSizing());
}

// File names -----------------------------------------------------------------

QString TOrvCustomBuilding::PathRES() const
{
    // Asked once, then kept. Load empties it after changing the project's path, otherwise the old
    // folder would still be used.
    if (FPathRES.isEmpty())
        FPathRES = FCalculation->GetPathResults();
    return FPathRES;
}

QString TOrvCustomBuilding::PathCAL() const
{
    return FCalculation->GetPathExecute();
}

QString TOrvCustomBuilding::GetFileName() const
{
    // Folder and name without an extension, which the callers append. The name varies with the
    // autosizing mode, so set the mode before asking for it.
    return PathRES() + FCalculation->GetModifyFileName(FAutoSizeMode, GetTag());
}

QString TOrvCustomBuilding::FileName0() const
{
    // A fixed -1 stands in place of the autosizing mode, so this name stays the same while the
    // modes change.
    return FCalculation->GetModifyFileName(-1, GetTag());
}

QString TOrvCustomBuilding::FileName2() const
{
    return PathRES() + FileName0();
}

// Run messages ---------------------------------------------------------------

QString TOrvCustomBuilding::SetRunErrorText(const QString& ErrMsg)
{
    // The run description of the rule comes before the message; without a rule the text starts
    // with the colon. The same text is handed to the calculation and returned for the message
    // list.
    const QString text = (FRule ? FRule->GetRunInfo() : QString()) + QStringLiteral(" : ") + ErrMsg;
    FCalculation->SetRunError(text);
    return text;
}

void TOrvCustomBuilding::AddRunError(const QString& ErrMsg)
{
    FErrors.AddError(kRunErrorCode, {OrvMessageKey::ErrorCode + SetRunErrorText(ErrMsg)}, QString());
    // Clearing the flag is what sets an error apart from a warning: a later Execute returns at
    // once.
    FCalculation->SetRunOK(false);
}

void TOrvCustomBuilding::AddRunError(const IOrvExtractor& Extractor)
{
    // Only the extractor's numeric code is kept as the text of the error.
    AddRunError(QString::number(Extractor.ErrCode()));
}

void TOrvCustomBuilding::AddRunWarning(const QString& ErrMsg)
{
    // The text goes to the calculation as for an error, but the run stays marked as it was.
    FWarnings.AddError(kRunWarningCode, {OrvMessageKey::ErrorCode + SetRunErrorText(ErrMsg)}, QString());
}
