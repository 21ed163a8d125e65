/*
 * Runs the program from start to exit code. RunOrvipr creates the controller, the module models
 * and the application object, then the dialogs and the main window, enters the event loop, and
 * takes everything down again. Many of these objects are locals registered elsewhere by address or
 * captured by reference in callbacks, so each registration is cleared before its object goes out
 * of scope. Exceptions thrown while an event is handled are caught in notify and sorted by
 * HandleException into those reported to the user and those that end the run.
 */
#include "ui/shell/startup.h"

#include "document/building/vocation.h"
#include "document/controller/nuv_application.h"
#include "document/controller/program_setup.h"
#include "document/core/document_dialogs.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_measure_services.h"
#include "document/zones/zone_sections.h"
#include "framework/app/dialog_backend.h"
#include "framework/app/kesto_debug_info.h"
#include "framework/app/velta_application.h"
#include "framework/app/widgets/frm_attendre.h"
#include "framework/app/widgets/qt_desktop.h"
#include "framework/app/widgets/task_dialog.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "framework/localization/velta_localizer.h"
#include "framework/logging/log_routines.h"
#include "framework/logging/widgets/adv_log_window_form.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "ui/controls/control_layer.h"
#include "ui/modules/compressed_air/widgets/cmp_main_page.h"
#include "ui/modules/lighting/widgets/lighting_page.h"
#include "ui/modules/refrigeration/rfg_data_module.h"
#include "ui/modules/refrigeration/widgets/rfg_compressor_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_editor_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_new_project_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_page_widget.h"
#include "ui/modules/refrigeration/widgets/rfg_project_dialog.h"
#include "ui/modules/refrigeration/widgets/rfg_zone_dialog.h"
#include "ui/shell/about_box.h"
#include "ui/shell/controller_session.h"
#include "ui/shell/data_module.h"
#include "ui/shell/first_paint_exit.h"
#include "ui/shell/general_data_module.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/module_properties_dialog.h"
#include "ui/shell/new_hvac_dialog.h"
#include "ui/shell/report_viewer.h"
#include "ui/shell/splash.h"
#include "ui/shell/submission_tab.h"
#include "ui/shell/text_dialog_window.h"
#include "ui/shell/window_file_commands.h"

#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>
#include <QScreen>
#include <QTimer>
#include <QWindow>

namespace
{

// The hook is a static inside a function, so it is constructed on first use and can be set before
// RunOrvipr starts.
std::function<void(TfrmVokPME&)>& MainWindowShownHook()
{
    static std::function<void(TfrmVokPME&)> hook;
    return hook;
}

// The program's identification line in the debug output.
constexpr char UnitIdentification[] = "orvipr main program " ORV_VERSION_TEXT;

// Development aids of one run, from the environment: a screenshot of the
// main window once shown (then the program closes), or an exit once the
// main window has been painted (start-up timing).
void ScheduleDevelopmentExit(TfrmVokPME& Window)
{
    const QString screenshot = qEnvironmentVariable("ORVIPR_SCREENSHOT");
    if (!screenshot.isEmpty()) {
        // The tab to show in the screenshot, by its object name.
        const QString tab = qEnvironmentVariable("ORVIPR_SCREENSHOT_TAB");
        // The tab is changed at 1000 ms and the picture taken at 1500 ms, which leaves half a
        // second for the page to lay out and paint. A name that matches no widget leaves the
        // current tab in the picture. Both timers have the window as context, so they do not fire
        // once it is destroyed.
        QTimer::singleShot(1000, &Window, [&Window, tab] {
            if (auto* page = tab.isEmpty() ? nullptr : Window.findChild<QWidget*>(tab))
                ShowPage(page);
        });
        QTimer::singleShot(1500, &Window, [&Window, screenshot] {
            QScreen* screen = Window.screen();
            // Grabbing from the screen takes what is displayed there; without a screen the window
            // renders itself into a pixmap.
            const QPixmap picture = screen ? screen->grabWindow(Window.winId()) : Window.grab();
            if (!picture.save(screenshot, "PNG"))
                qCWarning(lcOrvUi) << "screenshot not written:" << screenshot;
            QCoreApplication::exit(0);
        });
    }
    if (qEnvironmentVariableIsSet("ORVIPR_EXIT_WHEN_PAINTED"))
        Window.installEventFilter(new TExitOnFirstPaint(&Window));
}

}  // namespace

TOrvQApplication::TOrvQApplication(int& argc, char** argv) : QApplication(argc, argv) {}

// Qt delivers events through this method, which makes it the one place to stop an exception before
// it unwinds through the event loop. A reported error lets the loop go on, with the event counted
// as not handled.
bool TOrvQApplication::notify(QObject* Receiver, QEvent* Event)
{
    try {
        return QApplication::notify(Receiver, Event);
    } catch (...) {
        if (HandleException(std::current_exception())) {
            // The fatal callback runs first, while the window and its project still exist. The
            // exit call only asks the loop to end, so RunOrvipr still goes through its normal
            // shutdown and returns this code.
            if (FOnFatal)
                FOnFatal();
            QCoreApplication::exit(ExitUnexpectedError);
        }
    }
    return false;
}

// Returns true when the run must end. Rethrowing lets the handlers tell the types apart: an
// EOrvException is shown as a message and gives false, anything else is logged and gives true.
// Error must not be null, as rethrowing a null pointer is undefined.
bool HandleException(std::exception_ptr Error)
{
    try {
        std::rethrow_exception(Error);
    } catch (const EOrvException& error) {
        ShowMessageDlg(error.Message(), TMsgDlgType::mtError, {TMsgDlgBtn::mbOK});
        return false;
    } catch (const std::exception& error) {
        qCCritical(lcOrvUi) << "unexpected error:" << error.what();
    } catch (...) {
        qCCritical(lcOrvUi) << "unexpected error of unknown kind";
    }
    return true;
}

void InstallDocumentClasses()
{
    InstallDocumentModelClasses();
    InstallControlLayer();
}

// The hook is called after the main window is shown and before the event loop starts, so it has to
// be set before that point. An empty function means no call.
void SetMainWindowShownHook(std::function<void(TfrmVokPME&)> Hook)
{
    MainWindowShownHook() = std::move(Hook);
}

QString ShellProgramFolder()
{
    return RunProgramFolder();
}

int RunOrvipr(int argc, char** argv)
{
    // Qt keeps references to argc and argv, so they must outlive the application object; as
    // parameters of this function they do. No widget or pixmap may be created before this line.
    TOrvQApplication application(argc, argv);
    // Debug lines are for a developer, who asks for them through
    // QT_LOGGING_RULES (which overrides this); a user's error output shows
    // information, warnings and errors only.
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*.debug=false"));
    const QString programFolder = ShellProgramFolder();
    const QString programName = QFileInfo(GetModuleFullName()).completeBaseName();

    // What exists before the program proper: the controller with its
    // settings, and the module models known to the module library.
    TOrvNuvEnvironment controllerEnvironment = TOrvNuvEnvironment::OfProcess();
    controllerEnvironment.ProgramFolder = programFolder;
    TOrvNuvApplication& controller = CreateNuvApplication(controllerEnvironment);
    RegisterRfgModel();
    InstallLightingModel();
    InstallCompressedAirModel();
    RegisterCompAirPageMaker();
    RegisterLightingPageMaker();

    KestoDebugInfo().LogUnitUsed(QString::fromLatin1(UnitIdentification));

    if (!CreateEditionApplication(programFolder, programName)) {
        qCCritical(lcOrvUi) << "the application object could not be made";
        FreeNuvApplication();
        return ExitInstallationError;
    }
    TVeltaApplication& velta = VeltaApplication();

    // Relative paths used from here on resolve against the program folder, not the folder the
    // program was started from. That includes a relative screenshot path.
    QDir::setCurrent(programFolder);

    QApplication::setDesktopFileName(QStringLiteral("orvipr"));
    QApplication::setWindowIcon(QIcon(OrviprPicture(64)));
    // The ribbon's pictures are freedesktop names: the desktop's theme first,
    // then Adwaita, which the installation brings, then pictures of our own.
    QIcon::setFallbackThemeName(QStringLiteral("Adwaita"));
    // Dialogs and desktop are registered by address. They are declared at function level so that
    // they outlive the inner block, and are unregistered near the end.
    TQtDialogBackend dialogs;
    SetKestoDialogBackend(&dialogs);
    TQtDesktop desktop;
    SetKestoDesktop(&desktop);
    velta.SetWaitWindow(std::make_unique<TfrmAttendre>());
    InstallLogWindowForms();
    SetDefaultLogComponent(&velta.LogWindow());

    std::unique_ptr<TfrmSplash> splash;
    if (!controller.Parameters().DisableSplash()) {
        splash = std::make_unique<TfrmSplash>();
        splash->show();
        // The event loop is not running yet, so the splash is painted at once and pending events
        // are handled by hand. Otherwise it could stay blank while the main window is built.
        splash->repaint();
        QCoreApplication::processEvents();
    }

    // This value is returned unless the event loop runs, so a main window whose FormCreate fails
    // ends the program with the installation error.
    int status = ExitInstallationError;
    {
        // The block bounds the lifetime of the windows and data modules: they are destroyed at its
        // closing brace, while the application object and controller still exist. Locals go in
        // reverse order of declaration, so the main window goes before the data modules it uses.
        TDM dataModule;
        TZqDMGeneral generalDataModule;
        generalDataModule.DataModuleCreate();
        TTextDlgOnFirstUse textDialog;
        SetTextDlgView(&textDialog);
        RegisterNewHvacCaptions(VeltaLocalizer());
        TNewHvacDlgOnFirstUse newHvacDialog;
        SetNewHvacDlgView(&newHvacDialog);
        TNewHvacSystemNamePrompt newHvacSystemName;
        SetHvacSystemNamePrompt(&newHvacSystemName);
        // The refrigeration module's shared parts, reached through their
        // accessors; its editors and dialogs are made on their first use.
        CreateDMPME();
        RegisterRefrigerationPageMaker();
        TfrmVokPME mainWindow(controller, nullptr, TOrvHiddenPages::hpAfterFirstPaint);
        // The launcher holds a reference to the main window, so it is removed below before the
        // window is destroyed.
        SetRfgEditorLauncher(std::make_unique<TOrvRfgQtEditorLauncher>(
            [&mainWindow](TOrvRfgEditorDialog& Editor) { mainWindow.PrepareRfgEditor(Editor); }));
        // The application object outlives the window, so this callback must be cleared before the
        // block ends or it would refer to a destroyed window.
        application.SetOnFatal([&mainWindow] { mainWindow.SaveRecoveryCopy(); });
        TShellDocumentUi documentUi(dataModule);
        SetDocumentUi(&documentUi);
        TOrvQtFileCommandUi fileCommandUi(dataModule);
        // Freed before the window: the module page it docks is the window's.
        std::unique_ptr<TOrvWindowFileCommands> fileCommands;
        if (mainWindow.FormCreate()) {
            fileCommands = std::make_unique<TOrvWindowFileCommands>(mainWindow, controller, fileCommandUi);
            mainWindow.SetProjectSession(&fileCommands->Commands());
            // The window was asked to put off its hidden pages until after the first paint, so the
            // submission tab gets its file chooser through this callback and not right here.
            mainWindow.WhenHiddenPagesBuilt([&mainWindow, &dataModule] {
                mainWindow.SubmissionTab().SetChooseFile([&dataModule](const QString& Proposed) {
                    return ChooseSubmissionFile(dataModule, Proposed);
                });
            });
            // The binding belongs to fileCommands, and both callbacks refer to it. They have to be
            // removed before fileCommands is reset.
            TOrvDocumentBinding& binding = fileCommands->Binding();
            mainWindow.SetModulePageSource([&binding] { return binding.Page(); },
                                           [&binding] { binding.CommitModulePage(); });
            // The splash is only hidden here and is freed after the block. When FormCreate fails
            // it stays up until then.
            if (splash)
                splash->hide();
            mainWindow.show();
            ScheduleDevelopmentExit(mainWindow);
            if (MainWindowShownHook())
                MainWindowShownHook()(mainWindow);
            status = QApplication::exec();
            // A run ended without closing the window (an unexpected error, a
            // development aid) still has its project: it is closed as the
            // window would, before the controls bound to it go.
            if (fileCommands->Commands().HasProject())
                fileCommands->Commands().CloseFile(false);
        }
        // From here the shutdown detaches before it frees. The window first loses its page
        // callbacks and session pointer, which lead into fileCommands; only then is fileCommands
        // destroyed and the controller's project closed.
        mainWindow.SetModulePageSource({}, {});
        mainWindow.SetProjectSession(nullptr);
        fileCommands.reset();
        controller.CloseProject();
        SetDocumentUi(nullptr);
        application.SetOnFatal({});
        // An empty maker takes the place of the refrigeration page maker registered above.
        RegisterModulePageMaker(RefrigerationFormCode, {});
        FreefrmXelProjectProp();
        Freefrm_HtmlReports();
        FreeAboutBoxAndHelpForm();
        SetRfgEditorLauncher(nullptr);
        FreefrmRfgCompresseur();
        FreefrmRfgZone();
        FreefrmRfgProjet();
        FreefrmRfgEvaporateur();
        FreefrmRfgCondenseur();
        FreeDMPME();
        FreedlgRfgNewProject();
        // These three views are locals of this block, so their registered addresses are cleared
        // while the objects still exist.
        SetHvacSystemNamePrompt(nullptr);
        SetNewHvacDlgView(nullptr);
        SetTextDlgView(nullptr);
    }
    splash.reset();

    // The default log component is the application object's log window, so it is unset before the
    // application is freed.
    SetDefaultLogComponent(nullptr);
    FreeKestoApplication();
    SetKestoDesktop(nullptr);
    SetKestoDialogBackend(nullptr);
    // The models are removed in the reverse order of their registration, and the controller,
    // created before them, goes last.
    UninstallCompressedAirModel();
    UninstallLightingModel();
    UnregisterRfgModel();
    FreeNuvApplication();
    return status;
}
