#pragma once

#include "document/core/control_style.h"

#include <QtGlobal>

#include <initializer_list>
#include <optional>

// How a control's value maps onto the two buildings of the document: the
// same in both, followed by the proposed building until it is changed
// there, or the displayed building's own.
enum class TOrvLinkType
{
    ltTotal,
    ltPseudoTotal,
    ltNone,
};

// What a control shows; the ordinals are stored.
enum class TOrvControlOption
{
    coUndefined,
    coInexistant,
    coNormal,
    coDeleted,
    coHidden,
    coFreezed,
    coNotUsed,
    coPrescribed,
    coToBeCompute,
    coComputed,
    coError,
};

// A set of control options held in 16 bits, bit n for option n.
class TOrvControlOptions
{
public:
    constexpr TOrvControlOptions() = default;
    constexpr TOrvControlOptions(std::initializer_list<TOrvControlOption> Items)
    {
        for (TOrvControlOption item : Items)
            Include(item);
    }
    static constexpr TOrvControlOptions FromBits(quint16 Bits)
    {
        TOrvControlOptions set;
        set.FBits = Bits;
        return set;
    }

    constexpr bool Contains(TOrvControlOption Item) const { return (FBits & Bit(Item)) != 0; }
    constexpr void Include(TOrvControlOption Item) { FBits = quint16(FBits | Bit(Item)); }
    constexpr void Exclude(TOrvControlOption Item) { FBits = quint16(FBits & ~Bit(Item)); }
    constexpr bool IsEmpty() const { return FBits == 0; }
    constexpr quint16 Bits() const { return FBits; }

    friend constexpr bool operator==(TOrvControlOptions, TOrvControlOptions) = default;

private:
    static constexpr quint16 Bit(TOrvControlOption Item) { return quint16(1u << static_cast<int>(Item)); }

    quint16 FBits = 0;
};

// The picture a measure image shows for its measures.
enum class TOrvMeasureState
{
    msNotUsed,
    msWontGenerated,
    msWillBeGenerated,
    msGenerated,
    msNonApplicable,
};

// How the conditions of a list or an expression combine.
enum class TOrvConditionListMode
{
    clmUndefined,
    clmOr,
    clmAnd,
};

// The one option a control shows: the first of deleted, hidden, not used,
// frozen, prescribed, computed and to-be-computed that is not Excluded and
// that is in Options or equals ByAncestors or RuleValue; else normal.
// Inexistant, error and undefined are never the result.
TOrvControlOption ResolveControlOption(TOrvControlOptions Options, TOrvControlOption ByAncestors,
                                       TOrvControlOption RuleValue, TOrvControlOptions Excluded = {});

// Adds (Include) or removes Option; true when the set changed.
bool ChangeControlOption(TOrvControlOptions& Options, TOrvControlOption Option, bool Include);

constexpr TOrvControlOption IfThenOption(bool Condition, TOrvControlOption WhenTrue,
                                         TOrvControlOption WhenFalse)
{
    return Condition ? WhenTrue : WhenFalse;
}

// What a control looks like, as data for the widget that shows it. A part
// left empty stays as the widget has it.
struct TOrvControlLook
{
    bool Visible = true;
    std::optional<bool> Enabled;
    std::optional<bool> ReadOnly;
    std::optional<TOrvColor> BackColor;
    std::optional<TOrvFont> Font;
    std::optional<bool> Border3D;

    friend bool operator==(const TOrvControlLook&, const TOrvControlLook&) = default;
};

// The plain look of an option, every part given (the font plain); false
// and Look untouched for an option that has none (undefined, deleted, to
// be computed, error).
bool GetControlOptionLook(TOrvControlOption Option, TOrvControlLook& Look);
