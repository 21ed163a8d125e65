#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    InstallDocumentClasses();
    return RunOrvipr(argc, argv);
}
