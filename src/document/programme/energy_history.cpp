/*
 * Turns the consumption entries of each energy into yearly averages. ComputeAverages first
 * normalises the entries' text, since the totals parse that text, then scales each list's quantity
 * to 365 days, converts it to kWh and stores it with a second figure in megajoules. AnnualQuantity
 * and AnnualPower scale the same way but keep the unit of the entries.
 */
#include "document/programme/energy_history.h"

#include "document/core/project_routines.h"
#include "framework/base/format_settings.h"
#include "framework/base/number_format.h"
#include "framework/base/sim_types.h"
#include "framework/base/var_convert.h"

namespace
{

constexpr int DefaultMaxOccurs = 99;
constexpr double DaysPerYear = 365;
constexpr double MegajoulesPerKWh = 3.6;
// Heavy fuel oil (no. 6) counted as fuel oil no. 2 of the same energy.
constexpr double Mazout6ToMazout2 = 0.9074986614394743768;

// Text that parses is rewritten in the user's number format without thousands separators; other
// text is reduced by KeepDigits. The element is written only when its text changes.
void CleanValue(TXMLElementVokelle* Element)
{
    const QString text = Element->Get_Value();
    double value = 0;
    const QString clean = TryParseNumberText(text, value) ? FloatToStr(value, gUserNoThousandsFormatSettings)
                                                          : KeepDigits(text);
    if (clean != text)
        Element->Set_Value(clean);
}

// Only a total of exactly 0 days is caught here, to avoid the division; 600 units over 300 days
// give 730.
double PerYear(double Total, int Days)
{
    return Days == 0 ? 0 : Total / Days * DaysPerYear;
}

// Days of 1 or more give the yearly quantity in kWh; anything else 0.
double AverageOf(TXMLHistoryDataContainer* List, double KWhPerUnit)
{
    const int days = List->TotalDays();
    // With a factor of 1, 1500 units over 30 days give 1500 / 30 * 365 = 18250.
    return days >= 1 ? List->TotalQuantity() / days * DaysPerYear * KWhPerUnit : 0;
}

}  // namespace

void TXMLHistory::CleanValues()
{
    CleanValue(Get_DayCount());
    CleanValue(Get_Quantity());
    CleanValue(Get_Power());
}

// A day count that cannot be read adds 0, while that entry's quantity still enters TotalQuantity.
int TXMLHistoryDataContainer::TotalDays()
{
    int days = 0;
    for (int i = 0; i < Count(); ++i)
        days += ParseIntegerText(Get_Item(i)->Get_DayCount()->Get_Value(), 0);
    return days;
}

double TXMLHistoryDataContainer::TotalQuantity()
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += ParseNumberText(Get_Item(i)->Get_Quantity()->Get_Value());
    return total;
}

double TXMLHistoryDataContainer::TotalPower()
{
    double total = 0;
    for (int i = 0; i < Count(); ++i)
        total += ParseNumberText(Get_Item(i)->Get_Power()->Get_Value());
    return total;
}

double TXMLHistoryDataContainer::AnnualQuantity()
{
    return PerYear(TotalQuantity(), TotalDays());
}

double TXMLHistoryDataContainer::AnnualPower()
{
    return PerYear(TotalPower(), TotalDays());
}

void TXMLHistoryDataContainer::CleanValues()
{
    for (int i = 0; i < Count(); ++i)
        Get_Item(i)->CleanValues();
}

// An empty or unreadable setting gives the default of 99.
int TXMLHistoryContainer::Get_MaxOccurs()
{
    const QString text = ChildText(u"MaxOccurs");
    return text.isEmpty() ? DefaultMaxOccurs : VarToIntDef(text, DefaultMaxOccurs);
}

void TXMLHistoryContainer::Set_MaxOccurs(int value)
{
    SetChildInteger(u"MaxOccurs", value);
}

void TXMLHistoryContainer::ComputeAverages()
{
    for (TXMLHistoryDataContainer* list : {Get_ElectricityHistory(), Get_PropaneHistory(), Get_GazHistory(),
                                           Get_Mazout2History(), Get_Mazout6History()})
        list->CleanValues();

    using E = TOrvEnergyType;
    const double mazoutKWh = EnergyUnitToKWh(E::etMazoutOil);
    Get_AverageAnnualElectricityConsumption()->Set_ValueDouble(AverageOf(Get_ElectricityHistory(), 1));
    Get_AverageAnnualGasConsumption()->Set_ValueDouble(
        AverageOf(Get_GazHistory(), EnergyUnitToKWh(E::etNaturalGas)));
    Get_AverageAnnualPropaneConsumption()->Set_ValueDouble(
        AverageOf(Get_PropaneHistory(), EnergyUnitToKWh(E::etPropane)));
    TXMLElementVokelle* mazout = Get_AverageAnnualMazoutConsumption();
    // Sets the value outright, so a repeated computation starts afresh before the heavy oil is
    // added.
    mazout->Set_ValueDouble(AverageOf(Get_Mazout2History(), mazoutKWh));
    TXMLHistoryDataContainer* heavy = Get_Mazout6History();
    const int heavyDays = heavy->TotalDays();
    // The two oils are averaged each over its own days and then summed, so differing periods do
    // not distort each other. 1000 units of heavy oil over 365 days add about 907.5 units of no. 2
    // oil, in kWh. Without heavy oil days there is nothing to divide by and the no. 2 figure
    // stands.
    if (heavyDays > 0)
        mazout->Set_ValueDouble(mazout->Get_ValueDouble() + heavy->TotalQuantity() * Mazout6ToMazout2 /
                                                                heavyDays * DaysPerYear * mazoutKWh);

    // Runs last because the fuel oil average is complete only after the heavy oil has been added;
    // 100 kWh is stored as 360 MJ.
    for (TXMLElementVokelle* average :
         {Get_AverageAnnualElectricityConsumption(), Get_AverageAnnualGasConsumption(),
          Get_AverageAnnualPropaneConsumption(), mazout})
        average->Set_PEBCValueDouble(average->Get_ValueDouble() * MegajoulesPerKWh);
}
