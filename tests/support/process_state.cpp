/*
 * Keeps a table of process-wide values that tests can change, each with a name, a function that
 * describes its state as text and one that puts it back to a start state. A test event listener
 * stores the descriptions before a test and compares them afterwards; a difference fails the test
 * and resets that value. TResetAtExit resets chosen entries by name when it is destroyed, and
 * ResetProcessState resets the whole table. The table must be built before a test changes the user
 * format settings, because it copies them as their start value.
 */
#include "support/process_state.h"

#include "document/controller/nuv_application.h"
#include "document/core/code_converters.h"
#include "document/core/control_parameters.h"
#include "document/core/document_dialogs.h"
#include "document/core/document_host.h"
#include "document/core/document_ui.h"
#include "document/core/engine_services.h"
#include "document/core/locked_files.h"
#include "document/core/project_file_codec.h"
#include "document/programme/measure_conditions.h"
#include "document/zones/hvac_system_name_prompt.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/kesto_application.h"
#include "framework/app/kesto_debug_info.h"
#include "framework/base/format_settings.h"
#include "framework/base/kesto_desktop.h"
#include "framework/base/orv_types.h"
#include "framework/base/string_list.h"
#include "framework/controls/value_list_editor.h"
#include "framework/localization/caption_table.h"
#include "framework/localization/velta_localizer.h"
#include "framework/logging/adv_log_window_comp.h"
#include "framework/logging/log_routines.h"
#include "framework/logging/log_user_dialogs.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/pme_library.h"
#include "models/modules/base/pme_services.h"
#include "models/modules/refrigeration/rfg_editor_launcher.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/engine_libraries.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/global_var_files.h"
#include "simulation/model/schedule_edit.h"
#include "simulation/model/schedule_names.h"
#include "simulation/model/sim_var_file.h"
#include "simulation/project/custom_extractor.h"
#include "simulation/project/project_tables.h"
#include "simulation/project/rules/custom_rule.h"
#include "simulation/project/sim_calculation.h"
#include "simulation/project/sim_project.h"

#include <QString>
#include <QStringList>

#include <algorithm>
#include <sstream>
#include <stdexcept>

namespace test_support
{
namespace
{

// Null gets a fixed word because the way a stream prints a null pointer differs between standard
// libraries. The text tells which object is installed, not what it holds: a change inside the
// object does not show.
std::string Address(const void* Pointer)
{
    if (!Pointer)
        return "none";
    std::ostringstream text;
    text << Pointer;
    return text.str();
}

std::string Number(int Value)
{
    return std::to_string(Value);
}

// Joins the listed settings with bars and the name lists with commas, so that a change to one of
// them gives a different text. A setting left out of this list is not guarded.
std::string FormatText(const TFormatSettings& F)
{
    const QStringList parts{F.DecimalSeparator,
                            F.ThousandSeparator,
                            F.DateSeparator,
                            F.TimeSeparator,
                            F.ListSeparator,
                            F.ShortDateFormat,
                            F.LongDateFormat,
                            F.ShortTimeFormat,
                            F.LongTimeFormat,
                            F.TimeAMString,
                            F.TimePMString,
                            F.ShortMonthNames.join(u','),
                            F.LongMonthNames.join(u','),
                            F.ShortDayNames.join(u','),
                            F.LongDayNames.join(u','),
                            F.Locale.name()};
    return parts.join(u'|').toStdString();
}

// The captions are reduced to their number and a hash, which keeps a failure message short while
// an edited caption still alters it. Qt may seed qHash differently in each run, so these texts can
// be compared only within one process.
std::string LocalizerText(TVeltaLocalizer& Localizer)
{
    TStringList captions;
    Localizer.SaveToStringList(captions);
    return "language " + Number(static_cast<int>(Localizer.GetCurrentLangueID())) + ", application " +
           Address(Localizer.Application()) + ", units " + Number(static_cast<int>(Localizer.UnitsMode())) +
           ", " + Number(Localizer.Count()) + " captions " + Number(static_cast<int>(qHash(captions.Text())));
}

// A localizer made during a test and left as made is no change: it answers
// as the one not made yet would.
std::string LocalizerState()
{
    // Computed once per process. The caption table is registered first because the captions are
    // part of the text: without them the text would stand for an empty localizer.
    static const std::string fresh = [] {
        TVeltaLocalizer localizer;
        RegisterCaptionTable(localizer);
        return LocalizerText(localizer);
    }();
    TVeltaLocalizer* localizer = ExistingVeltaLocalizer();
    return localizer ? LocalizerText(*localizer) : fresh;
}

// Declared ahead because LibraryState uses it before its definition.
std::string PartReaders();

std::string LibraryState()
{
    // Strings and configuration errors are described by their number only, the main part's input
    // file by its address, so another file in its place shows even when the numbers stay the same.
    const TOrvPmeLibrary& library = PmeLibrary();
    return Number(static_cast<int>(library.Strings().size())) + " strings, main part " +
           Address(library.TypeInputFile(TOrvPmeProjectType::pptMain)) + ", " +
           Number(static_cast<int>(library.ConfigurationErrors().size())) + " configuration errors" +
           ", part readers" + PartReaders();
}

// The library reads the parts of the kinds whose readers it has; a reader
// installed by one test would check the parts of the libraries of the next.
std::string PartReaders()
{
    // Each tag brings its own leading space, as the caller appends the result directly to "part
    // readers"; with no reader installed the whole reads "part readers none".
    std::string readers;
    for (int i = 0; i < PmeProjectTypeCount; ++i) {
        const auto type = static_cast<TOrvPmeProjectType>(i);
        if (PmeLibrary().PartReader(type))
            readers += ' ' + PmeProjectTypeTag(type).toStdString();
    }
    return readers.empty() ? " none" : readers;
}

// The readers are taken out kind by kind besides the clearing, since LibraryState reports them as
// well as the contents.
void ResetLibrary()
{
    PmeLibrary().Clear();
    for (int i = 0; i < PmeProjectTypeCount; ++i)
        PmeLibrary().SetPartReader(static_cast<TOrvPmeProjectType>(i), nullptr);
}

// The kinds whose engineering model is registered with the factory.
std::string ModelClassesState()
{
    // Tags follow the order of the kinds, so registering the same models in another order gives
    // the same text.
    std::string kinds;
    for (int i = 0; i < PmeProjectTypeCount; ++i) {
        const auto type = static_cast<TOrvPmeProjectType>(i);
        if (PmeModelClasses(type))
            kinds += PmeProjectTypeTag(type).toStdString() + ' ';
    }
    return kinds.empty() ? "none" : kinds;
}

// Callable wrappers cannot be compared with each other, so the type of the wrapped target stands
// in for the value. Set has to be passed because an empty wrapper still reports a type, that of
// void. Each lambda has a type of its own, but two plain functions with the same signature share
// one and read alike here.
std::string FunctionState(bool Set, const std::type_info& Type)
{
    return Set ? Type.name() : "none";
}

// The number before the colon is for the reader of a failure; the hash catches an edit that leaves
// the number of lines alone.
std::string LinesText(const TStringList& Lines)
{
    return Number(Lines.Count()) + ":" + Number(static_cast<int>(qHash(Lines.Lines())));
}

// The schedule and curve lists are only added up: two entries in one and one in another give 3,
// and so does the reverse. The library, values, output and sections go through LinesText, so their
// contents count too.
std::string InputFileText(const TOrvCustomInputFile& File)
{
    const QString names = File.FileName() + u'|' + File.LibFileName() + u'|' + File.PrefixSection();
    return names.toStdString() + " library " + LinesText(File.Library()) + ", values " +
           LinesText(TStringList(File.ListVal.Lines())) + ", output " + LinesText(File.ListInput) +
           ", sections " + LinesText(File.SectionsAdded()) + ", schedules and curves " +
           Number(File.ListSCH.Count() + File.ListSCH2.Count() + File.ListCRV.Count() +
                  File.ListSCHtotIdx.Count() + File.ListCrvtotIdx.Count());
}

// A generator made during a test and left empty is no change: it answers
// as the one not made yet would.
std::string SimulationInputFilesState()
{
    // Only the text of this temporary generator is kept; it then stands in for each generator that
    // does not exist.
    static const std::string fresh = InputFileText(TOrvInputFile());
    std::string state;
    // The libraries are not named in the text, so this fixed order and the closing "; " tell which
    // part belongs to which generator.
    for (const TOrvEngineLibrary library :
         {TOrvEngineLibrary::elDOE2Input, TOrvEngineLibrary::elVariables, TOrvEngineLibrary::elRates}) {
        const TOrvInputFile* file = ExistingGlobalInputFile(library);
        state += (file ? InputFileText(*file) : fresh) + "; ";
    }
    const TOrvInputFile* templateFile = ExistingTemplateInputFile();
    state += "template " + (templateFile ? InputFileText(*templateFile) : fresh) + "; ";
    // Compared by address alone, so unlike the generators above, a schedule editor made by a test
    // and left in place is a change even if nothing was done with it.
    return state + "schedule editor " + Address(GlobalScheduleEdit());
}

std::string SimulationVarFilesState()
{
    std::string state;
    // A file that does not exist adds nothing, while an existing empty one adds its name and a
    // count of 0. Making a variable file and leaving it is therefore a change, unlike making an
    // input file generator.
    const auto add = [&](const char* Name, const TOrvvarFile* File) {
        if (File)
            state += std::string(Name) + ' ' + LinesText(File->Variables()) + ' ';
    };
    add("project", VarProject());
    add("building", VarBuilding());
    add("load", VarLoad());
    add("mnecb", VarMnecb());
    add("plant", VarPlant());
    add("plant assignment", VarPlantAssignment());
    add("rates", VarRates());
    // The system files share one label and a missing one leaves no gap, so the text does not say
    // which slot a file is in.
    for (int i = 0; i < VarSysCount; ++i)
        add("system", VarSys(i));
    if (StringTable())
        state += "captions " + LinesText(*StringTable());
    return state.empty() ? "none" : state;
}

}  // namespace

// The order of the entries is the order in which ResetProcessState works and the order of the
// guard's snapshot. Names must be unique, since TResetAtExit takes the first match. For a new
// entry, the reset should lead back to the text that its description gives at the start of the
// process; otherwise a test that resets the value is itself reported as changing it.
const std::vector<TProcessValue>& ProcessValues()
{
    // Copied during the first call, which the guard's constructor makes ahead of the tests. Being
    // static, it can be used by the reset function below without a capture and lives as long as
    // the table.
    static const TFormatSettings startUser = gUserFormatSettings;
    static const std::vector<TProcessValue> values{
        {"caption language", [] { return Number(static_cast<int>(gCaptionLanguage)); },
         [] { gCaptionLanguage = TOrvLanguage::lgFrench; }},
        {"project type", [] { return Number(static_cast<int>(gProjectType)); },
         [] { gProjectType = TOrvProjectType::ptUndefined; }},
        {"user format settings",
         [] { return FormatText(gUserFormatSettings) + " / " + FormatText(gUserNoThousandsFormatSettings); },
         [] { SetUserFormatSettings(startUser); }},
        {"application object", [] { return Address(gKestoApplication); }, [] { FreeKestoApplication(); }},
        {"application class",
         [] {
             return FunctionState(static_cast<bool>(gKestoApplicationClass),
                                  gKestoApplicationClass.target_type());
         },
         [] { gKestoApplicationClass = KestoApplicationClassOf<TKestoApplication>(); }},
        {"localizer", [] { return LocalizerState(); }, [] { ResetVeltaLocalizer(); }},
        {"module library", [] { return LibraryState(); }, [] { ResetLibrary(); }},
        {"module model classes", [] { return ModelClassesState(); },
         [] {
             // Covers the same range of kinds as ModelClassesState, so that each model it can
             // report is also withdrawn.
             for (int i = 0; i < PmeProjectTypeCount; ++i)
                 SetPmeModelClasses(static_cast<TOrvPmeProjectType>(i), {});
         }},
        {"module application services", [] { return Address(PmeApplicationServices()); },
         [] { SetPmeApplicationServices(nullptr); }},
        {"dialog back end", [] { return Address(InstalledKestoDialogBackend()); },
         [] { SetKestoDialogBackend(nullptr); }},
        {"desktop", [] { return Address(InstalledKestoDesktop()); }, [] { SetKestoDesktop(nullptr); }},
        {"log window factory",
         [] {
             return FunctionState(static_cast<bool>(LogWindowViewFactory()),
                                  LogWindowViewFactory().target_type());
         },
         [] { SetLogWindowViewFactory(nullptr); }},
        {"log user dialogs", [] { return Address(LogUserDialogs()); }, [] { SetLogUserDialogs(nullptr); }},
        {"default log component", [] { return Address(DefaultLogComponent()); },
         [] { SetDefaultLogComponent(nullptr); }},
        {"Qt message handler",
         [] {
             // Reading the handler means setting one: the previous comes back at once.
             const QtMessageHandler handler = qInstallMessageHandler(nullptr);
             // Between the two calls Qt's default handler is in force, so a message logged by
             // another thread in that moment goes there.
             qInstallMessageHandler(handler);
             // A function pointer does not convert to const void* by itself, hence the cast.
             return Address(reinterpret_cast<const void*>(handler));
         },
         [] { qInstallMessageHandler(nullptr); }},
        {"project file edition", [] { return Address(InstalledProjectFileEdition()); },
         [] { SetProjectFileEdition(nullptr); }},
        {"input query back end", [] { return Address(InstalledInputQueryBackend()); },
         [] { SetInputQueryBackend(nullptr); }},
        {"document forms", [] { return Address(InstalledDocumentUi()); }, [] { SetDocumentUi(nullptr); }},
        {"locked files", [] { return Number(OrvLockedFiles().Count()) + " held"; },
         [] { OrvLockedFiles().Clear(); }},
        {"control parameters",
         [] {
             // The two kinds are printed without a separator, so kinds 1 and 2 read "kinds 12".
             // The words about events and measure changes appear only while such a handler is set,
             // so one left behind shows even when the numbers agree.
             const TOrvNuvControlParameters& p = NuvControlParameters();
             return Address(InstalledNuvControlParameters()) + ", root " + Address(p.XMLProjet()) +
                    ", kinds " + Number(static_cast<int>(p.ProjectKind())) +
                    Number(static_cast<int>(p.BuildingKind())) + ", displaying " +
                    Number(p.DisplayingDataCount()) + ", handlers " + Number(p.RegisteredHandlerCount()) +
                    (p.OnApplicationEvents() ? ", events heard" : "") +
                    (p.OnMeasureDataChange() ? ", measure changes heard" : "");
         },
         [] { ResetNuvControlParameters(); }},
        {"control sim engine reader",
         [] { return Address(reinterpret_cast<const void*>(ControlSimEngineReader())); },
         [] { SetControlSimEngineReader(nullptr); }},
        {"engine services factory",
         [] { return Address(reinterpret_cast<const void*>(EngineServicesFactory())); },
         [] { SetEngineServicesFactory(nullptr); }},
        {"reference data", [] { return Address(InstalledReferenceData()); },
         [] { SetReferenceData(nullptr); }},
        {"application controller", [] { return Address(NuvApplication()); }, [] { FreeNuvApplication(); }},
        {"model builder state",
         [] {
             // The building is described by address and Scratch by its count alone, so replacing a
             // Scratch entry with another is not noticed.
             const TOrvModelBuilderState& state = ModelBuilderState();
             return Number(state.CurrentRuleSet.Bits()) + " " + Address(state.CurrentBuilding) + " " +
                    Number(static_cast<int>(state.CurrentRuleType)) + " " + Number(state.Scratch.Count());
         },
         [] { ResetModelBuilderState(); }},
        {"build error hook", [] { return std::string(HasBuildErrorHook() ? "set" : "none"); },
         [] { SetBuildErrorHook(nullptr); }},
        {"document host", [] { return Address(OrvDocumentHost()); }, [] { SetOrvDocumentHost(nullptr); }},
        {"measure services", [] { return Address(InstalledMeasureServices()); },
         [] { SetMeasureServices(nullptr); }},
        {"HVAC system name prompt", [] { return Address(InstalledHvacSystemNamePrompt()); },
         [] { SetHvacSystemNamePrompt(nullptr); }},
        {"debug information", [] { return std::string(KestoDebugInfoExists() ? "made" : "none"); },
         [] { FreeKestoDebugInfo(); }},
        {"refrigeration editor launcher", [] { return Address(RfgEditorLauncher()); },
         [] { SetRfgEditorLauncher(nullptr); }},
        {"simulation key/value editor",
         [] {
             // No editor and an editor without rows both read 0, so a test may cause the shared
             // editor to be made as long as it leaves it empty.
             const TKestoValueListEditor* editor = ExistingSharedKeyValueEditor();
             return Number(editor ? editor->RowCount() : 0);
         },
         [] { SetSharedKeyValueEditor(nullptr); }},
        {"simulation look-up types",
         [] {
             // The space keeps the two numbers apart: 1 and 12 would otherwise read the same as 11
             // and 2.
             return Number(static_cast<int>(LookupCalculationType)) + " " +
                    Number(static_cast<int>(LookupRuleType));
         },
         [] {
             LookupCalculationType = TOrvCalculationType::ctUndefined;
             LookupRuleType = TOrvRuleType::rtUndefined;
         }},
        {"simulation input files", [] { return SimulationInputFilesState(); },
         [] { FreeGlobalInputFiles(); }},
        {"simulation variable files", [] { return SimulationVarFilesState(); }, [] { FreeGlobalVarFiles(); }},
        {"simulation calculation factories",
         [] {
             // One word for each calculation type, in order, so the position tells the type: with
             // three types and only the second installed the text would be "none set none ". The
             // factory entries below are built the same way.
             std::string state;
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += CalculationFactory(static_cast<TOrvCalculationType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             // The range must match that of the describing loop; a type covered there but not here
             // would be reported after each reset and stay installed.
             for (int type = 0; type < CalculationTypeCount; ++type)
                 SetCalculationFactory(static_cast<TOrvCalculationType>(type), nullptr);
         }},
        {"simulation thermal-space factories",
         [] {
             std::string state;
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += ThermalSpaceFactory(static_cast<TOrvCalculationType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             for (int type = 0; type < CalculationTypeCount; ++type)
                 SetThermalSpaceFactory(static_cast<TOrvCalculationType>(type), nullptr);
         }},
        {"simulation HVAC system factories",
         [] {
             // Systems come first and plants after them, with different words, so a failure
             // message shows which of the two groups was left changed.
             std::string state;
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += HvacSystemFactory(static_cast<TOrvCalculationType>(type)) ? "set " : "none ";
             // The engines' plants are installed with their systems.
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += PlantFactory(static_cast<TOrvCalculationType>(type)) ? "plant " : "- ";
             return state;
         },
         [] {
             // Both groups are emptied in one pass because one entry describes both; resetting the
             // systems alone would carry a plant over into the next test.
             for (int type = 0; type < CalculationTypeCount; ++type) {
                 SetHvacSystemFactory(static_cast<TOrvCalculationType>(type), nullptr);
                 SetPlantFactory(static_cast<TOrvCalculationType>(type), nullptr);
             }
         }},
        {"simulation rule factories",
         [] {
             std::string state;
             // The bound is the last rule type itself and not a count, hence the <= here and in
             // the reset. A rule type with a higher value than rtOrvnecb would need both bounds
             // moved.
             for (int type = 0; type <= static_cast<int>(TOrvRuleType::rtOrvnecb); ++type)
                 state += RuleFactory(static_cast<TOrvRuleType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             for (int type = 0; type <= static_cast<int>(TOrvRuleType::rtOrvnecb); ++type)
                 SetRuleFactory(static_cast<TOrvRuleType>(type), nullptr);
         }},
        {"simulation building factories",
         [] {
             // Tells only whether a factory is installed, so exchanging one factory for another is
             // not noticed; this holds for each of the factory entries.
             std::string state;
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += BuildingFactory(static_cast<TOrvCalculationType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             for (int type = 0; type < CalculationTypeCount; ++type)
                 SetBuildingFactory(static_cast<TOrvCalculationType>(type), nullptr);
         }},
        {"simulation report factories",
         [] {
             std::string state;
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += SimulationReportFactory(static_cast<TOrvCalculationType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             for (int type = 0; type < CalculationTypeCount; ++type)
                 SetSimulationReportFactory(static_cast<TOrvCalculationType>(type), nullptr);
         }},
        {"simulation extractor factories",
         [] {
             std::string state;
             for (int type = 0; type < CalculationTypeCount; ++type)
                 state += ExtractorFactory(static_cast<TOrvCalculationType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             for (int type = 0; type < CalculationTypeCount; ++type)
                 SetExtractorFactory(static_cast<TOrvCalculationType>(type), nullptr);
         }},
        {"engine libraries loaded",
         [] { return std::string(EngineLibrariesLoaded() ? "loaded" : "not loaded"); },
         [] { SetEngineLibrariesLoaded(false); }},
        {"simulation geometry factories",
         [] {
             std::string state;
             // Geometry factories are keyed by geometry type and not by calculation type, so this
             // loop has its own bound, with bgtDoe22 included.
             for (int type = 0; type <= static_cast<int>(TOrvBuildingGeometryType::bgtDoe22); ++type)
                 state += GeometryFactory(static_cast<TOrvBuildingGeometryType>(type)) ? "set " : "none ";
             return state;
         },
         [] {
             for (int type = 0; type <= static_cast<int>(TOrvBuildingGeometryType::bgtDoe22); ++type)
                 SetGeometryFactory(static_cast<TOrvBuildingGeometryType>(type), nullptr);
         }},
    };
    return values;
}

// Names are looked up at once, so a misspelt one throws where the object is made. In that case the
// destructor does not run and nothing is reset.
TResetAtExit::TResetAtExit(std::initializer_list<std::string_view> Names)
{
    for (const std::string_view name : Names)
        Add(name);
}

// Takes a set of names shared between tests plus the extra ones of a single test. The group is
// added first and is therefore reset first.
TResetAtExit::TResetAtExit(std::span<const std::string_view> Group,
                           std::initializer_list<std::string_view> More)
{
    for (const std::string_view name : Group)
        Add(name);
    for (const std::string_view name : More)
        Add(name);
}

void TResetAtExit::Add(std::string_view Name)
{
    const auto& values = ProcessValues();
    // The match is exact, including case and spaces: "localizer" is found, "Localizer" is not.
    const auto found = std::find_if(values.begin(), values.end(),
                                    [&](const TProcessValue& value) { return Name == value.Name; });
    if (found == values.end())
        throw std::logic_error("no process value named " + std::string(Name));
    // The pointer stays valid because the table is a static constant vector that is not resized
    // after it is built.
    FValues.push_back(&*found);
}

// Resets in the order in which the names were given, which matters when one value makes use of
// another; a name given twice is reset twice. As a local object it is destroyed after the locals
// declared later, so by then those are already gone.
TResetAtExit::~TResetAtExit()
{
    for (const TProcessValue* value : FValues)
        value->Reset();
}

// Works without a snapshot: each entry goes back to its start state whether it changed or not,
// from the caption language to the geometry factories.
void ResetProcessState()
{
    for (const TProcessValue& value : ProcessValues())
        value.Reset();
}

namespace
{

// Compares descriptions and not the values themselves, so only what a Describe function writes out
// is guarded. The snapshot has one text per table entry, at the same index.
class TProcessStateGuard final : public testing::EmptyTestEventListener
{
public:
    // The start values are those before the first test.
    TProcessStateGuard() { ProcessValues(); }

    // GoogleTest calls this before it constructs the fixture and calls OnTestEnd after destroying
    // it, so whatever a fixture sets and undoes is no change. State made in SetUpTestSuite is
    // already in the snapshot and is not reported either.
    void OnTestStart(const testing::TestInfo&) override
    {
        FSnapshot.clear();
        for (const TProcessValue& value : ProcessValues())
            FSnapshot.push_back(value.Describe());
    }

    void OnTestEnd(const testing::TestInfo&) override
    {
        const std::vector<TProcessValue>& values = ProcessValues();
        // The second bound means that without a snapshot nothing is compared, and the index never
        // runs past the stored texts.
        for (std::size_t i = 0; i < values.size() && i < FSnapshot.size(); ++i) {
            // Described only now, after earlier entries may have been reset, so a side effect of
            // such a reset on a later entry is reported too.
            const std::string now = values[i].Describe();
            if (now == FSnapshot[i])
                continue;
            // The ending test is still the current one for GoogleTest, so the failure is counted
            // against the test that caused the change.
            ADD_FAILURE() << "The test left the process-wide " << values[i].Name << " changed: it was \""
                          << FSnapshot[i] << "\", it is \"" << now << "\".";
            // Goes back to the table's start state, not to the snapshot: a caption language that
            // was already something else when the test began becomes lgFrench. Without this, one
            // forgotten value would still be in place for the tests that follow.
            values[i].Reset();
        }
    }

private:
    std::vector<std::string> FSnapshot;
};

}  // namespace

// Make it before the tests run, because its constructor builds the table and so fixes the start
// values. GoogleTest's listener list takes a raw pointer and owns it, so the caller has to release
// the unique_ptr when appending it.
std::unique_ptr<testing::TestEventListener> NewProcessStateGuard()
{
    return std::make_unique<TProcessStateGuard>();
}

}  // namespace test_support
