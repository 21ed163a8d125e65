#pragma once

#include "document/building/building_sections.h"
#include "document/core/xml_element_vokelle.h"
#include "document/core/xml_node.h"
#include "document/core/xml_node_collection.h"

#include <QString>

// The financial aid of a study split into details, each in slices by
// percentage bands, and the root's unit-support rates per support type.

class TXMLFinancialAidSlice : public TXMLNode
{
public:
#define TXMLFINANCIALAIDSLICE_CHILDREN(X)                                                                    \
    X(Value, LowPct, TXMLElementVokelle)                                                                     \
    X(Value, HighPct, TXMLElementVokelle)                                                                    \
    X(Value, Savings, TXMLElementVokelle)                                                                    \
    X(Value, Rate, TXMLElementVokelle)                                                                       \
    X(Value, FinancialAid, TXMLElementVokelle)
    ORV_XML_CHILDREN(TXMLFinancialAidSlice, TXMLFINANCIALAIDSLICE_CHILDREN)
};

class TXMLFinancialAidSlices : public TXMLNodeCollection<TXMLFinancialAidSlice, u"FinancialAidSlice">
{
public:
    static constexpr int DefaultCount = 3;
    // Appends empty slices up to three; existing ones stay as they are.
    void EnsureDefaults();
};

class TXMLFinancialAidDetail : public TXMLNode
{
public:
#define TXMLFINANCIALAIDDETAIL_CHILDREN(X) X(List, FinancialAidSlices, TXMLFinancialAidSlices)
    ORV_XML_CHILDREN(TXMLFinancialAidDetail, TXMLFINANCIALAIDDETAIL_CHILDREN)

    // The slices' aid and savings added up, an empty one as 0.
    double Get_TotalFinancialAid();
    double Get_TotalSavings();
    // At least three slices: the detail's own value check.
    void EnsureSlices()
    {
        Get_FinancialAidSlices()->EnsureDefaults();
    }
};

// A study's "FinancialAidDetails".
class TXMLFinancialAidDetails : public TXMLNodeCollection<TXMLFinancialAidDetail, u"FinancialAidDetail",
                                                          TXMLOutOfRange::Raise, IXMLFinancialAidDetails>
{
public:
    static constexpr int DefaultCount = 2;
    // Appends empty details up to two, then brings every detail to its
    // default slices.
    void EnsureDefaults();
    // The study's check of its details: details are added up to two, then
    // each runs its own check (its default slices).
    void CheckValues() override;
};

// The unit-support rate of one support type.
class TXMLAppuiUnitaire : public TXMLNode
{
public:
#define TXMLAPPUIUNITAIRE_CHILDREN(X) X(Text, Type, void)
    ORV_XML_CHILDREN(TXMLAppuiUnitaire, TXMLAPPUIUNITAIRE_CHILDREN)

    double Get_AppuiUnitaire();
    void Set_AppuiUnitaire(double value);
    double Get_SuperficieMax();
    void Set_SuperficieMax(double value);
    // Written as the number's text, read as a whole number (0 when empty).
    int Get_NatureID();
    void Set_NatureID(int value);
};

// The root's "AppuisUnitaire".
class TXMLListeAppuiUnitaire : public TXMLNodeCollection<TXMLAppuiUnitaire, u"AppuiUnitaire",
                                                         TXMLOutOfRange::Raise, IXMLListeAppuiUnitaire>
{
public:
    // Exactly the two standard types: "A" at 0.05 and "B" at 0.15.
    void SetDefaults();
    // The last item whose type is the text, letter case ignored; none when
    // none is.
    TXMLAppuiUnitaire* FindByType(const QString& Type) const;
};

using IXMLFinancialAidSlice = TXMLFinancialAidSlice;
using IXMLFinancialAidSlices = TXMLFinancialAidSlices;
using IXMLFinancialAidDetail = TXMLFinancialAidDetail;
using IXMLAppuiUnitaire = TXMLAppuiUnitaire;
