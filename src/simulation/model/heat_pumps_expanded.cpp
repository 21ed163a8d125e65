/*
 * Writes selected heat pumps and the ground heat exchanger to the expand file as numbered values
 * under the list's tag, followed by the sections to add. ExecuteExpanded lists the values common
 * to both water-source kinds, and the WW and WA variants call it before adding their coefficients.
 * A selection must already have been made by ExecuteWW or ExecuteWA, since units, flow rates and
 * well type come from it.
 */
#include "framework/template/expand_file.h"
#include "simulation/model/expand_sections.h"
#include "simulation/model/heat_pumps.h"

namespace
{

QString Key(const QString& Tag, int Number)
{
    return Tag + QString::number(Number);
}

}  // namespace

void TOrvHeatPumps::ExecuteExpanded(IOrvExpandSections& Expand, const QString& EquName, int idx, int no)
{
    // The mode is tested first because NumberOf throws for a mode outside 0 and 1.
    if (no < 0 || no > 1 || idx < 0 || idx >= NumberOf(no))
        return;
    const TOrvHeatPump* unit = Selected(no, idx);
    if (!unit)
        return;
    TOrvCustomExpandFile& file = Expand.ExpandFile();
    const QString hp = Tag0();
    file.AddListVal(TagLogic() + QStringLiteral("mode"), static_cast<int>(unit->Mode()));
    file.AddListVal(Key(hp, 1), EquName);
    file.AddListVal(Key(hp, 2), SMode());
    file.AddListVal(Key(hp, 10), FLoadFlowRate, 8);
    file.AddListVal(Key(hp, 11), FSourceFlowRate, 8);
    file.AddListVal(Key(hp, 12), FAirVolFlowRate, 8);
    file.AddListVal(Key(hp, 13), unit->RatedCapacity(), 2);
    file.AddListVal(Key(hp, 14), unit->RatedPower(), 2);
    file.AddListVal(Key(hp, 15), unit->RatedSensCap(), 2);
    file.AddListVal(Key(hp, 16), COP(no), 4);
}

void TOrvHeatPumps::ExecuteExpandedWW(IOrvExpandSections& Expand, const QString& EquName, int idx, int no)
{
    if (no < 0 || no > 1 || idx < 0 || idx >= NumberOf(no))
        return;
    ExecuteExpanded(Expand, EquName, idx, no);
    const TOrvHeatPump& unit = *Selected(no, idx);
    TOrvCustomExpandFile& file = Expand.ExpandFile();
    const QString hp = Tag0();
    for (int k = 1; k <= 3; ++k) {
        file.AddListVal(Key(hp, 20 + k), unit.GetQLoadOrCapCoeff(k), 8);
        file.AddListVal(Key(hp, 30 + k), unit.GetPowerCoeff(k), 8);
    }
    // Coefficient 4 goes with the load flow and 5 with the source flow, each scaled by actual over
    // nominal flow. At half the nominal load flow, a coefficient of 0.4 is written as 0.2.
    file.AddListVal(Key(hp, 24), LoadFlowRateRatio() * unit.GetQLoadOrCapCoeff(4), 8);
    file.AddListVal(Key(hp, 34), LoadFlowRateRatio() * unit.GetPowerCoeff(4), 8);
    file.AddListVal(Key(hp, 25), SourceFlowRateRatio() * unit.GetQLoadOrCapCoeff(5), 8);
    file.AddListVal(Key(hp, 35), SourceFlowRateRatio() * unit.GetPowerCoeff(5), 8);
    Expand.AddStringsPP(hp + QStringLiteral(".EXP.0"), true);
}

void TOrvHeatPumps::ExecuteExpandedWA(IOrvExpandSections& Expand, const QString& EquName)
{
    const TOrvHeatPump* unit = NumberOf(0) > 0 ? Selected(0, 0) : nullptr;
    if (!unit)
        return;
    ExecuteExpanded(Expand, EquName, 0, 0);
    TOrvCustomExpandFile& file = Expand.ExpandFile();
    const QString hp = Tag0();
    // Must follow ExecuteExpanded, which lists numbers under these same keys.
    if (RequiredPower(0) == -1)
        for (int n : {11, 12, 13, 15})
            file.AddListVal(Key(hp, n), QStringLiteral("Autosize"));
    // Scales the whole power curve: a COP of 4 against a nominal 5 multiplies each power
    // coefficient by 0.8.
    const double cop = CopRatio();
    const double sensible = SensibleRatio();
    for (int k = 1; k <= 3; ++k) {
        file.AddListVal(Key(hp, 20 + k), unit->GetQLoadOrCapCoeff(k), 8);
        file.AddListVal(Key(hp, 30 + k), cop * unit->GetPowerCoeff(k), 8);
    }
    // Sensible coefficients 1 to 4 take only the sensible ratio; 5 is also scaled by the air flow
    // and 6 by the source flow.
    for (int k = 1; k <= 4; ++k)
        file.AddListVal(Key(hp, 40 + k), sensible * unit->GetSensCoeff(k), 8);
    file.AddListVal(Key(hp, 24), AirVolFlowRateRatio() * unit->GetQLoadOrCapCoeff(4), 8);
    file.AddListVal(Key(hp, 34), AirVolFlowRateRatio() * unit->GetPowerCoeff(4) * cop, 8);
    file.AddListVal(Key(hp, 45), AirVolFlowRateRatio() * unit->GetSensCoeff(5) * sensible, 8);
    file.AddListVal(Key(hp, 25), SourceFlowRateRatio() * unit->GetQLoadOrCapCoeff(5), 8);
    file.AddListVal(Key(hp, 35), SourceFlowRateRatio() * unit->GetPowerCoeff(5) * cop, 8);
    file.AddListVal(Key(hp, 46), SourceFlowRateRatio() * unit->GetSensCoeff(6) * sensible, 8);
    Expand.AddStringsPP(hp + QStringLiteral(".EXP.1"), true);
}

void TOrvHeatPumps::ExecuteExpandedGHX(IOrvExpandSections& Expand, const QString& GhxName, double cMaxFloRate)
{
    // -1 means no flow rate was given, and both values then come from the chosen well type. A
    // given 0.02 is written as 0.02 and 0.002.
    const bool given = cMaxFloRate != -1;
    const double design = given ? cMaxFloRate : GetWellMaxFlowRate(FWellTypeOf);
    const double second = given ? cMaxFloRate / 10 : GetWellMaxFlowRate(FWellTypeOf);
    TOrvCustomExpandFile& file = Expand.ExpandFile();
    const QString hp = Tag0();
    file.AddListVal(Key(hp, 3), GhxName);
    file.AddListVal(Key(hp, 5), design, 6);
    file.AddListVal(Key(hp, 6), second, 6);
    Expand.AddStringsPP(hp + QStringLiteral(".EXP.3.0"), true);
    // Well types count from 0 but their sections from 1, so type 3 adds the one ending in
    // ".EXP.3.4".
    Expand.AddStringsPP(hp + QStringLiteral(".EXP.3.") + QString::number(FWellTypeOf + 1), true);
}
