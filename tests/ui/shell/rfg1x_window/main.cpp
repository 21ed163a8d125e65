// The main window after opening an enciphered refrigeration 1.x submission
// file: the new project saved under the name the save dialog gave, its
// refrigeration page docked in "Données techniques". The screenshot is kept
// as a test artefact (looked at, not compared by pixels).
//   orv_rfg1x_window <screenshot.png>

#include "document/controller/nuv_application.h"
#include "document/core/document_ui.h"
#include "document/core/project_file_codec.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/main_window_setup.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/window_file_commands.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>

namespace
{

// Five objects make up the submission, and only one, "Chambre froide", has TypeOF=1, so the page
// checked further down must report one zone. Links0 and Links1 name other sections by the end of
// their heading: Links0=C points to [RFGOBJ-C]. Decimals use a comma, as in 35,5, and the Attrib
// line also uses the comma between its entries.
const char* OldText = "<?xml version=\"1.0\"?><Root><Project><Velta><PMERefrigeration><Projet>"
                      "[Projet]\nX=0\nY=0\nDXY=32\nOpt_Names=1\n"
                      "[RFGOBJ-P]\nTypeOF=0\nName=Usine\nRO_Heure.0=120\n"
                      "[RFGOBJ-Z]\nTypeOF=1\nName=Chambre froide\nTypeOfZone=2\nTemperature=35,5\nPO.0=1\n"
                      "Links0=E\n[RFGOBJ-E]\nTypeOF=2\nName=Évaporateur\nVentilatorPower=0,5\n"
                      "[RFGOBJ-K]\nTypeOF=3\nName=Vis\nCompressorType=1\nPuissanceBHP=100\nCapacityTR=50\n"
                      "Links0=C\nLinks1=E\nAttrib=Z00=100,Z01=10,5\n"
                      "[RFGOBJ-C]\nTypeOF=4\nName=Condenseur\nCondenserType=1\nCapacity=900000\n"
                      "</Projet></PMERefrigeration></Velta></Project></Root>";

// The page shows how many zones its project holds.
class TZonesModulePage : public TOrvRecordingModulePage
{
public:
    explicit TZonesModulePage(QWidget* Parent) : TOrvRecordingModulePage(nullptr, Parent)
    {
        auto* layout = new QVBoxLayout(this);
        FText = new QLabel(this);
        // main() finds the label by this object name, so the two strings must change together.
        FText->setObjectName(QStringLiteral("lbModuleText"));
        layout->addWidget(FText);
        layout->addStretch();
    }
    // The base class gets the value first, so it still sees each project this page is given. A
    // null project or one of another type makes the cast null, and the label then shows 0 zones
    // instead of failing.
    void SetPMEProjet(TOrvPmeCustomProject* Value) override
    {
        TOrvRecordingModulePage::SetPMEProjet(Value);
        auto* project = dynamic_cast<TOrvrfgProject*>(Value);
        FText->setText(QStringLiteral("Projet de réfrigération importé : %1 zone(s)")
                           .arg(project ? project->Zones().Count() : 0));
    }

private:
    QLabel* FText = nullptr;
};

// The open dialog answers the 1.x file.
class TChosenFileUi : public IOrvFileCommandUi
{
public:
    explicit TChosenFileUi(QString File) : FFile(std::move(File)) {}
    // The request is ignored: the path given at construction is the answer each time.
    std::optional<QString> ExecuteOpenDialog(const TOrvOpenFileRequest&) override { return FFile; }
    bool ShiftHeld() const override { return false; }
    // No answer means no new project, so a project can only come from the opened file.
    std::optional<TOrvNewProjectAnswer> ExecuteNewRefrigerationProject(TOrvPmeMainProject&) override
    {
        return std::nullopt;
    }

private:
    QString FFile;
};

}  // namespace

int main(int argc, char** argv)
{
    // Widgets need the application object, so it is built before the setup and the window.
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    test_support::TMainWindowSetup setup;
    if (!setup.Ready())
        return test_support::Fail("fixtures not copied");
    // File names are appended to this path without a separator, so it has to end with one.
    const QString path = setup.Path();
    {
        // The inner block closes the file, which flushes it to disk before the window opens it.
        QFile old(path + "ancien.vpr");
        if (!old.open(QIODevice::WriteOnly) ||
            old.write(EncipherProjectText(OldText, DefaultProjectFileKey())) < 0)
            return test_support::Fail("the 1.x file was not written");
    }
    TScriptedDocumentUi documentUi;
    // The answer has no extension, yet the check below looks for "importé.orvipr": saving has to
    // add it.
    documentUi.AnswerSave(path + "importé");
    SetDocumentUi(&documentUi);
    // Within this scope a module page made for 205 is the zone-counting page above.
    TOrvModulePageMakerScope page(205, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TZonesModulePage>(Parent);
    });

    // Failures after the file is opened are kept here instead of returned at once, so the session
    // is still detached and the project closed.
    int status = 0;
    {
        TOrvNuvApplication& controller = setup.Controller();
        TfrmVokPME window(controller);
        if (!window.FormCreate())
            return test_support::Fail("the window was not created");
        TChosenFileUi ui(path + "ancien.vpr");
        {
            // Declared after the window and the scripted dialog it refers to, so it is destroyed
            // before them.
            TOrvWindowFileCommands commands(window, controller, ui);
            window.SetProjectSession(&commands.Commands());
            commands.Commands().OpenFile(false);
            // The tab is shown before its children are searched for the docked label.
            window.MainPageRules()->ShowTab(window.tsTechnicalData);
            const auto* text = window.tsTechnicalData->findChild<QLabel*>(QStringLiteral("lbModuleText"));
            setup.EchoMessages();
            if (!commands.Commands().HasProject() || !QFileInfo::exists(path + "importé.orvipr"))
                status = test_support::Fail("the 1.x file did not become a saved project");
            else if (!text || !text->text().endsWith(QStringLiteral(": 1 zone(s)")))
                status = test_support::Fail("the imported project's page is not docked");
            // A picture is taken only when both checks passed, and its own result then becomes the
            // exit status.
            if (status == 0)
                status = ShowAndGrabWindow(window, screenshot);
            // The window lets go of the session while the commands object still exists; the end of
            // the block destroys that object and would leave the window a dangling pointer.
            window.SetProjectSession(nullptr);
            commands.Commands().CloseFile(false);
        }
    }
    SetDocumentUi(nullptr);
    return status;
}
