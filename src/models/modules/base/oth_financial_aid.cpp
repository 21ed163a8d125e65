#include "models/modules/base/oth_financial_aid.h"

#include "models/modules/base/custom_project.h"

TOrvOthFinancialAid::TOrvOthFinancialAid(TOrvPmeCustomProject* cProject)
    : TOrvPmeCustomFinancialAid(cProject)
{
}

double TOrvOthFinancialAid::GetCostsByType(int i) const
{
    // The records' costs are of type 0 only: counted under both types they
    // made the project's own support twice what the total pays.
    return FProject && i == 0 ? FProject->EEEmeasures().Costs() : 0.0;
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
