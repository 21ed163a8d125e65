/*
 * Brings financial aid details to their default shape, totals the figures of their slices and
 * keeps the unit-support rates. Defaults are filled from the top down, details first and then the
 * slices in each, so an empty list ends up with two details of three slices. The rates live as
 * child texts and are converted at each access, with 0 as the fallback.
 */
#include "document/programme/financial_aid_details.h"

#include "framework/base/var_convert.h"

void TXMLFinancialAidSlices::EnsureDefaults()
{
    // Count is read again on each pass: one existing slice gets two more, and a list of four gets
    // none.
    while (Count() < DefaultCount)
        Add();
}

namespace
{

// One figure of every slice of the detail added up, an empty one as 0.
double SumOfSlices(TXMLFinancialAidDetail& Detail, TXMLElementVokelle* (TXMLFinancialAidSlice::*Figure)())
{
    double total = 0;
    TXMLFinancialAidSlices* slices = Detail.Get_FinancialAidSlices();
    // Figure is a pointer to a slice getter, which lets the aid and savings totals share this
    // loop.
    for (int i = 0; i < slices->Count(); ++i)
        total += (slices->Get_Item(i)->*Figure)()->Get_ValueDouble();
    return total;
}

}  // namespace

double TXMLFinancialAidDetail::Get_TotalFinancialAid()
{
    return SumOfSlices(*this, &TXMLFinancialAidSlice::Get_FinancialAid);
}

double TXMLFinancialAidDetail::Get_TotalSavings()
{
    return SumOfSlices(*this, &TXMLFinancialAidSlice::Get_Savings);
}

void TXMLFinancialAidDetails::EnsureDefaults()
{
    while (Count() < DefaultCount)
        Add();
    // Covers the details that were already there as well as those just added, so a third detail
    // also gets its slices.
    for (int i = 0; i < Count(); ++i)
        Get_Item(i)->EnsureSlices();
}

void TXMLFinancialAidDetails::CheckValues()
{
    EnsureDefaults();
}

double TXMLAppuiUnitaire::Get_AppuiUnitaire()
{
    return VarToFloatDef(ChildText(u"AppuiUnitaire"), 0);
}

void TXMLAppuiUnitaire::Set_AppuiUnitaire(double value)
{
    SetChildText(u"AppuiUnitaire", FloatToPointStr(value));
}

double TXMLAppuiUnitaire::Get_SuperficieMax()
{
    return VarToFloatDef(ChildText(u"SuperficieMax"), 0);
}

void TXMLAppuiUnitaire::Set_SuperficieMax(double value)
{
    SetChildText(u"SuperficieMax", FloatToPointStr(value));
}

int TXMLAppuiUnitaire::Get_NatureID()
{
    return VarToIntDef(ChildText(u"NatureID"), 0);
}

void TXMLAppuiUnitaire::Set_NatureID(int value)
{
    SetChildText(u"NatureID", FloatToPointStr(value));
}

void TXMLListeAppuiUnitaire::SetDefaults()
{
    // Emptying first keeps repeated calls at two items instead of adding two more each time.
    Clear();
    TXMLAppuiUnitaire* first = Add();
    first->Set_Type(QStringLiteral("A"));
    first->Set_AppuiUnitaire(0.05);
    TXMLAppuiUnitaire* second = Add();
    second->Set_Type(QStringLiteral("B"));
    second->Set_AppuiUnitaire(0.15);
}

TXMLAppuiUnitaire* TXMLListeAppuiUnitaire::FindByType(const QString& Type) const
{
    TXMLAppuiUnitaire* found = nullptr;
    // The loop runs on after a match, so with types "A", "B", "a" a search for "A" returns the
    // third item.
    for (int i = 0; i < Count(); ++i)
        if (Get_Item(i)->Get_Type().compare(Type, Qt::CaseInsensitive) == 0)
            found = Get_Item(i);
    return found;
}
