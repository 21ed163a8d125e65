/*
 * Totals and resets consumption figures, and reads and writes the fields of simulation runs as
 * named children of their nodes. A run is looked up by its calculation type and added on the spot
 * when none matches, so a lookup can change the document.
 */
#include "document/core/programme_blocks.h"

#include "framework/base/var_convert.h"

int TXMLProgOrvInfoEnergiesConsumption::TotalConsumption()
{
    // The range is checked at each addition: 2000000000 + 200000000 passes 2147483647 and raises.
    int total = 0;
    for (int part : {Get_Electricity(), Get_NaturalGas(), Get_MazoutOil(), Get_Propane()})
        if (__builtin_add_overflow(total, part, &total))
            throw EIntOverflow();
    return total;
}

void TXMLProgOrvInfoEnergiesConsumption::Clear()
{
    Set_Electricity(0);
    Set_NaturalGas(0);
    Set_Propane(0);
    Set_MazoutOil(0);
}

void TXMLProgOrvInfo::Clear()
{
    Get_BuildingBefore()->Clear();
    Get_BuildingAfter()->Clear();
    // Since a missing code reads as success, a cleared block has to hold -1 or it would pass for a
    // successful run.
    Set_SimReturnCode(-1);
}

void TXMLDovraSimulation::SetCalcType(int value)
{
    SetChildText(u"CalcType", FloatToPointStr(value));
}

void TXMLDovraSimulation::SetStatus(int value)
{
    SetChildText(u"Status", FloatToPointStr(value));
}

TDateTime TXMLDovraSimulation::GetLastRun()
{
    return VarToFloatDef(ChildText(u"LastRun"), 0);
}

void TXMLDovraSimulation::SetLastRun(TDateTime value)
{
    SetChildText(u"LastRun", FloatToPointStr(value));
}

TXMLDovraSimulation* TXMLDovraSimulations::GetItemByCalcType(int SearchedCalcType, bool bCreate)
{
    Q_UNUSED(bCreate);
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->GetCalcType() == SearchedCalcType)
            return Get_Item(i);
    TXMLDovraSimulation* run = Add();
    run->SetCalcType(SearchedCalcType);
    run->SetActive(false);
    run->SetStatus(0);
    return run;
}
