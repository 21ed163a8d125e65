// The input side of a DOE-2.2 building: one input text, the LOADS part
// kept and the plant, systems and report block appended for each pass.
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_types.h"
#include "simulation/engines/doe22/doe22_building.h"
#include "simulation/model/central_plant.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_heating.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/plant_assignment.h"
#include "simulation/project/geometry/building_geometry.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

namespace
{

// Extraction modes of a sizing pass's two extractors.
constexpr int PassMode1 = 1;
// Each extractor reads the same output text with its own mode, the first with 1 and the second
// with 10.
constexpr int PassMode2 = 10;

using S = TOrvDoe2SectionType;

}  // namespace

void TOrvDoe22Building::WriteSectionHead(TOrvDoe2SectionType Section)
{
    TOrvInputFile& input = EngineInputFile();
    input.addText(QStringLiteral("SECTION"), QLatin1String(Doe2SectionNames.at(size_t(Section))));
    // Only LOADS carries the run's header, since it opens the input; PLANT and SYSTEMS are
    // appended after it and go straight to "HEAD.4".
    if (Section == S::dstLOADS) {
        ExecuteHeader();
        input.AddSection(QStringLiteral("HEAD.1"), false);
    }
    input.AddSection(QStringLiteral("HEAD.4"), false);
}

void TOrvDoe22Building::WriteSectionEnd(TOrvDoe2SectionType Section)
{
    // One input holds all sections, so its end may be written only once. WriteInput asks for it
    // after the systems, although it passes PLANT.
    if (Section != S::dstPLANT)
        return;
    TOrvInputFile& input = EngineInputFile();
    const S sections[] = {S::dstLOADS, S::dstSYSTEMS, S::dstPLANT};
    // The flag has to be known before "REPORT.0", while the requests themselves come after it,
    // hence two passes over the same sections.
    for (S section : sections)
        if (DoHourlyReport(section))
            input.addValue(QStringLiteral("hourly_reports"), 1);
    input.AddSection(QStringLiteral("REPORT.0"), false);
    for (S section : sections)
        if (DoHourlyReport(section))
            ExecuteHourlyReports(section);
    input.AddSection(QStringLiteral("FIN.0"), false);
}

void TOrvDoe22Building::ExecuteRun()
{
    SaveRunFiles(true);
    // No engine has run yet. The flag is set so that the later sizing passes and the final run,
    // which test RunOK, can go ahead.
    Calculation()->SetRunOK(true);
    auto* rule = dynamic_cast<TOrvCustomRule*>(Rule());
    if (rule == nullptr)
        return;
    if (GetNeedWaterLoop(TOrvWaterLoopType::wltChilled))
        rule->SetChillersRules(true);
    if (GetNeedWaterLoop(TOrvWaterLoopType::wltHot))
        rule->SetBoilersRules(true);
}

void TOrvDoe22Building::InitAutoSize()
{
    // The base decides its own wishes first; the loop can only add a LOADS pass, never take one
    // away. One matching system is enough, so the search stops there.
    TOrvDoe2Building::InitAutoSize();
    for (const TOrvHvacCustomSystem* system : HvacSystems()) {
        if (system->GetEnabled() && system->HasBaseboardHeating() &&
            (system->sysZonal() || system->sysSingleZone() || system->sysDualDuct())) {
            SetGoAutoSize(S::dstLOADS, true);
            return;
        }
    }
}

void TOrvDoe22Building::ExecuteSizingRuns()
{
    IOrvCalculation& calculation = *Calculation();
    // The reference building sizes its systems in mode 1, other buildings in mode 2. With all
    // three passes wanted, the modes run are 0, 1, 3 for the reference and 0, 2, 3 otherwise.
    const bool reference = Rule() != nullptr && Rule()->GetMode() == TOrvProjectBuildingType::pNCref;
    if (GoAutoSize(S::dstLOADS))
        RunSizingPass(0);
    // Each later pass builds on the earlier ones, so a failed run stops the sequence.
    if (calculation.RunOK() && GoAutoSize(S::dstSYSTEMS))
        RunSizingPass(reference ? 1 : 2);
    // The sizing ratio is known only to TOrvCustomCalculation; with another kind of calculation
    // the plant pass is skipped.
    const auto* own = dynamic_cast<const TOrvCustomCalculation*>(&calculation);
    if (calculation.RunOK() && GoAutoSize(S::dstPLANT) && own != nullptr && own->HaveSizingRatio())
        RunSizingPass(3);
    // Mode -1 marks the end of sizing. The input is then set back to the kept LOADS part, which
    // drops the plant and systems text that the last pass appended.
    SetAutoSizeMode(-1);
    ExecuteInfo();
    SetTitleLine4();
    EngineInputFile().ListInput = slInput();
}

void TOrvDoe22Building::RunSizingPass(int Mode)
{
    SetAutoSizeMode(Mode);
    SetTitleLine4();
    // Each pass starts from the kept LOADS part; without this reset its plant and systems would
    // follow those of the pass before.
    EngineInputFile().ListInput = slInput();
    WriteInput(false, false);
    SaveRunFiles(false);
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    // When the project asks for no simulation, the input is still written, but no results are read
    // and no rules updated.
    if (project == nullptr || !project->NoSimulation()) {
        auto* first = dynamic_cast<TOrvDoe2Extractor*>(Extractor1());
        auto* second = dynamic_cast<TOrvDoe2Extractor*>(Extractor2());
        const QString output = GetFileName() + Calculation()->OutputFileExt();
        if (first != nullptr)
            first->Extract(Calculation()->slOutput(), PassMode1, output, true);
        if (second != nullptr)
            second->Extract(Calculation()->slOutput(), PassMode2, output, true);
        ExecuteSimulatedSystems();
        if (second != nullptr && second->Mess() != nullptr)
            Calculation()->SetRunOK(CheckEngineMessages());
        // The rule takes new system and plant values only while the run still counts as good after
        // the message check.
        if (Calculation()->RunOK())
            if (auto* rule = dynamic_cast<TOrvCustomRule*>(Rule()))
                rule->SetSystemsPlantRules();
        // The extractor's failure is added only if the messages have not already failed the run,
        // so one failure is not reported twice.
        if (second != nullptr && !second->RunOK() && Calculation()->RunOK()) {
            AddRunError(*second);
            Calculation()->SetRunOK(false);
        }
    }
    ExecuteInfo();
}

void TOrvDoe22Building::WriteInput(bool WithPlant, bool WithEconomics)
{
    Q_UNUSED(WithPlant);
    Q_UNUSED(WithEconomics);
    TOrvInputFile& input = EngineInputFile();
    // What this method writes is appended to the text already in the input, so the caller must
    // have put the LOADS part there first.
    input.clearCS();
    WriteSectionHead(S::dstPLANT);
    ExecuteRule();
    // The plant is written in two steps around its assignment: Execute0, the assignment, then
    // Execute. The rule's keys come before all three.
    Plant().Execute0();
    PlantAssignment().Execute();
    Plant().Execute();
    WriteSectionHead(S::dstSYSTEMS);
    HvacSystems().Execute();
    WriteSectionEnd(S::dstPLANT);
    // The cast is to a reference, so a calculation of another class throws std::bad_cast instead
    // of being skipped.
    auto& calculation = dynamic_cast<TOrvCustomCalculation&>(*Calculation());
    calculation.SaveInputFile();
    // Tested after the input is saved, so the input of a calculation marked as failed is on file
    // but the engine is not started.
    if (calculation.RunOK())
        RunCalculation(1);
}

void TOrvDoe22Building::LoadGeometryFile(const QString& FileName)
{
    TOrvDoe2Building::LoadGeometryFile(FileName);
    // The geometry is replaced by one of the DOE-2.2 kind after the base has loaded the file, so
    // Geometry() must be fetched again below. The file name has to be set before Execute.
    NewGeometry(static_cast<int>(TOrvBuildingGeometryType::bgtDoe22));
    if (auto* geometry = dynamic_cast<TOrvCustomBuildingGeometry*>(Geometry())) {
        geometry->SetFileName(FileName);
        geometry->SetGoQuellin(true);
        geometry->Execute();
    }
}
