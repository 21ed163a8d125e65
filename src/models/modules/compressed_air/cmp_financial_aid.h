#pragma once

#include "models/modules/base/financial_aid.h"

class TOrvCmpProject;

// The aid rule of a compressed-air project: the eligible costs are those of
// the selected measures (cost type 0); the common rules do the rest.
class TOrvcmpFinancialAid : public TOrvPmeCustomFinancialAid
{
public:
    explicit TOrvcmpFinancialAid(TOrvCmpProject* cProject);

    TOrvCmpProject* GetProject() const { return FCmpProject; }

    // Type 0: the selected measures' costs (the stored figure while the main
    // project is locked); type 1: nothing.
    double GetCostsByType(int i) const override;
    void InitVar() override { TOrvPmeCustomFinancialAid::InitVar(); }

private:
    TOrvCmpProject* FCmpProject = nullptr;
};
