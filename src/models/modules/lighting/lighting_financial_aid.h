#pragma once

#include "models/modules/base/financial_aid.h"

class TOrvEclProject;

// The aid rule of a lighting project: its own rates and minimums from the
// lighting library (the maximum stays the main library's), the zones' costs
// by type and the bonus for long working hours.
class TOrveclFinancialAid : public TOrvPmeCustomFinancialAid
{
public:
    explicit TOrveclFinancialAid(TOrvEclProject* cProject);

    TOrvEclProject* GetProject() const { return FEclProject; }

    // The common step, then the zones' bonus and costs by type.
    void Execute() override;
    void InitVar() override;
    // The lighting bonus text while there is a bonus.
    QString GetBonusString() override;

private:
    TOrvEclProject* FEclProject = nullptr;
};
