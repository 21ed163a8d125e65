#include "ui/controls/label_control.h"

void TOrvLabelControl::SetView(IOrvControlView* Value)
{
    FView = Value;
    if (FView)
        FLoadedFont = FView->CurrentFont();
}

void TOrvLabelControl::Loaded()
{
    if (FView)
        FLoadedFont = FView->CurrentFont();
    UpdateVisual();
}

void TOrvLabelControl::SetControlOptionByAssociate(TOrvControlOption Value)
{
    if (Value == FByAssociate)
        return;
    FByAssociate = Value;
    UpdateVisual();
}

void TOrvLabelControl::SetRequired(bool Value)
{
    if (Value == FRequired)
        return;
    FRequired = Value;
    UpdateVisual();
}

void TOrvLabelControl::PaintFontColor(TOrvColor Color)
{
    if (!FView)
        return;
    TOrvControlLook look;
    look.Visible = FVisible;
    TOrvFont font = FView->CurrentFont();
    font.Color = Color;
    look.Font = font;
    FView->ApplyLook(look);
}

void TOrvLabelControl::SetCaption(const QString& Value)
{
    FCaption = Value;
    ShowCaption(Value);
}

TOrvControlOption TOrvLabelControl::ShownOption()
{
    return FByAssociate != TOrvControlOption::coUndefined ? FByAssociate : ResolveOwnOption();
}

void TOrvLabelControl::UpdateVisual()
{
    using enum TOrvControlOption;
    const TOrvControlOption option = ShownOption();
    TOrvControlLook look;
    const TOrvFont plain{clWindowText, {}};
    switch (option) {
    case coNormal:
        look.Enabled = true;
        look.Font = TOrvFont{FRequired ? clRed : FLoadedFont.Color, FLoadedFont.Style};
        break;
    case coFreezed:
        look.Enabled = true;
        look.Font = TOrvFont{clInactiveCaption, {}};
        break;
    case coNotUsed:
        look.Enabled = false;
        look.Font = plain;
        break;
    case coPrescribed:
    case coComputed:
        look.Enabled = true;
        look.Font = TOrvFont{clHotLight, {}};
        break;
    case coInexistant:
    case coDeleted:
    case coHidden:
        FVisible = false;
        look.Visible = false;
        if (FView)
            FView->ApplyLook(look);
        return;
    default:  // undefined, to be computed, error: the look stays
        return;
    }
    FVisible = true;
    if (FView)
        FView->ApplyLook(look);
}
