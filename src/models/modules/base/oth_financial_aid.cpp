#include "models/modules/base/oth_financial_aid.h"

#include "models/modules/base/custom_project.h"

TOrvOthFinancialAid::TOrvOthFinancialAid(TOrvPmeCustomProject* cProject)
    : TOrvPmeCustomFinancialAid(cProject)
{
}

double TOrvOthFinancialAid::GetCostsByType(int) const
{
    return FProject ? FProject->EEEmeasures().Costs() : 0.0;
}

int TOrvOthFinancialAid::GetTotalKwhSavings()
{
    FTotalKwhSavings = FProject ? FProject->EEEmeasures().KwhSavings() : 0;
    return FTotalKwhSavings;
}

int TOrvOthFinancialAid::GetReferenceConsumption()
{
    FReferenceConsumption = FProject ? FProject->EEEmeasures().ReferenceConsumption() : 0;
    return FReferenceConsumption;
}
