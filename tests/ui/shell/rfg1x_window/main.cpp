// The main window after opening an enciphered refrigeration 1.x submission
// file: the new project saved under the name the save dialog gave, its
// refrigeration page docked in "Données techniques". The screenshot is kept
// as a test artefact (looked at, not compared by pixels).
//   orv_rfg1x_window <screenshot.png>

#include "document/controller/nuv_application.h"
#include "document/core/document_ui.h"
#include "document/core/project_file_codec.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "framework/app/scripted_dialog_backend.h"
#include "framework/localization/velta_localizer.h"
#include "models/modules/base/main_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "support/every_list_controller.h"
#include "support/made_up_edition.h"
#include "ui/controls/control_layer.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/widgets/recording_module_page.h"
#include "ui/shell/main_window.h"
#include "ui/shell/main_window_pages.h"
#include "ui/shell/window_file_commands.h"

#include <QApplication>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QTemporaryDir>

#include <cstdio>

namespace
{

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
        FText->setObjectName(QStringLiteral("lbModuleText"));
        layout->addWidget(FText);
        layout->addStretch();
    }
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
    std::optional<QString> ExecuteOpenDialog(const TOrvOpenFileRequest&) override { return FFile; }
    bool ShiftHeld() const override { return false; }
    std::optional<TOrvNewProjectAnswer> ExecuteNewRefrigerationProject(TOrvPmeMainProject&) override
    {
        return std::nullopt;
    }

private:
    QString FFile;
};

bool Copy(const QString& From, const QString& To)
{
    QFile::remove(To);
    return QFile::copy(From, To);
}

int Fail(const char* Why)
{
    std::fprintf(stderr, "%s\n", Why);
    return 1;
}

}  // namespace

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    QTemporaryDir folder;
    const QString path = folder.path() + u'/';
    const QString fixtures = QStringLiteral(ORV_TEST_FIXTURES);
    if (!Copy(fixtures + "/controller/project/Vocation.xml", path + "Vocation.xml") ||
        !Copy(fixtures + "/controller/project/Hints.xml", path + "Hints.xml") ||
        !Copy(fixtures + "/models/module_library.txt", path + "PMELib.txt"))
        return Fail("fixtures not copied");

    RegisterDocumentCaptions(VeltaLocalizer());
    InstallProgrammeClasses();
    InstallZoneClasses();
    InstallControlLayer();
    RegisterRfgModel();
    test_support::TMadeUpEdition edition;
    SetProjectFileEdition(&edition);
    {
        QFile old(path + "ancien.vpr");
        if (!old.open(QIODevice::WriteOnly) ||
            old.write(EncipherProjectText(OldText, DefaultProjectFileKey())) < 0)
            return Fail("the 1.x file was not written");
    }
    TScriptedDialogBackend dialogs;
    SetKestoDialogBackend(&dialogs);
    TScriptedDocumentUi documentUi;
    documentUi.AnswerSave(path + "importé");
    SetDocumentUi(&documentUi);
    TOrvModulePageMakerScope page(205, [](QWidget* Parent) -> std::unique_ptr<IZqProject> {
        return std::make_unique<TZonesModulePage>(Parent);
    });

    int status = 0;
    {
        SetNuvApplication(std::make_unique<TEveryListController>(TOrvNuvEnvironment{path, {}, "orvipr.INI"}));
        TOrvNuvApplication& controller = *NuvApplication();
        TfrmVokPME window(controller);
        if (!window.FormCreate())
            return Fail("the window was not created");
        TChosenFileUi ui(path + "ancien.vpr");
        {
            TOrvWindowFileCommands commands(window, controller, ui);
            window.SetProjectSession(&commands.Commands());
            commands.Commands().OpenFile(false);
            window.MainPageRules()->ShowTab(window.tsTechnicalData);
            const auto* text = window.tsTechnicalData->findChild<QLabel*>(QStringLiteral("lbModuleText"));
            for (const TKestoTaskDialog& shown : dialogs.Shown())
                std::fprintf(stderr, "message: %s\n", qPrintable(shown.Instruction + shown.Content));
            if (!commands.Commands().HasProject() || !QFileInfo::exists(path + "importé.orvipr"))
                status = Fail("the 1.x file did not become a saved project");
            else if (!text || !text->text().endsWith(QStringLiteral(": 1 zone(s)")))
                status = Fail("the imported project's page is not docked");
            if (status == 0)
                status = ShowAndGrabWindow(window, screenshot);
            window.SetProjectSession(nullptr);
            commands.Commands().CloseFile(false);
        }
    }
    FreeNuvApplication();
    SetDocumentUi(nullptr);
    SetKestoDialogBackend(nullptr);
    SetProjectFileEdition(nullptr);
    UnregisterRfgModel();
    return status;
}
