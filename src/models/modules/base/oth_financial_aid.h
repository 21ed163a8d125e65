#pragma once

#include "models/modules/base/financial_aid.h"

// The rule of a module kind without a calculation: its costs, savings and
// reference consumption are the sums over all the project's records,
// enabled or not, locked or not.
class TOrvOthFinancialAid : public TOrvPmeCustomFinancialAid
{
public:
    explicit TOrvOthFinancialAid(TOrvPmeCustomProject* cProject);

    // Type 0: the costs of all records; any other type: none, so that the
    // project's support counts its costs once, as the others' and the total
    // rules do.
    double GetCostsByType(int i) const override;
    int GetTotalKwhSavings() override;
    int GetReferenceConsumption() override;
};
