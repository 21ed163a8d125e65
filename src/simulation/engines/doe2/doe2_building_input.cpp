// The input side of a DOE-2.1 building: the rule applied, the LOADS run,
// the sizing passes and the final run.
#include "framework/base/file_utils.h"
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_calculation.h"
#include "simulation/engines/doe2/doe2_types.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/model/thermal_spaces.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/hourly_reports.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/rules/energy_rates.h"
#include "simulation/project/sim_project.h"

#include <QFile>

namespace
{

constexpr int TooManyThermalSpacesError = 100045;
// Extraction modes of the LOADS run and of the sizing passes.
constexpr int LoadsMode = 1;
constexpr int LoadsHourlyMode = 7;
constexpr int SizingMode = 5;
// Report blocks of a section's hourly reports, and names before a line
// break in their list.
constexpr int MaxReportBlocks = 30;
// ExecuteHourlyReports breaks the list of block names before each further group of this many.
constexpr int BlocksPerLine = 5;

QString SectionName(TOrvDoe2SectionType Section)
{
    // The section's enum value is its place in the name table, so the two must keep the same
    // order; at() throws on a value outside it.
    return QLatin1String(Doe2SectionNames.at(size_t(Section)));
}

int SectionNumber(TOrvDoe2SectionType Section)
{
    return static_cast<int>(Section);
}

// The copies of the LOADS run's design files kept through the sizing
// passes.
QString DesignFile(const QString& FileName, int Index, const char* Extension)
{
    // The ".tmp" files are the ones the engine reads, and the ".tem" files are the copies set
    // aside from them.
    return FileName + QLatin1String(DOE2FIC.A.at(size_t(Index))) + QLatin1String(Extension);
}

}  // namespace

TOrvCustomCalculation& TOrvDoe2Building::Doe2Calculation() const
{
    // The cast is to a reference, so a calculation of another type throws std::bad_cast instead of
    // giving null. Calculation() must already be set.
    return dynamic_cast<TOrvCustomCalculation&>(*Calculation());
}

// Runs the building from rules to final input, and stops at the first stage that leaves RunOK
// false. The order matters: spaces and system types are settled before LOADS is written, while the
// system and plant rules wait until the LOADS run has succeeded.
void TOrvDoe2Building::ExecuteInput()
{
    TOrvCustomBuilding::ExecuteInput();
    auto* rule = dynamic_cast<TOrvCustomRule*>(Rule());
    if (rule != nullptr) {
        rule->SetBuildingRules(this);
        rule->CopyWeatherFile();
        rule->SetHvacSystemsTypeRules();
        rule->SetBuildingSpacesRules();
    }
    ExecuteGeometry();
    if (!Calculation()->RunOK())
        return;
    SetHourlyReports();
    InitAutoSize();
    ExecuteLoads();
    if (!Calculation()->RunOK())
        return;
    if (rule != nullptr) {
        rule->SetHvacSystemsRules();
        rule->SetPlantAssignmentRules();
        rule->SetPlantRules();
    }
    ExecuteSizingRuns();
    if (!Calculation()->RunOK())
        return;
    // By now ExecuteSizingRuns has put the sizing mode back to -1 if it made a pass, so this input
    // is written under the building's own file name. Economics is asked for only when a custom
    // rule wants it.
    if (GoSysPlant())
        WriteInput(true, rule != nullptr && rule->GetDoEconomics());
    if (Doe2Calculation().RunStop())
        return;
    SaveRunFiles(false);
    EngineInputFile().SaveTot(GetFileName());
}

// Opens a section of the input. The section name and the metric flag are added before HEAD.1, and
// metric is false for a calculation that is not a TOrvDOE2Calculation.
void TOrvDoe2Building::WriteSectionHead(TOrvDoe2SectionType Section)
{
    ExecuteHeader();
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SECTION"), SectionName(Section));
    const auto* calculation = dynamic_cast<const TOrvDOE2Calculation*>(Calculation());
    input.addValue(QStringLiteral("metric"), calculation != nullptr && calculation->MetricOutputs());
    input.AddSection(QStringLiteral("HEAD.1"), false);
}

void TOrvDoe2Building::WriteSectionEnd(TOrvDoe2SectionType Section)
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SECTION"), SectionName(Section));
    WriteHourlyReports(Section);
    input.AddSection(QStringLiteral("FIN.1"), false);
    // The systems' functions belong between the two closing parts, so this call cannot move before
    // FIN.1 or after FIN.2.
    if (Section == TOrvDoe2SectionType::dstSYSTEMS)
        HvacSystems().AddFunction();
    input.AddSection(QStringLiteral("FIN.2"), false);
}

void TOrvDoe2Building::WriteHourlyReports(TOrvDoe2SectionType Section)
{
    TOrvInputFile& input = EngineInputFile();
    input.addValue(QStringLiteral("hourly_reports"), DoHourlyReport(Section));
    const TOrvHourlyReports* reports = HourlyResults();
    // ECONOMICS gets no reporting frequency. For the other sections, a missing report object or a
    // frequency outside the table takes the table's first entry.
    if (Section != TOrvDoe2SectionType::dstECONOMICS) {
        const int frequency = reports != nullptr ? reports->GetFrequency(SectionNumber(Section)) : 0;
        input.addText(
            QStringLiteral("RFRQ"),
            QLatin1String(Doe2ReportFrequencies.at(
                frequency >= 0 && frequency < int(Doe2ReportFrequencies.size()) ? size_t(frequency) : 0)));
    }
    input.AddSection(QStringLiteral("REPORT.0"), false);
    // Sizing passes run with modes 1 to 3 and so leave out the report blocks. The LOADS and final
    // inputs, written outside a pass, include them.
    if (AutoSizeMode() < 1)
        ExecuteHourlyReports(Section);
}

void TOrvDoe2Building::ExecuteHourlyReports(TOrvDoe2SectionType Section)
{
    const TOrvHourlyReports* reports = HourlyResults();
    if (reports == nullptr || !DoHourlyReport(Section))
        return;
    TOrvInputFile& input = EngineInputFile();
    const int section = SectionNumber(Section);
    input.addValue(QStringLiteral("RSEC"), section);
    input.addText(QStringLiteral("HRSEC"), QStringLiteral("HR") + QString::number(section));
    input.AddSection(QStringLiteral("REPORT.1"), false);
    QString blocks;
    int written = 0;
    for (const rHourlyReport& request : reports->Requests()) {
        // The limit counts blocks written, not requests looked at, so requests of other sections
        // or without values do not use it up.
        if (written == MaxReportBlocks)
            break;
        if (request.TypeOf != section || !reports->HasValues(request))
            continue;
        input.addValue(QStringLiteral("IDEX"), written);
        input.addText(QStringLiteral("TYPE"), request.VarType);
        input.addText(QStringLiteral("VAR"), request.VarList);
        input.AddSection(QStringLiteral("REPORT.2"), false);
        // The list breaks before the 6th, 11th, 16th block and so on, and each new line is
        // indented by 19 blanks.
        if (written > 0 && written % BlocksPerLine == 0)
            blocks += QStringLiteral("\r\n") + QString(19, u' ');
        // The name joins the section number and the block's count from 0: the third block of
        // section 2 is RB22. The count is the one given as IDEX above, so the list and the blocks
        // agree.
        blocks += u' ' + QStringLiteral("RB") + QString::number(section) + QString::number(written);
        ++written;
    }
    input.addText(QStringLiteral("BLOCKS"), blocks + u' ');
    input.AddSection(QStringLiteral("REPORT.3"), false);
}

// Writes the complete LOADS input and runs it. The dummy space follows the real ones, and the file
// must be saved before ExecuteRun starts the engine.
void TOrvDoe2Building::ExecuteLoads()
{
    WriteSectionHead(TOrvDoe2SectionType::dstLOADS);
    ExecuteRunPeriods();
    ExecuteHeadEnd();
    WriteFloors();
    if (auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Geometry()))
        geometry->ExecuteMaterials();
    BuildingSpaces().Execute();
    HvacSystems().AddDummySpace();
    WriteSectionEnd(TOrvDoe2SectionType::dstLOADS);
    Doe2Calculation().SaveInputFile();
    ExecuteRun();
}

void TOrvDoe2Building::ExecuteRun()
{
    TOrvCustomBuilding::ExecuteRun();
    // Too many thermal spaces are refused before the engine starts: the error is recorded and
    // RunOK goes false, which ends ExecuteInput after this stage. The run's files are saved in
    // either case.
    if (NbOfThermalSpaces() > MaxThermalSpaces) {
        Errors().AddError(TooManyThermalSpacesError,
                          {OrvMessageKey::MaxThermalSpace + QString::number(MaxThermalSpaces)}, QString());
        Calculation()->SetRunOK(false);
    } else {
        // Run 0 is the LOADS run; WriteInput uses 1 for the systems and what follows them.
        RunCalculation(0);
        if (Calculation()->RunOK()) {
            auto* first = dynamic_cast<TOrvDoe2Extractor*>(Extractor1());
            const bool hourly = DoHourlyReport(TOrvDoe2SectionType::dstLOADS);
            first->Extract(Calculation()->slOutput(), hourly ? LoadsHourlyMode : LoadsMode,
                           GetFileName() + Calculation()->OutputFileExt(), true);
            const auto* project = dynamic_cast<const TOrvProject*>(Project());
            // A failed extraction is reported only when a simulation was wanted, as a project with
            // NoSimulation has no results to extract.
            if (!first->RunOK() && !(project != nullptr && project->NoSimulation()))
                AddRunError(*first);
        }
    }
    SaveRunFiles(true);
}

void TOrvDoe2Building::InitAutoSize()
{
    TOrvCustomBuilding::InitAutoSize();
    // Set after the base class so that this value stands: plant sizing is allowed only for a rule
    // in pNCref mode.
    SetGoAutoSize(TOrvDoe2SectionType::dstPLANT,
                  Rule() != nullptr && Rule()->GetMode() == TOrvProjectBuildingType::pNCref);
}

void TOrvDoe2Building::DeleteResultFiles()
{
    TOrvCustomCalculation& calculation = Doe2Calculation();
    calculation.slInput().Clear();
    calculation.slInterm().Clear();
    calculation.slOutput().Clear();
    // The file name depends on the sizing mode, so each mode is set in turn to delete its own
    // files. The list ends with -1, which leaves the building outside any pass.
    for (int mode : {3, 2, 1, 0, -1}) {
        SetAutoSizeMode(mode);
        TOrvCustomBuilding::DeleteResultFiles();
    }
}

// Makes up to two sizing passes between the LOADS run and the final input. When the systems need
// no sizing, the rule's system and plant settings are applied directly, as no pass will do it.
void TOrvDoe2Building::ExecuteSizingRuns()
{
    auto* rule = dynamic_cast<TOrvCustomRule*>(Rule());
    if (!GoAutoSize(TOrvDoe2SectionType::dstSYSTEMS)) {
        if (rule != nullptr)
            rule->SetSystemsPlantRules();
        return;
    }
    // The name is taken before any pass changes the mode, because GetFileName would afterwards
    // give the pass's name.
    const QString loads = GetFileName();
    for (int i = 0; i < 2; ++i)
        CopyFileOverwrite(DesignFile(loads, i, ".tmp"), DesignFile(loads, i, ".tem"));
    const bool reference = Rule() != nullptr && Rule()->GetMode() == TOrvProjectBuildingType::pNCref;
    const bool good = RunSizingPass(reference ? 1 : 2, loads);
    // The plant pass needs a good systems pass and a sizing ratio. Its own result is not tested
    // here, since a failed pass already sets RunOK to false, which ExecuteInput checks.
    if (good && GoAutoSize(TOrvDoe2SectionType::dstPLANT) && Doe2Calculation().HaveSizingRatio())
        RunSizingPass(3, loads);
    // Leaves sizing before the final input is written, so that its name and its hourly reports are
    // those of a normal run.
    SetAutoSizeMode(-1);
    for (int i = 0; i < 2; ++i)
        QFile::remove(DesignFile(loads, i, ".tem"));
}

bool TOrvDoe2Building::RunSizingPass(int Mode, const QString& Loads)
{
    SetAutoSizeMode(Mode);
    // The engine reads the design files under the pass's own name: the
    // LOADS run's copies stand there for the pass.
    const QString pass = GetFileName();
    // Names that differ only in case are the same file on Windows. When the pass shares the LOADS
    // name, copying is needless and the removal below would delete the LOADS run's own design
    // files.
    const bool ownNames = pass.compare(Loads, Qt::CaseInsensitive) != 0;
    if (ownNames)
        for (int i = 0; i < 2; ++i)
            CopyFileOverwrite(DesignFile(Loads, i, ".tem"), DesignFile(pass, i, ".tmp"));
    if (Calculation()->RunOK()) {
        WriteInput(false, false);
        if (Calculation()->RunOK())
            SaveRunFiles(false);
    }
    // With NoSimulation there is nothing to extract, so the pass counts as good and the rule still
    // gets its settings.
    bool good = true;
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    if (project == nullptr || !project->NoSimulation()) {
        auto* second = dynamic_cast<TOrvDoe2Extractor*>(Extractor2());
        // Remembers whether the engine run itself succeeded, so that a run that had already failed
        // does not get a second error for its missing results.
        const bool wasOK = Calculation()->RunOK();
        second->Extract(Calculation()->slOutput(), SizingMode, GetFileName() + Calculation()->OutputFileExt(),
                        true);
        ExecuteSimulatedSystems();
        if (second->Mess() != nullptr)
            Calculation()->SetRunOK(CheckEngineMessages());
        // Evaluated after the message check, which can change RunOK. The pass is good only when
        // both the extraction and the calculation are.
        good = second->RunOK() && Calculation()->RunOK();
        if (!good && wasOK && !second->RunOK())
            AddRunError(*second);
        if (!good)
            Calculation()->SetRunOK(false);
    }
    if (ownNames)
        for (int i = 0; i < 2; ++i)
            QFile::remove(DesignFile(pass, i, ".tmp"));
    ExecuteInfo();
    if (good) {
        // The rule is applied after the extraction so that it can work from this pass's sizes. The
        // design files are then put back under the LOADS name for the next run.
        if (auto* rule = dynamic_cast<TOrvCustomRule*>(Rule()))
            rule->SetSystemsPlantRules();
        for (int i = 0; i < 2; ++i)
            CopyFileOverwrite(DesignFile(Loads, i, ".tem"), DesignFile(Loads, i, ".tmp"));
    }
    return good;
}

// Writes one input file from SYSTEMS onward and runs it. Sizing passes ask for SYSTEMS alone; the
// final run adds PLANT and, only together with it, ECONOMICS.
void TOrvDoe2Building::WriteInput(bool WithPlant, bool WithEconomics)
{
    TOrvCustomCalculation& calculation = Doe2Calculation();
    TOrvInputFile& input = EngineInputFile();
    calculation.InitInputFile(true);
    // The name is built here and not kept, because GetFileName follows the sizing mode of the
    // moment.
    input.SetFileName(GetFileName() + calculation.InputFileExt());
    WriteSectionHead(TOrvDoe2SectionType::dstSYSTEMS);
    HvacSystems().Execute();
    input.clear();
    ExecuteRule();
    PlantAssignment().Execute();
    WriteSectionEnd(TOrvDoe2SectionType::dstSYSTEMS);
    if (WithPlant) {
        input.clear();
        input.clearCS();
        WriteSectionHead(TOrvDoe2SectionType::dstPLANT);
        Plant().Execute0();
        Plant().Execute();
        WriteSectionEnd(TOrvDoe2SectionType::dstPLANT);
        if (WithEconomics) {
            input.clear();
            WriteSectionHead(TOrvDoe2SectionType::dstECONOMICS);
            if (auto* rule = dynamic_cast<TOrvCustomRule*>(Rule()))
                rule->EnergyRates().Execute();
            WriteSectionEnd(TOrvDoe2SectionType::dstECONOMICS);
            calculation.SaveInputFile();
        }
    }
    calculation.SaveInputFile();
    if (Calculation()->RunOK())
        RunCalculation(1);
}
