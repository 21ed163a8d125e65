#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    return RunOrvipr(argc, argv);
}
