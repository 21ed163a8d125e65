/*
 * Installs the document classes and simulation services before RunOrvipr runs the program.
 */
#include "simulation/engines/simulation_services.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    InstallDocumentClasses();
    InstallSimulationServices();
    return RunOrvipr(argc, argv);
}
