// Step two of a DOE-2 building's run: its listing read, the engine's
// messages judged, the hourly results, consumption and demand taken; and
// the reading back of a saved run.
#include "simulation/engines/doe2/doe2_building.h"
#include "simulation/engines/doe2/doe2_extractor.h"
#include "simulation/engines/doe2/doe2_info.h"
#include "simulation/engines/doe2/doe2_loads_reports.h"
#include "simulation/engines/doe2/doe2_messages.h"
#include "simulation/engines/doe2/doe2_system_reports.h"
#include "simulation/model/calculation_face.h"
#include "simulation/model/hvac_system.h"
#include "simulation/model/hvac_systems.h"
#include "simulation/model/msg_validation_list.h"
#include "simulation/model/project_face.h"
#include "simulation/model/results_faces.h"
#include "simulation/model/simulated_hvac_systems.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_project.h"

#include <QFileInfo>

namespace
{

// Report numbers asked of Report2 (kSva) and Report1 (kLsb).
constexpr int kSva = 13;
constexpr int kLsb = 7;
// Modes handed to Extract. The two extractors number theirs apart: 7 goes to the first extractor
// for a supplied input as well as for a saved run, while 8, 5 and 6 go to the second.
constexpr int kInputFileLoads = 7;
constexpr int kInputFileFinal = 8;
constexpr int kSavedLoads = 7;
constexpr int kSavedSizing = 5;
constexpr int kSavedFinal = 6;

// The 300 thousands are recorded through Errors() and the 200 thousands through Warnings(). The
// supply-flow and loop-load messages have one code of each kind, chosen in CheckEngineWarning.
constexpr int kEngineError = 300000;
constexpr int kSupplyFlowError = 300002;
constexpr int kCaseDischargeError = 300003;
constexpr int kLoopLoadError = 300004;
constexpr int kLoopLoadWarning = 200304;
constexpr int kSupplyFlowWarning = 200308;

const QLatin1String kCaseDischarge("is less than refrig case discharge temp of");
const QLatin1String kSupplyFlow("SUPPLY-CFM smaller than the total specified outside air");
const QLatin1String kLoopLoad("is smaller than peak loop load of");

// Null for a null extractor or one of another class, so callers test the result before using it.
TOrvDoe2Extractor* Doe2(IOrvExtractor* Extractor)
{
    return dynamic_cast<TOrvDoe2Extractor*>(Extractor);
}

// The system number of a warning's "SYSTEM <name>-<number>" word; -1 when
// the word holds no number.
int SystemNumber(const QString& Text)
{
    const qsizetype at = Text.indexOf(QLatin1String("SYSTEM "));
    if (at < 0)
        return -1;
    // The 7 skips "SYSTEM " itself. "SYSTEM AHU-12 ..." gives the word "AHU-12", whose text after
    // its first dash converts to 12; a word without a dash leaves ok false and gives -1.
    const QString word = Text.mid(at + 7).section(u' ', 0, 0);
    const qsizetype dash = word.indexOf(u'-');
    bool ok = false;
    const int number = dash >= 0 ? word.mid(dash + 1).toInt(&ok) : 0;
    return ok ? number : -1;
}

}  // namespace

// Runs as a chain in which each stage needs the one before: extraction, simulated systems, message
// verdict, reports, then consumption and demand. A failed verdict stops it before the reports.
void TOrvDoe2Building::ExecuteResults()
{
    const auto* project = dynamic_cast<const TOrvProject*>(Project());
    const auto* rule = dynamic_cast<TOrvCustomRule*>(Rule());
    TOrvDoe2Extractor* first = Doe2(Extractor1());
    TOrvDoe2Extractor* second = Doe2(Extractor2());
    if ((project && project->NoSimulation()) || !Calculation()->RunOK() || !first || !second)
        return;
    const QString output = GetFileName() + Calculation()->OutputFileExt();
    int mode = 3;
    // With a supplied input the first extractor reads its listing here too, before the second
    // takes the final one.
    if (Project()->InputFileMode() > 0) {
        first->Extract(slOutput(), kInputFileLoads, output, true);
        mode = kInputFileFinal;
    } else if (GoSysPlant()) {
        const bool hourly =
            DoHourlyReport(TOrvDoe2SectionType::dstSYSTEMS) || DoHourlyReport(TOrvDoe2SectionType::dstPLANT);
        // The parts add up to one mode: 2 alone, 4 with economics, 6 with an hourly report, 8 with
        // both. Without a custom rule there is no economics part, and a run that reaches neither
        // branch keeps mode 3.
        mode = 2 + (rule && rule->GetDoEconomics() ? 2 : 0) + (hourly ? 4 : 0);
    }
    // The final run's listing: the building's own copy is the LOADS run's.
    const TStringList& listing = Calculation()->slOutput().IsEmpty() ? slOutput() : Calculation()->slOutput();
    second->Extract(listing, mode, output, true);
    // Must follow the extraction, since the system names are taken from a report of the listing.
    ExecuteSimulatedSystems();
    if (second->Mess())
        Calculation()->SetRunOK(CheckEngineMessages());
    // Keeps an earlier failure: the verdict on the messages is combined, not replaced, and
    // ValidPostProcessing is not called once that verdict is false.
    Calculation()->SetRunOK(Calculation()->RunOK() && ValidPostProcessing());
    if (!Calculation()->RunOK()) {
        // The second extractor supplies the detail of the run error; reports, consumption and
        // demand are then left out.
        AddRunError(*second);
        return;
    }
    ExecuteReports();
    if (rule && rule->GetDoHrSimAnalysis() && HrSimAnalysis())
        HrSimAnalysis()->Execute();
    // The extractor has its own state, apart from the calculation's. When it is not OK, the
    // reports and hourly analysis above have still run, but no consumption is computed.
    if (!second->RunOK())
        return;
    // The rule's system and plant settings are made before the consumption is computed.
    if (auto* own = dynamic_cast<TOrvCustomRule*>(Rule()))
        own->SetSystemsPlantRules();
    SetBuildingConsumption();
    if (EstimatedDemand() && Rule() && Rule()->GetDoEstDemand())
        EstimatedDemand()->Execute();
    if (InfluenceResults())
        InfluenceResults()->SaveFile();
}

void TOrvDoe2Building::ExecuteSimulatedSystems()
{
    // Cleared first so that a run without the SVA report hands on an empty list, not the names of
    // an earlier run. The names are set before the base's step is called.
    FSimulatedSystemNames.clear();
    if (const auto* sva = Report2<TOrvDOE2rapportSVA>(kSva))
        FSimulatedSystemNames = sva->slNames.Lines();
    SimulatedHvacSystems().SetNames(FSimulatedSystemNames);
    TOrvCustomBuilding::ExecuteSimulatedSystems();
}

// Gives the verdict that ExecuteResults stores as the run's state: true only when every message
// passes. Internal messages and errors are judged by the same rule, warnings by their own; no
// messages at all also passes.
bool TOrvDoe2Building::CheckEngineMessages()
{
    const TOrvDoe2Extractor* second = Doe2(Extractor2());
    const TOrvDOE2messages* messages = second ? second->Mess() : nullptr;
    if (!messages)
        return true;
    bool ok = true;
    // The check stands before "&& ok" so that it is called for every text. The other way round,
    // the first failure would keep later messages from being recorded.
    for (const TStringList* list : {&messages->Internals(), &messages->Errors()})
        for (const QString& text : list->Lines())
            ok = CheckEngineMessage(text) && ok;
    for (const QString& text : messages->Warnings().Lines())
        ok = CheckEngineWarning(text) && ok;
    return ok;
}

bool TOrvDoe2Building::CheckEngineMessage(const QString& Text)
{
    // Recorded as an error in every case, yet the run goes on for the reference building of a
    // new-construction project.
    if (Text.contains(kCaseDischarge)) {
        Errors().AddError(kCaseDischargeError, {Text}, QString());
        return TypeOf() == TOrvBuildingType::buReference &&
               Project()->TypeOf() == TOrvProjectType::ptNewConstruction;
    }
    // Passes without being recorded.
    if (Text.contains(QLatin1String("CURINV")))
        return true;
    // Any other message fails the run. Its text is passed on only when the project keeps its
    // files; otherwise the parameter is empty.
    Errors().AddError(kEngineError, {Project()->EraseFiles() ? QString() : OrvMessageKey::ErrorCode + Text},
                      QString());
    return false;
}

bool TOrvDoe2Building::CheckEngineWarning(const QString& Text)
{
    // Decides how the two known warnings count: under such a rule they are recorded as warnings
    // and the run goes on, otherwise as errors that fail it. The casts below give both lists one
    // type, as the conditional operator requires.
    const bool service = Rule() && Rule()->GetIsDovra();
    if (Text.contains(kSupplyFlow)) {
        // A reference that is no number names no system.
        const int number = SystemNumber(Text);
        const TOrvHvacCustomSystem* system = number >= 0 ? HvacSystems().FindRefNo(number) : nullptr;
        // An unknown system still yields the parameter, with an empty name after the key.
        const QStringList params{OrvMessageKey::HvacSystemName + (system ? system->Name() : QString())};
        (service ? Warnings() : static_cast<TOrvMsgValidationList&>(Errors()))
            .AddError(service ? kSupplyFlowWarning : kSupplyFlowError, params, QString());
        return service;
    }
    if (Text.contains(kLoopLoad)) {
        (service ? Warnings() : static_cast<TOrvMsgValidationList&>(Errors()))
            .AddError(service ? kLoopLoadWarning : kLoopLoadError, {}, QString());
        return service;
    }
    // Warnings of any other kind pass and leave no record.
    return true;
}

// Reads one saved listing twice, once per extractor, and returns 0 on success. The base's non-zero
// result is passed on as it is; -5 means no listing file or unsuitable extractors, -2 a failed
// first extraction, -4 a listing without its info.
int TOrvDoe2Building::Load(const QString& Path, const QString& FileName, QString& ErrMsg, QString& Name,
                           bool CheckIni)
{
    const int result = TOrvCustomBuilding::Load(Path, FileName, ErrMsg, Name, CheckIni);
    // Done before the result is tested, so the building is disabled even when the base's load
    // fails.
    SetEnabled(false);
    if (result != 0)
        return result;
    const QString output = Name + Calculation()->OutputFileExt();
    if (!QFileInfo(output).isFile()) {
        ErrMsg = output + u'?';
        return -5;
    }
    TOrvDoe2Extractor* first = Doe2(Extractor1());
    TOrvDoe2Extractor* second = Doe2(Extractor2());
    if (!first || !second) {
        ErrMsg = output + u'?';
        return -5;
    }
    first->Extract(output, kSavedLoads, true);
    if (!first->RunOK()) {
        ErrMsg = first->ErrMsg();
        return -2;
    }
    // Tested before the version is read from it just below.
    if (!first->Info()) {
        ErrMsg = QStringLiteral("Ex1.info?");
        return -4;
    }
    if (auto* project = dynamic_cast<TOrvProject*>(Project()))
        project->SetVersionString(first->Info()->Version());
    // Without the LSB report the number of thermal spaces stays as the base load left it.
    if (const auto* lsb = Report1<TOrvDOE2rapportLSB>(kLsb))
        SetNbOfThermalSpaces(lsb->NbOfSpaces());
    // A building whose systems are auto-sized is read in the sizing mode, any other in the final
    // one. LoadResults runs after both extractions.
    second->Extract(output, AutoSize(TOrvDoe2SectionType::dstSYSTEMS) ? kSavedSizing : kSavedFinal, true);
    LoadGeometryFile(Name + Calculation()->InputFileExt());
    LoadResults();
    return 0;
}
