#pragma once

#include "framework/model/var_list.h"
#include "models/modules/base/custom_project.h"

// A module kind without a calculation of its own (pumping, ventilation, the
// calculation tool, general measures): its records are entered from outside
// and its support follows from their savings and costs.
class TOrvPmeOtherProject : public TOrvPmeCustomProject
{
public:
    TOrvPmeOtherProject() = default;

    // Name=value lines written with the project's text, section "EXTERN".
    TOrvvarList& SLvar() { return FSLvar; }

    // The base text, then the non-blank lines of SLvar as keys of "EXTERN".
    TStringList GetValues() override;

private:
    TOrvvarList FSLvar;
};
