#pragma once

#include "models/modules/base/financial_aid.h"

// The rule of a module kind without a calculation: its costs, savings and
// reference consumption are the sums over all the project's records,
// enabled or not, locked or not.
class TOrvOthFinancialAid : public TOrvPmeCustomFinancialAid
{
public:
    explicit TOrvOthFinancialAid(TOrvPmeCustomProject* cProject);

    // Any index: the costs of all records.
    double GetCostsByType(int i) const override;
    int GetTotalKwhSavings() override;
    int GetReferenceConsumption() override;
};
