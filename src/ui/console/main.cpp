// The console program "orvipr-calc": calculates project files without a
// window ("orvipr-calc <projet>" for one file, "orvipr-calc '<dossier>/*.orvipr'"
// for every file of a mask) or makes new project files
// ("orvipr-calc FileCreator <Index> <Nouvelle> <Fichier>").
#include "document/building/vocation.h"
#include "document/controller/console_output.h"
#include "document/controller/nuv_application.h"
#include "document/controller/nuv_calculation.h"
#include "document/controller/program_setup.h"
#include "framework/app/velta_application.h"
#include "framework/base/diagnostics.h"
#include "framework/base/kesto_file_utils.h"
#include "framework/base/orv_exception.h"
#include "models/modules/compressed_air/cmp_project.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "simulation/engines/simulation_services.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLoggingCategory>

#include <cstdio>

namespace
{

// Exit statuses besides the results' (0, 1, 11 and above): an
// installation that cannot start, an error nothing expected.
constexpr int ExitInstallationError = 2;
constexpr int ExitUnexpectedError = 3;

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication application(argc, argv);
    QLoggingCategory::setFilterRules(QStringLiteral("orv.*.debug=false"));
    InstallDocumentModelClasses();
    InstallSimulationServices();
    const QString programFolder = RunProgramFolder();
    TOrvNuvEnvironment environment = TOrvNuvEnvironment::OfProcess();
    environment.ProgramFolder = programFolder;
    // The console's parameters are not the main program's command line.
    environment.Arguments.clear();
    TOrvNuvApplication& controller = CreateNuvApplication(environment);
    // Every file is calculated with the engine the settings name.
    controller.SetCurrentCalculation(controller.Parameters().CurrentCalculation());
    RegisterRfgModel();
    InstallLightingModel();
    InstallCompressedAirModel();
    int status = ExitInstallationError;
    if (CreateEditionApplication(programFolder, QFileInfo(GetModuleFullName()).completeBaseName())) {
        QDir::setCurrent(programFolder);
        if (controller.Initialize(&TXMLNodeFactoryOf<TXMLVocationContainer>, TOrvFlavour::flNuv, QString())) {
            TOrvStreamConsole console(stdout);
            try {
                status =
                    RunConsoleCalculation(controller, console, {QCoreApplication::arguments().mid(1), {}});
            } catch (const EOrvException& error) {
                console.WriteLine(error.Message());
                status = ExitUnexpectedError;
            } catch (const std::exception& error) {
                qCCritical(lcOrvUi) << "unexpected error:" << error.what();
                status = ExitUnexpectedError;
            }
        } else {
            qCCritical(lcOrvUi) << "incomplete installation in" << programFolder;
        }
    }
    FreeKestoApplication();
    UninstallCompressedAirModel();
    UninstallLightingModel();
    UnregisterRfgModel();
    FreeNuvApplication();
    return status;
}
