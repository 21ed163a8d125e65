/*
 * Lets a test run the file commands without a real window or dialogs: answers are queued first, a
 * command runs, and the recorded calls, texts and flags are read afterwards. The commands and the
 * binding are built on first use over the application, window and main project of the fixture, so
 * tests reach them through Commands() or Binding(). Project files are composed as XML text whose
 * form code, 205, is the one the recording page maker is registered for. Teardown follows the
 * dependencies: the commands go before the binding they refer to, then the library and the engine
 * mode are put back.
 */
#pragma once

// The file commands and the document binding over a small template, a
// window that records what it is asked, scripted dialogs and a recording
// module page for the refrigeration form.

#include "ui/shell/document_binding.h"
#include "ui/shell/file_commands.h"
#include "ui/shell/main_window_port.h"

#include "document/controller/project_test_fixture.h"
#include "document/programme/utility_record.h"
#include "models/modules/base/model_classes.h"
#include "models/modules/base/module_test_support.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "ui/modules/widgets/recording_module_page.h"

#include <deque>

namespace file_commands_test
{

using namespace project_test;

// The window side, recording each call that changes what the window shows.
class TRecordingWindow : public IOrvMainWindowPort
{
public:
    bool ProjectModified() const override { return Modified; }
    void SetProjectModified(bool Value) override { Modified = Value; }
    void SetStatusText(bool WithFileName, const QString& Text) override
    {
        Status = Text;
        StatusWithFile = WithFileName;
    }
    void ClearStatusPanels() override { Calls << "ClearStatusPanels"; }
    void ShowSingleStatusText(const QString& Text) override
    {
        StatusTexts << (Text.isEmpty() ? QStringLiteral("<panels>") : Text);
    }
    void ShowGenerationProgress(int Done, int Total) override
    {
        // Progress goes into the same list as the status texts, which keeps their relative order;
        // 3 done of 10 is recorded as "3/10".
        StatusTexts << QStringLiteral("%1/%2").arg(Done).arg(Total);
    }
    void UpdateCaption() override {}
    void SetUntitledCaption() override { Calls << "SetUntitledCaption"; }
    void ShowStartPanel(bool Show) override { StartPanel = Show; }
    void SetProjectCommandsEnabled(bool Enabled) override { CommandsEnabled = Enabled; }
    void LeaveActiveControl() override { Calls << "LeaveActiveControl"; }
    bool MetricUnitsShown() const override { return Metric; }
    void SetUnitSystem(bool Value) override
    {
        // Logged even when the value does not change, so a test can check that the call was made
        // and when.
        Calls << (Value ? "SetUnitSystem(SI)" : "SetUnitSystem(IP)");
        Metric = Value;
    }
    void ShowFirstTabs() override {}
    QWidget* TechnicalDataDock() const override { return Dock; }
    void SetLocked(bool Value) override { Locked = Value; }
    void ApplyFreezeRules() override { Calls << "ApplyFreezeRules"; }
    void ShowCalculationRequired(bool) override {}
    void InvalidateDataRule(const QString& Name) override { Calls << "Invalidate " + Name; }
    void RunAccountChangeHandlers() override {}
    bool ProgrammeFlagTicked() const override { return FlagTicked; }
    void SetProgrammeFlagTicked(bool Value) override { FlagTicked = Value; }
    // The notification itself marks the project modified, without a call to SetProjectModified.
    // The sender is kept as a bare pointer, to be compared and not dereferenced.
    void AppDataChange(void* Sender) override
    {
        Calls << "AppDataChange";
        DataChangeSenders << Sender;
        Modified = true;
    }
    // The address of FlagTicked stands in for the flag's control: it is unique and stable as long
    // as the window lives.
    void* ProgrammeFlagSender() const override { return const_cast<bool*>(&FlagTicked); }
    void SetModeSaisiFormulaire(bool Value) override { FormMode = Value; }

    bool Modified = false;
    QString Status;
    bool StatusWithFile = false;
    bool StartPanel = true;
    bool CommandsEnabled = false;
    bool Metric = false;
    bool Locked = false;
    bool FlagTicked = false;
    bool FormMode = false;
    QWidget* Dock = nullptr;
    // In order of arrival, so positions can be compared. Methods that only set a field leave no
    // entry here.
    QStringList Calls;
    QList<void*> DataChangeSenders;
    QStringList StatusTexts;  // the single-text mode's, "<panels>" when it ends
};

// The dialogs answered from a script; a dialog without an answer is cancelled.
class TScriptedFileUi : public IOrvFileCommandUi
{
public:
    std::optional<QString> ExecuteOpenDialog(const TOrvOpenFileRequest& Request) override
    {
        // Recorded before the answer is looked up, so a cancelled dialog leaves its request too.
        OpenRequests.push_back(Request);
        if (OpenAnswers.empty())
            return std::nullopt;
        const QString answer = OpenAnswers.front();
        OpenAnswers.pop_front();
        return answer;
    }
    bool ShiftHeld() const override { return Shift; }
    // OK with the description and the client name queued, else cancelled.
    std::optional<TOrvNewProjectAnswer> ExecuteNewRefrigerationProject(TOrvPmeMainProject& MainPrj) override
    {
        ++NewProjectDialogs;
        if (!NewProjectAnswer)
            return std::nullopt;
        // MainPrj creates the project and the answer carries a plain pointer to it. The cast is
        // unchecked and relies on the refrigeration classes the fixture registers.
        auto* project =
            static_cast<TOrvrfgProject*>(MainPrj.NewProject(TOrvPmeProjectType::pptRefrigeration));
        project->SetName(QStringLiteral("Chambre froide"));
        // Taken after the name is set, so the text can be compared with what the commands store in
        // the record.
        DialogProjectText = project->GetValues().Text();
        return TOrvNewProjectAnswer{project, NewProjectAnswer->first, NewProjectAnswer->second};
    }

    std::deque<QString> OpenAnswers;
    std::vector<TOrvOpenFileRequest> OpenRequests;
    bool Shift = false;
    // Unlike OpenAnswers this is not used up: once set, each later new-project dialog is answered
    // the same way.
    std::optional<std::pair<QString, QString>> NewProjectAnswer;
    int NewProjectDialogs = 0;
    QString DialogProjectText;
};

class TFileCommandsTest : public TProjectTest
{
protected:
    TFileCommandsTest()
    {
        PmeLibrary().InitLib(TestLibraryFile());
        App();
        window.Dock = &dock;
    }
    ~TFileCommandsTest() override
    {
        // The commands were built over *binding, so they must go first.
        commands.reset();
        binding.reset();
        PmeLibrary().SetPartReader(TOrvPmeProjectType::pptRefrigeration, nullptr);
        PmeLibrary().Clear();
        gProjectType = projectType;
    }

    TOrvFileCommands& Commands()
    {
        // Only commands is tested, so a test that resets one of the two must reset both; the next
        // call then builds the pair over the current application.
        if (!commands) {
            binding = std::make_unique<TOrvDocumentBinding>(App(), window, mainPrj);
            commands = std::make_unique<TOrvFileCommands>(App(), window, fileUi, *binding);
        }
        return *commands;
    }
    TOrvDocumentBinding& Binding()
    {
        Commands();
        return *binding;
    }
    TXMLVeltaProject* Velta() const { return OpenVeltaRecord(*NuvApplication()); }
    TXMLEtudeContainer* Study() const { return OpenReferenceStudy(*NuvApplication()); }

    // A project file of building 888 with the programme record's and the
    // study's children given, and Sections after the building.
    QString WriteProject(const QString& Name, const QString& Velta, const QString& Study = {},
                         bool New = true, const QString& Sections = {})
    {
        // The arg call binds to the middle literal alone, so a percent sign in Velta, Study or
        // Sections is left as it is.
        const QString text =
            QStringLiteral(
                "<?xml version=\"1.0\" encoding=\"UTF-8\"?><Root><Version>2.1</Version><Project><Velta>") +
            Velta +
            QStringLiteral(
                "</Velta></Project><VocationItem><Index>888</Index><Etude><New><Value>%1</Value></New>")
                .arg(New ? 1 : 0) +
            Study + QStringLiteral("</Etude></VocationItem>") + Sections + QStringLiteral("</Root>");
        return Write(Name, text.toUtf8());
    }
    // A refrigeration project's record: form code 205 and one module record.
    static QString RefrigerationVelta(const QString& ModuleText)
    {
        // ModuleText is filled in last and unescaped: percent signs in it survive, but markup
        // characters must already be valid XML.
        return QStringLiteral("<CodeFormulaire><Value>205</Value></CodeFormulaire><PMEProject><TypeOf>%1</"
                              "TypeOf><ProjectData>%2</ProjectData></PMEProject>")
            .arg(RefrigerationType())
            .arg(ModuleText);
    }

    // The rebuild sets the engine mode of the whole process.
    const TOrvProjectType projectType = gProjectType;
    // Numbers are read with a decimal comma, as in "Temperature=35,5".
    TUserFormatSettingsScope frenchNumbers{FrenchUserFormatSettings()};
    TOrvPmeModelClassesScope classes{TOrvPmeProjectType::pptRefrigeration, RfgModelClasses()};
    // Declared before pageMaker, which takes its address and is destroyed first.
    QStringList pageLog;
    TOrvModulePageMakerScope pageMaker{205, TOrvRecordingModulePage::Maker(&pageLog)};
    QWidget dock;
    TRecordingWindow window;
    TScriptedFileUi fileUi;
    TOrvPmeMainProject mainPrj;
    // Declared after the window, dialogs and main project it is built over, and before the
    // commands that use it.
    std::unique_ptr<TOrvDocumentBinding> binding;
    std::unique_ptr<TOrvFileCommands> commands;
};

}  // namespace file_commands_test
