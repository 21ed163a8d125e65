/*
 * Keeps the process-wide launcher in one owning slot, which the setter fills and edit requests go
 * through.
 */
#include "models/modules/refrigeration/rfg_editor_launcher.h"

namespace
{

std::unique_ptr<IOrvRfgEditorLauncher>& Instance()
{
    static std::unique_ptr<IOrvRfgEditorLauncher> instance;
    return instance;
}

}  // namespace

IOrvRfgEditorLauncher* RfgEditorLauncher()
{
    return Instance().get();
}

void SetRfgEditorLauncher(std::unique_ptr<IOrvRfgEditorLauncher> Value)
{
    // The assignment destroys the previous launcher, so pointers obtained earlier must not be
    // kept.
    Instance() = std::move(Value);
}

bool RfgEditObject(TOrvrfgObject& Object, int Cas)
{
    IOrvRfgEditorLauncher* launcher = RfgEditorLauncher();
    return launcher && launcher->Editer(Object, Cas);
}
