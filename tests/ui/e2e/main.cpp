// The program itself, started as the shipped one starts, with a driver that
// works it from a script as a user would.
//   orv_main_road <script> <work folder> <artefacts folder> [program arguments]
// The script's ${WORK} and ${ARTEFACTS} stand for the two folders. The run
// ends with 0 when every step was done.

#include "simulation/engines/simulation_services.h"
#include "ui/e2e/ui_driver.h"
#include "ui/shell/main_window.h"
#include "ui/shell/startup.h"

#include <cstdio>
#include <vector>

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s <script> <work folder> <artefacts folder> [program arguments]\n",
                     argv[0]);
        return 2;
    }
    const QString work = QString::fromLocal8Bit(argv[2]);
    const QString artefacts = QString::fromLocal8Bit(argv[3]);
    TOrvUiDriver driver({{QStringLiteral("WORK"), work}, {QStringLiteral("ARTEFACTS"), artefacts}},
                        artefacts);
    if (!driver.Load(QString::fromLocal8Bit(argv[1])))
        return 2;
    SetMainWindowShownHook([&driver](TfrmVokPME& Window) { driver.Start(Window); });

    // The program sees its own arguments only.
    static std::vector<char*> arguments{argv[0]};
    arguments.insert(arguments.end(), argv + 4, argv + argc);
    arguments.push_back(nullptr);
    static int count = static_cast<int>(arguments.size()) - 1;
    InstallDocumentClasses();
    InstallSimulationServices();
    const int status = RunOrvipr(count, arguments.data());
    SetMainWindowShownHook({});
    if (status != 0) {
        std::fprintf(stderr, "the program ended with status %d\n", status);
        return status;
    }
    if (!driver.Finished()) {
        std::fprintf(stderr, "the program ended before the script did\n");
        return 1;
    }
    return 0;
}
