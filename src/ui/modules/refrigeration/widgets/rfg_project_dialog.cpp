#include "ui/modules/refrigeration/widgets/rfg_project_dialog.h"

#include "ui/modules/refrigeration/rfg_project_editor.h"
#include "ui/modules/refrigeration/widgets/collapsible_group.h"

namespace
{

std::unique_ptr<TfrmRfgProjet>& Instance()
{
    static std::unique_ptr<TfrmRfgProjet> instance;
    return instance;
}

}  // namespace

TfrmRfgProjet::TfrmRfgProjet(QWidget* Parent)
    : TOrvRfgEditorDialog(QStringLiteral("TfrmRfgProjet"), std::make_unique<TOrvRfgProjectLogic>(), Parent)
{
    for (int group : RfgProjectHiddenGroups)
        AddPanelGroup(group, new QWidget)->hide();
    SetDesignSize({400, 560});
}

TfrmRfgProjet* frmRfgProjet()
{
    return Instance().get();
}

TfrmRfgProjet& CreatefrmRfgProjet()
{
    Instance() = std::make_unique<TfrmRfgProjet>();
    return *Instance();
}

void SetfrmRfgProjet(std::unique_ptr<TfrmRfgProjet> Value)
{
    Instance() = std::move(Value);
}

void FreefrmRfgProjet()
{
    Instance().reset();
}
