/*
 * Chooses between two cost sources: the base class while locked, otherwise a fresh sum over the
 * project's measures, or 0 without a project.
 */
#include "models/modules/compressed_air/cmp_financial_aid.h"

#include "models/modules/compressed_air/cmp_measure.h"
#include "models/modules/compressed_air/cmp_project.h"

TOrvcmpFinancialAid::TOrvcmpFinancialAid(TOrvCmpProject* cProject)
    : TOrvPmeCustomFinancialAid(cProject), FCmpProject(cProject)
{
}

double TOrvcmpFinancialAid::GetCostsByType(int i) const
{
    if (Locked())
        return TOrvPmeCustomFinancialAid::GetCostsByType(i);
    CheckIndex(i);
    return i == 0 && FCmpProject ? FCmpProject->Measures().Costs() : 0;
}
