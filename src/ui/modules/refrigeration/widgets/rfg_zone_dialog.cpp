#include "ui/modules/refrigeration/widgets/rfg_zone_dialog.h"

#include "ui/modules/refrigeration/rfg_zone_editor.h"

namespace
{

std::unique_ptr<TfrmRfgZone>& Instance()
{
    static std::unique_ptr<TfrmRfgZone> instance;
    return instance;
}

}  // namespace

TfrmRfgZone::TfrmRfgZone(QWidget* Parent)
    : TOrvRfgEditorDialog(QStringLiteral("TfrmRfgZone"), std::make_unique<TOrvRfgZoneLogic>(), Parent)
{
    // Wide enough for its longest caption beside its field.
    SetDesignSize({580, 640});
}

TfrmRfgZone* frmRfgZone()
{
    return Instance().get();
}

TfrmRfgZone& CreatefrmRfgZone()
{
    Instance() = std::make_unique<TfrmRfgZone>();
    return *Instance();
}

void SetfrmRfgZone(std::unique_ptr<TfrmRfgZone> Value)
{
    Instance() = std::move(Value);
}

void FreefrmRfgZone()
{
    Instance().reset();
}
