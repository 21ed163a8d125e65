/*
 * Lets the check pass when nothing needs the rejection or it is enabled; a null pointer counts as
 * not running and is reported.
 */
#include "simulation/model/heat_rejection_checks.h"

#include "simulation/model/custom_building.h"
#include "simulation/model/heat_rejection.h"

bool CheckRejectionRuns(bool Needed, const TOrvCustomHeatRejection* Rejection, int Code,
                        TOrvCustomBuilding& Building)
{
    if (!Needed || (Rejection && Rejection->GetEnabled()))
        return true;
    Building.Errors().AddError(Code, {}, QString());
    return false;
}
