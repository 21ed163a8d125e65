// The lighting page docked in a real window with three zones, on its summary
// tab, then on the first zone's identification ("_zone"): its screenshots are
// kept as test artefacts (looked at, not compared by pixels).
//   orv_lighting_page_window <screenshot.png>

#include "models/modules/lighting/lighting_test_support.h"
#include "ui/controls/widgets/window_screenshot.h"
#include "ui/modules/lighting/widgets/lighting_page.h"

#include <QApplication>
#include <QTabWidget>
#include <QVBoxLayout>

#include <algorithm>

int main(int argc, char** argv)
{
    QApplication application(argc, argv);
    if (argc < 2)
        return 2;
    const QString screenshot = QString::fromLocal8Bit(argv[1]);
    SetUserFormatSettings(FrenchUserFormatSettings());
    InstallLightingModel();
    PmeLibrary().InitLibText(TestLightingLibraryText(TestLightingDatabaseText()));
    int status = 0;
    {
        TOrvPmeMainProject main;
        auto& project = dynamic_cast<TOrvEclProject&>(*main.NewProject(TOrvPmeProjectType::pptEclairage));
        LightingInteriorZone(project, 40)->SetName(QStringLiteral("Atelier"));
        LightingInteriorZone(project, 24)->SetName(QStringLiteral("Bureaux"));
        LightingZone(project, 400, TOrveclZoneType::ecztExitSigns)->SetName(QStringLiteral("Sorties"));
        QWidget window;
        window.setWindowTitle(QStringLiteral("Éclairage"));
        auto* dock = new QWidget(&window);
        auto* layout = new QVBoxLayout(&window);
        layout->addWidget(dock);
        RegisterLightingPageMaker();
        TOrvModulePageSlot slot;
        slot.Create(LightingFormCode, dock);
        auto* page = dynamic_cast<TProjetEclairage*>(slot.Page());
        TOrvModulePageBinding binding;
        binding.Project = &project;
        binding.Dock = dock;
        BindModulePage(*page, binding);
        page->MainTabs()->setCurrentIndex(1);
        window.resize(1000, 620);
        status = ShowAndGrabWindow(window, screenshot);
        // The first zone's identification with its working hours.
        page->MainTabs()->setCurrentIndex(0);
        status =
            std::max(status, ShowAndGrabWindow(window, ScreenshotNamed(screenshot, QStringLiteral("_zone"))));
        slot.Release();
    }
    PmeLibrary().Clear();
    UninstallLightingModel();
    return status;
}
