/*
 * Turns the option a caption shows into its look. The associate's option wins over the caption's
 * own, and UpdateVisual turns the text red only under coNormal. FVisible keeps the last visibility
 * for PaintFontColor, which changes the colour alone.
 */
#include "ui/controls/label_control.h"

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
    if (!View())
        return;
    TOrvControlLook look;
    // Carries the present visibility along, because a look sets that too.
    look.Visible = FVisible;
    TOrvFont font = View()->CurrentFont();
    font.Color = Color;
    look.Font = font;
    View()->ApplyLook(look);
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
    const TOrvControlOption option = ShownOption();
    TOrvControlLook look;
    if (!CaptionOptionLook(option, clWindowText, look))
        return;  // undefined, to be computed, error: the look stays
    // Needs CaptionOptionLook to have set look.Font for coNormal.
    if (option == TOrvControlOption::coNormal && FRequired)
        look.Font->Color = clRed;
    FVisible = look.Visible;
    if (View())
        View()->ApplyLook(look);
}
