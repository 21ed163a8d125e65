/*
 * Pins how a control's own options, its ancestors' option and its rule's option resolve to the one
 * shown, how one member of a set is switched, and which look an option gives. The resolution and
 * look tests walk tables, and the trace names the failing row by its bits or its option value.
 */
#include "ui/controls/control_options.h"

#include <gtest/gtest.h>

namespace
{

using enum TOrvControlOption;

TEST(ControlOptionsTest, TheShownOptionByItsFixedPriority)
{
    struct Case
    {
        TOrvControlOptions Options;
        TOrvControlOption ByAncestors;
        TOrvControlOption Rule;
        TOrvControlOptions Excluded;
        TOrvControlOption Shown;
    };
    // Not used outranks frozen when both are set, and a hidden ancestor outranks the control's own
    // coPrescribed. Excluding coFreezed lets the next candidate through: the rule's coToBeCompute,
    // or coNormal when nothing is left. The last row shows that coError and coInexistant are
    // passed over, so the control looks normal.
    const Case cases[] = {
        {{coFreezed, coNotUsed}, coUndefined, coUndefined, {}, coNotUsed},
        {{coPrescribed}, coHidden, coUndefined, {}, coHidden},
        {{coInexistant}, coUndefined, coUndefined, {}, coNormal},
        {{}, coUndefined, coUndefined, {}, coNormal},
        {{coPrescribed}, coUndefined, coDeleted, {}, coDeleted},
        {{coComputed}, coToBeCompute, coUndefined, {}, coComputed},
        {{coFreezed}, coUndefined, coToBeCompute, {coFreezed}, coToBeCompute},
        {{coFreezed}, coUndefined, coUndefined, {coFreezed}, coNormal},
        {{coError}, coError, coInexistant, {}, coNormal},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.Options.Bits());
        EXPECT_EQ(ResolveControlOption(c.Options, c.ByAncestors, c.Rule, c.Excluded), c.Shown);
    }
}

TEST(ControlOptionsTest, ASetOfSixteenBitsChangesOneMemberAtATime)
{
    TOrvControlOptions options;
    // The answer tells whether the set changed, so setting the same member twice gives true and
    // then false.
    EXPECT_TRUE(ChangeControlOption(options, coError, true));
    EXPECT_FALSE(ChangeControlOption(options, coError, true));
    // coError sits at bit 10, so the set alone reads 1024.
    EXPECT_EQ(options.Bits(), 1u << 10);
    EXPECT_TRUE(ChangeControlOption(options, coError, false));
    EXPECT_FALSE(ChangeControlOption(options, coHidden, false));
    EXPECT_TRUE(options.IsEmpty());
    EXPECT_EQ(IfThenOption(true, coHidden, coNormal), coHidden);
    EXPECT_EQ(IfThenOption(false, coHidden, coNormal), coNormal);
}

TEST(ControlOptionsTest, ThePlainLookOfEachOption)
{
    struct Case
    {
        TOrvControlOption Option;
        bool Visible, Enabled, ReadOnly;
        TOrvColor Font, Back;
    };
    const Case cases[] = {
        {coInexistant, false, true, true, clWindowText, clWindow},
        {coHidden, false, true, true, clWindowText, clWindow},
        {coNormal, true, true, false, clWindowText, clWindow},
        {coFreezed, true, true, true, clInactiveCaption, clWindow},
        {coNotUsed, true, false, true, clWindowText, clBtnFace},
        {coPrescribed, true, true, true, clHotLight, clWindow},
        {coComputed, true, true, true, clHotLight, clWindow},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.Option));
        TOrvControlLook look;
        ASSERT_TRUE(GetControlOptionLook(c.Option, look));
        EXPECT_EQ(look,
                  (TOrvControlLook{c.Visible, c.Enabled, c.ReadOnly, c.Back, TOrvFont{c.Font, {}}, {}}));
    }
    // These options have no look of their own. The call answers false and must leave the caller's
    // look as it was, which lets a control keep its present appearance.
    for (TOrvControlOption none : {coUndefined, coDeleted, coToBeCompute, coError}) {
        TOrvControlLook look;
        look.Visible = false;
        const TOrvControlLook before = look;
        EXPECT_FALSE(GetControlOptionLook(none, look));
        EXPECT_EQ(look, before);
    }
}

}  // namespace
