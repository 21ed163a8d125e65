#pragma once

#include <QtGlobal>

// The colours the control layer paints with. A colour is either a role of
// the desktop's colour scheme, which each display resolves in its own
// palette, or a fixed red-green-blue value.
enum class TOrvSystemColor
{
    clWindow,
    clWindowText,
    clBtnFace,
    clInactiveCaption,
    clHotLight,
    clHighlightText,
};

class TOrvColor
{
public:
    constexpr TOrvColor() = default;
    static constexpr TOrvColor System(TOrvSystemColor Role)
    {
        return TOrvColor(true, static_cast<quint32>(Role));
    }
    static constexpr TOrvColor Rgb(int R, int G, int B)
    {
        return TOrvColor(false, (quint32(R & 0xFF) << 16) | (quint32(G & 0xFF) << 8) | quint32(B & 0xFF));
    }

    constexpr bool IsSystem() const { return FSystem; }
    constexpr TOrvSystemColor Role() const { return static_cast<TOrvSystemColor>(FValue); }
    constexpr int Red() const { return int((FValue >> 16) & 0xFF); }
    constexpr int Green() const { return int((FValue >> 8) & 0xFF); }
    constexpr int Blue() const { return int(FValue & 0xFF); }

    friend constexpr bool operator==(TOrvColor, TOrvColor) = default;

private:
    constexpr TOrvColor(bool System, quint32 Value) : FSystem(System), FValue(Value) {}

    bool FSystem = true;
    quint32 FValue = 0;  // the role, or 0xRRGGBB
};

inline constexpr TOrvColor clWindow = TOrvColor::System(TOrvSystemColor::clWindow);
inline constexpr TOrvColor clWindowText = TOrvColor::System(TOrvSystemColor::clWindowText);
inline constexpr TOrvColor clBtnFace = TOrvColor::System(TOrvSystemColor::clBtnFace);
inline constexpr TOrvColor clInactiveCaption = TOrvColor::System(TOrvSystemColor::clInactiveCaption);
inline constexpr TOrvColor clHotLight = TOrvColor::System(TOrvSystemColor::clHotLight);
inline constexpr TOrvColor clHighlightText = TOrvColor::System(TOrvSystemColor::clHighlightText);
inline constexpr TOrvColor clGreen = TOrvColor::Rgb(0, 128, 0);
inline constexpr TOrvColor clRed = TOrvColor::Rgb(255, 0, 0);
// The colour of a value the user changed.
inline constexpr TOrvColor clModifiedOrange = TOrvColor::Rgb(255, 102, 0);

// Bold, italic and underline; empty is the plain style.
struct TOrvFontStyles
{
    bool Bold = false;
    bool Italic = false;
    bool Underline = false;

    friend constexpr bool operator==(const TOrvFontStyles&, const TOrvFontStyles&) = default;
};

// What a style can give a control's font.
struct TOrvFont
{
    TOrvColor Color = clWindowText;
    TOrvFontStyles Style;

    friend constexpr bool operator==(const TOrvFont&, const TOrvFont&) = default;
};

enum class TAssignedValue
{
    avBackColor,
    avFontColor,
    avFontStyleBold,
    avFontStyleItalic,
    avFontStyleUnderline,
};

// One display style: only what was set on it is applied to a control; the
// rest of the control stays as it was.
class TOrvCtrlStyle
{
public:
    bool IsAssigned(TAssignedValue Value) const { return (FAssigned & Bit(Value)) != 0; }

    TOrvColor BackColor() const { return FBackColor; }
    void SetBackColor(TOrvColor Value);
    const TOrvFont& Font() const { return FFont; }
    void SetFontColor(TOrvColor Value);
    void SetFontStyleBold(bool Value);
    void SetFontStyleItalic(bool Value);
    void SetFontStyleUnderline(bool Value);

    // The style's back colour when it sets one, else Default.
    TOrvColor GetBackColor(TOrvColor Default) const;
    void UpdateBackColor(TOrvColor& Color) const;
    // Copies onto Font what the style sets: the colour, then each of bold,
    // italic and underline set or cleared.
    void UpdateFontStyle(TOrvFont& Font) const;

private:
    static quint8 Bit(TAssignedValue Value) { return quint8(1u << static_cast<int>(Value)); }
    void Assign(TAssignedValue Value) { FAssigned = quint8(FAssigned | Bit(Value)); }

    quint8 FAssigned = 0;
    TOrvFont FFont;
    TOrvColor FBackColor = clWindow;
};
