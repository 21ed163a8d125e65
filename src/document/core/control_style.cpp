/*
 * Records display attributes together with a bit for each one that was set, and applies just those
 * to a control. Each setter stores its value and marks it; the getters and Update methods test the
 * mark, so an attribute never set leaves the control's own in place.
 */
#include "document/core/control_style.h"

void TOrvCtrlStyle::SetBackColor(TOrvColor Value)
{
    FBackColor = Value;
    Assign(TAssignedValue::avBackColor);
}

void TOrvCtrlStyle::SetFontColor(TOrvColor Value)
{
    FFont.Color = Value;
    Assign(TAssignedValue::avFontColor);
}

void TOrvCtrlStyle::SetFontStyleBold(bool Value)
{
    FFont.Style.Bold = Value;
    Assign(TAssignedValue::avFontStyleBold);
}

void TOrvCtrlStyle::SetFontStyleItalic(bool Value)
{
    FFont.Style.Italic = Value;
    Assign(TAssignedValue::avFontStyleItalic);
}

void TOrvCtrlStyle::SetFontStyleUnderline(bool Value)
{
    FFont.Style.Underline = Value;
    Assign(TAssignedValue::avFontStyleUnderline);
}

TOrvColor TOrvCtrlStyle::GetBackColor(TOrvColor Default) const
{
    return IsAssigned(TAssignedValue::avBackColor) ? FBackColor : Default;
}

void TOrvCtrlStyle::UpdateBackColor(TOrvColor& Color) const
{
    // The current colour serves as its own default, so it stays when the style sets none.
    Color = GetBackColor(Color);
}

void TOrvCtrlStyle::UpdateFontStyle(TOrvFont& Font) const
{
    if (IsAssigned(TAssignedValue::avFontColor))
        Font.Color = FFont.Color;
    // Bold set to false clears the control's bold; bold never set leaves it alone.
    if (IsAssigned(TAssignedValue::avFontStyleBold))
        Font.Style.Bold = FFont.Style.Bold;
    if (IsAssigned(TAssignedValue::avFontStyleItalic))
        Font.Style.Italic = FFont.Style.Italic;
    if (IsAssigned(TAssignedValue::avFontStyleUnderline))
        Font.Style.Underline = FFont.Style.Underline;
}
