#include "ui/controls/group_box_control.h"

void TOrvGroupBoxControl::SetView(IOrvControlView* Value)
{
    FView = Value;
    if (FView)
        FLoadedFont = FView->CurrentFont();
}

void TOrvGroupBoxControl::Loaded()
{
    if (FView)
        FLoadedFont = FView->CurrentFont();
    UpdateVisual();
}

void TOrvGroupBoxControl::UpdateVisual()
{
    using enum TOrvControlOption;
    const TOrvControlOption option = ResolveOwnOption();
    TOrvControlLook look;
    bool apply = true;
    switch (option) {
    case coNormal:
        look.Enabled = true;
        look.Font = FLoadedFont;
        break;
    case coFreezed:
        look.Enabled = true;
        look.Font = TOrvFont{clInactiveCaption, {}};
        break;
    case coNotUsed:
        look.Enabled = false;
        look.Font = TOrvFont{clInactiveCaption, {}};
        break;
    case coPrescribed:
    case coComputed:
        look.Enabled = true;
        look.Font = TOrvFont{clHotLight, {}};
        break;
    case coInexistant:
    case coDeleted:
    case coHidden:
        look.Visible = false;
        break;
    default:
        apply = false;
        break;
    }
    if (apply && FView)
        FView->ApplyLook(look);
    HandDown(option);
}
