#include "document/building/vocation.h"
#include "framework/localization/velta_localizer.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    // The document's own captions join the localizer before anything runs.
    RegisterDocumentCaptions(VeltaLocalizer());
    return RunOrvipr(argc, argv);
}
