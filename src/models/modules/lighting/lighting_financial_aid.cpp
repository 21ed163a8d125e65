/*
 * Supplies the common aid calculation with lighting figures: InitVar loads the library's rates and
 * minimums unless the document is locked, and Execute passes on the zones' bonus and costs once
 * the base step has run.
 */
#include "models/modules/lighting/lighting_financial_aid.h"

#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_project.h"

TOrveclFinancialAid::TOrveclFinancialAid(TOrvEclProject* cProject)
    : TOrvPmeCustomFinancialAid(cProject), FEclProject(cProject)
{
}

void TOrveclFinancialAid::Execute()
{
    // Without a project the base step still runs, and the bonus and costs stay as it leaves them.
    TOrvPmeCustomFinancialAid::Execute();
    if (!FEclProject)
        return;
    const TOrvEclZones& zones = FEclProject->Zones();
    SetBonusDollars(zones.BonusDollars());
    SetCostsByType(0, zones.GetCostsByType(0));
    SetCostsByType(1, zones.GetCostsByType(1));
}

void TOrveclFinancialAid::InitVar()
{
    TOrvPmeCustomFinancialAid::InitVar();
    // A locked document keeps the rates it was stored with.
    if (Locked())
        return;
    const TOrveclLibraryValues& values = EclLibrary().Values();
    SetKwhMinimum(values.KwhMinimum);
    SetCostsRatio(0, values.CostsRatio[0]);
    SetCostsRatio(1, values.CostsRatio[1]);
    SetAidMinimum(values.AidMinimum);
    SetAidperKwh(values.AidperKwh);
}

QString TOrveclFinancialAid::GetBonusString()
{
    return HaveBonus() ? EclLibString(12) : QString();
}
