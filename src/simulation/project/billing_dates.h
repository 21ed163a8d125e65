#pragma once

#include "framework/model/orv_object.h"

class TOrvProject;

// The customer's billing dates of a project, per energy, which fix the
// calculations' run period. Only its owner is known so far: the dates and
// their periods come with the billing results.
class TOrvBillingDates : public TOrvObject
{
public:
    explicit TOrvBillingDates(TOrvProject* cProject) : Fproject(cProject) {}
    TOrvProject* Project() const { return Fproject; }

private:
    TOrvProject* Fproject;
};
