#include "document/building/vocation.h"
#include "document/programme/warnings.h"
#include "document/zones/zone_sections.h"
#include "framework/localization/velta_localizer.h"
#include "ui/controls/control_layer.h"
#include "ui/shell/startup.h"

int main(int argc, char** argv)
{
    // The document's own captions and section classes are in place before
    // anything runs.
    RegisterDocumentCaptions(VeltaLocalizer());
    InstallProgrammeClasses();
    InstallZoneClasses();
    InstallControlLayer();
    return RunOrvipr(argc, argv);
}
