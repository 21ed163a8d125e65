/*
 * Refreshes a block; children get its option even without a view or look.
 */
#include "ui/controls/group_box_control.h"

void TOrvGroupBoxControl::UpdateVisual()
{
    const TOrvControlOption option = ResolveOwnOption();
    TOrvControlLook look;
    if (CaptionOptionLook(option, clInactiveCaption, look) && View())
        View()->ApplyLook(look);
    HandDown(option);
}
