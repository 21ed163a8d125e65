/*
 * Reduces the options that bear on a control to a single one, and describes that option's standard
 * look as data. ResolveControlOption weighs the control's own set, its ancestors' option and its
 * rule's value; GetControlOptionLook then maps an option to colours and flags. Neither keeps any
 * state, so the same input gives the same answer.
 */
#include "ui/controls/control_options.h"

TOrvControlOption ResolveControlOption(TOrvControlOptions Options, TOrvControlOption ByAncestors,
                                       TOrvControlOption RuleValue, TOrvControlOptions Excluded)
{
    using enum TOrvControlOption;
    // The array order is the priority. With coFreezed in Options and coHidden from the ancestors
    // the result is coHidden; with coHidden excluded it is coFreezed.
    static constexpr TOrvControlOption candidates[] = {coDeleted,    coHidden,   coNotUsed,    coFreezed,
                                                       coPrescribed, coComputed, coToBeCompute};
    for (TOrvControlOption candidate : candidates) {
        if (Excluded.Contains(candidate))
            continue;
        if (Options.Contains(candidate) || ByAncestors == candidate || RuleValue == candidate)
            return candidate;
    }
    return coNormal;
}

bool ChangeControlOption(TOrvControlOptions& Options, TOrvControlOption Option, bool Include)
{
    const TOrvControlOptions before = Options;
    if (Include)
        Options.Include(Option);
    else
        Options.Exclude(Option);
    return Options != before;
}

bool GetControlOptionLook(TOrvControlOption Option, TOrvControlLook& Look)
{
    using enum TOrvControlOption;
    struct Row
    {
        bool Visible;
        bool Enabled;
        bool ReadOnly;
        TOrvColor Font;
        TOrvColor Back;
    };
    // Left uninitialised on purpose of the switch: each case fills it, and the default returns
    // before it is read or Look is touched.
    Row row;
    switch (Option) {
    case coInexistant:
    case coHidden:
        row = {false, true, true, clWindowText, clWindow};
        break;
    case coNormal:
        row = {true, true, false, clWindowText, clWindow};
        break;
    case coFreezed:
        row = {true, true, true, clInactiveCaption, clWindow};
        break;
    case coNotUsed:
        row = {true, false, true, clWindowText, clBtnFace};
        break;
    case coPrescribed:
    case coComputed:
        row = {true, true, true, clHotLight, clWindow};
        break;
    default:
        return false;
    }
    Look.Visible = row.Visible;
    Look.Enabled = row.Enabled;
    Look.ReadOnly = row.ReadOnly;
    // Border3D is not written, so it keeps what the caller had there.
    Look.Font = TOrvFont{row.Font, {}};
    Look.BackColor = row.Back;
    return true;
}
