#pragma once

#include "ui/controls/form_control.h"

// A framed block of controls. It shows its option (its background colour
// never changes) and, after every refresh, hands the option it shows to
// its direct children as their ancestors' option; a nested block passes it
// on in its own refresh.
class TOrvGroupBoxControl : public TOrvFormControl
{
public:
    using TOrvFormControl::TOrvFormControl;

    void UpdateVisual() override;

protected:
    // Gives Option to the direct children that carry options.
    virtual void HandDown(TOrvControlOption /*Option*/) {}
};
