#pragma once

#include "framework/base/orv_exception.h"

#include <QString>
#include <QStringList>

#include <memory>
#include <optional>
#include <vector>

// The lighting reference database: lamp types, lamp categories, luminaires,
// retrofit scenarios, optimization measures and programme measure codes on
// which the lighting model rests. It travels as an XML text in the lighting
// part of the module library, is read once into these read-only records and
// is never written back.
//
// Each record value is a child element of its record, read by its kind:
//   integer         missing, empty or not a whole number: -1
//   strict integer  missing, empty or not a whole number: reading it raises EConvertError
//   number          missing or empty: -1.0; read with "." and no thousands
//                   separator whatever the user's settings; not a number: 0.0
//   flag            true exactly when the text, upper-cased, is "TRUE"
//   text            the element's text; missing: empty
// Getters are named after the elements, misspellings included, and come in
// the elements' order.

class TXMLXelEclairageType;
class TXMLLampType;
class TXMLLampCategorieType;
class TXMLLuminaireType;

namespace detail
{
class TLightingDatabaseReader;

// A strict integer as read: its value, or the text that is not one.
class TStrictInteger
{
public:
    TStrictInteger() = default;
    TStrictInteger(std::optional<int> Value, QString Text, const char* Element, const char* Record)
        : FValue(Value), FText(std::move(Text)), FElement(Element), FRecord(Record)
    {
    }
    // Raises EConvertError when the text was missing, empty or not whole.
    int Get() const;
    bool IsReadable() const { return FValue.has_value(); }

private:
    std::optional<int> FValue;
    QString FText;
    const char* FElement = "";
    const char* FRecord = "";
};
}  // namespace detail

// "LampType".
class TXMLLampType
{
public:
    int Get_ID() const { return FID; }
    const QString& Get_Name() const { return FName; }
    const QString& Get_Abrev() const { return FAbrev; }
    const QString& Get_Name2() const { return FName2; }
    // The lamp type's factor by which high installations divide their utilisation factor.
    double Get_DHIfactor() const { return FDHIfactor; }
    bool Get_HaveDHI() const { return FHaveDHI; }
    const QString& Get_Model() const { return FModel; }

private:
    friend class detail::TLightingDatabaseReader;
    int FID = -1;
    QString FName;
    QString FAbrev;
    QString FName2;
    double FDHIfactor = -1;
    bool FHaveDHI = false;
    QString FModel;
};

// "LampCategory".
class TXMLLampCategorieType
{
public:
    int Get_ID() const { return FID; }
    const QString& Get_Name() const { return FName; }
    const QString& Get_Abrev() const { return FAbrev; }

private:
    friend class detail::TLightingDatabaseReader;
    int FID = -1;
    QString FName;
    QString FAbrev;
};

// "Luminaire", a luminaire of the catalogue.
class TXMLLuminaireType
{
public:
    int Get_ID() const { return FID; }
    int Get_lampTypeID() const { return FlampTypeID; }
    int Get_lampCategeoryID() const { return FlampCategeoryID; }
    double Get_Wattage() const { return FWattage; }
    double Get_Lumens() const { return FLumens; }
    const QString& Get_Model() const { return FModel; }
    double Get_CostLumiLO() const { return FCostLumiLO; }
    double Get_CostLumiHI() const { return FCostLumiHI; }
    double Get_CostLamp() const { return FCostLamp; }
    double Get_CostInstallLO() const { return FCostInstallLO; }
    double Get_CostInstallHI() const { return FCostInstallHI; }
    double Get_EcoFactorNC() const { return FEcoFactorNC; }

    // The lamp type and the category the luminaire names; none when the
    // database has no such identifier.
    const TXMLLampType* Get_LampType() const;
    const TXMLLampCategorieType* Get_LampCategorie() const;

private:
    friend class detail::TLightingDatabaseReader;
    const TXMLXelEclairageType* FRoot = nullptr;
    int FID = -1;
    int FlampTypeID = -1;
    int FlampCategeoryID = -1;
    double FWattage = -1;
    double FLumens = -1;
    QString FModel;
    double FCostLumiLO = -1;
    double FCostLumiHI = -1;
    double FCostLamp = -1;
    double FCostInstallLO = -1;
    double FCostInstallHI = -1;
    double FEcoFactorNC = -1;
};

// "Scenario", one retrofit from an existing luminaire to a new one.
class TXMLScenarioType
{
public:
    int Get_ID() const { return FID; }
    int Get_lumiBeforeID() const { return FlumiBeforeID; }
    int Get_lumiAfterID() const { return FlumiAfterID; }
    int Get_ActionNo() const { return FActionNo; }
    bool Get_GoRegu() const { return FGoRegu; }
    bool Get_Go1f1() const { return FGo1f1; }
    bool Get_GoRea() const { return FGoRea; }
    bool Get_okIntZone() const { return FokIntZone; }
    bool Get_okExtZone() const { return FokExtZone; }
    bool Get_okExitSign() const { return FokExitSign; }
    bool Get_okNewC() const { return FokNewC; }
    double Get_EcoFactLO() const { return FEcoFactLO; }
    double Get_ECOFactorHI() const { return FECOFactorHI; }
    double Get_EcoFactor1f1() const { return FEcoFactor1f1; }
    double Get_FajstP() const { return FFajstP; }
    double Get_NbLaLuBefore() const { return FNbLaLuBefore; }
    double Get_NbLaLuAfter() const { return FNbLaLuAfter; }
    double Get_AjustLmLO() const { return FAjustLmLO; }
    double Get_AjustLmHI() const { return FAjustLmHI; }
    double Get_LmMin() const { return FLmMin; }
    double Get_LmMax() const { return FLmMax; }
    double Get_BonusRea() const { return FBonusRea; }
    double Get_Bonus1f1() const { return FBonus1f1; }
    double Get_BonusHours() const { return FBonusHours; }
    double Get_RefIndex() const { return FRefIndex; }
    bool Get_NoCheckLm() const { return FNoCheckLm; }
    bool Get_MesAR() const { return FMesAR; }
    bool Get_MesDP() const { return FMesDP; }
    bool Get_MesCC() const { return FMesCC; }
    bool Get_Mes2N() const { return FMes2N; }
    bool Get_MesFB() const { return FMesFB; }
    bool Get_MesDH() const { return FMesDH; }

    // The existing and the new luminaire; none when the database has no
    // luminaire with that identifier.
    const TXMLLuminaireType* Get_LumiBefore() const;
    const TXMLLuminaireType* Get_LumiAfter() const;

private:
    friend class detail::TLightingDatabaseReader;
    const TXMLXelEclairageType* FRoot = nullptr;
    int FID = -1;
    int FlumiBeforeID = -1;
    int FlumiAfterID = -1;
    int FActionNo = -1;
    bool FGoRegu = false;
    bool FGo1f1 = false;
    bool FGoRea = false;
    bool FokIntZone = false;
    bool FokExtZone = false;
    bool FokExitSign = false;
    bool FokNewC = false;
    double FEcoFactLO = -1;
    double FECOFactorHI = -1;
    double FEcoFactor1f1 = -1;
    double FFajstP = -1;
    double FNbLaLuBefore = -1;
    double FNbLaLuAfter = -1;
    double FAjustLmLO = -1;
    double FAjustLmHI = -1;
    double FLmMin = -1;
    double FLmMax = -1;
    double FBonusRea = -1;
    double FBonus1f1 = -1;
    double FBonusHours = -1;
    double FRefIndex = -1;
    bool FNoCheckLm = false;
    bool FMesAR = false;
    bool FMesDP = false;
    bool FMesCC = false;
    bool FMes2N = false;
    bool FMesFB = false;
    bool FMesDH = false;
};

// "OptMeasure", an optimization measure.
class TXMLOptMeasureType
{
public:
    int Get_ID() const { return FID.Get(); }  // strict
    const QString& Get_Tag() const { return FTag; }
    const QString& Get_Name() const { return FName; }
    const QString& Get_abrv() const { return Fabrv; }
    const QString& Get_Name2() const { return FName2; }
    bool Get_GoNC() const { return FGoNC; }
    bool Get_GoEXT() const { return FGoEXT; }
    double Get_Costs() const { return FCosts; }
    double Get_EcoF() const { return FEcoF; }

private:
    friend class detail::TLightingDatabaseReader;
    detail::TStrictInteger FID;
    QString FTag;
    QString FName;
    QString Fabrv;
    QString FName2;
    bool FGoNC = false;
    bool FGoEXT = false;
    double FCosts = -1;
    double FEcoF = -1;
};

// "CodeHalvek", a programme measure code.
class TXMLCodeHalvekType
{
public:
    int Get_ID() const { return FID.Get(); }  // strict
    const QString& Get_Code() const { return FCode; }
    int Get_BeforeID() const { return FBeforeID.Get(); }  // strict
    int Get_AfterID() const { return FAfterID.Get(); }    // strict
    const QString& Get_Text() const { return FText; }

private:
    friend class detail::TLightingDatabaseReader;
    detail::TStrictInteger FID;
    QString FCode;
    detail::TStrictInteger FBeforeID;
    detail::TStrictInteger FAfterID;
    QString FText;
};

// The items of one collection, in document order.
template <class TItem> class TXMLLightingCollection
{
public:
    int Count() const { return static_cast<int>(FItems.size()); }
    // Raises EOrvException for an index outside 0 .. Count() - 1.
    const TItem* Get_Item(int Index) const;
    auto begin() const { return FItems.cbegin(); }
    auto end() const { return FItems.cend(); }

private:
    friend class detail::TLightingDatabaseReader;
    std::vector<TItem> FItems;
};

// The lookups return the first item in document order that matches, or none.
class TXMLLampTypesType : public TXMLLightingCollection<TXMLLampType>
{
public:
    const TXMLLampType* Get_LampTypeByID(int ID) const;
};

class TXMLLampCategoriesType : public TXMLLightingCollection<TXMLLampCategorieType>
{
public:
    const TXMLLampCategorieType* Get_LampCategorieByID(int ID) const;
};

class TXMLLuminairesType : public TXMLLightingCollection<TXMLLuminaireType>
{
public:
    const TXMLLuminaireType* Get_LuminaireByID(int ID) const;
};

class TXMLScenariosType : public TXMLLightingCollection<TXMLScenarioType>
{
public:
    const TXMLScenarioType* Get_ScenarioByID(int ID) const;
};

class TXMLOptMeasuresType : public TXMLLightingCollection<TXMLOptMeasureType>
{
public:
    // Compares the tags exactly (letter case counts).
    const TXMLOptMeasureType* Get_OptMeasureByTag(const QString& Tag) const;
};

class TXMLCodesHalvekType : public TXMLLightingCollection<TXMLCodeHalvekType>
{
public:
    // The first code whose "BeforeID" and "AfterID" are those given. The walk
    // reads the keys of each code it passes, so a code before the match whose
    // keys are not whole numbers raises EConvertError.
    const TXMLCodeHalvekType* Get_CodeByID(int BeforeID, int AfterID) const;
};

// The document: its six collections in their order. A collection the text
// does not hold is empty.
class TXMLXelEclairageType
{
public:
    TXMLXelEclairageType() = default;
    // Records refer to their root: it stays where it was made.
    TXMLXelEclairageType(const TXMLXelEclairageType&) = delete;
    TXMLXelEclairageType& operator=(const TXMLXelEclairageType&) = delete;

    const TXMLLampTypesType& Get_LampTypes() const { return FLampTypes; }
    const TXMLLampCategoriesType& Get_LampCategories() const { return FLampCategories; }
    const TXMLLuminairesType& Get_Luminaires() const { return FLuminaires; }
    const TXMLScenariosType& Get_Scenarios() const { return FScenarios; }
    const TXMLOptMeasuresType& Get_OptMeasures() const { return FOptMeasures; }
    const TXMLCodesHalvekType& Get_CodesHalvek() const { return FCodesHalvek; }
    // The name of the document element ("Xel-Eclairage" in a sound database).
    const QString& DocumentElementName() const { return FDocumentElementName; }

private:
    friend class detail::TLightingDatabaseReader;
    QString FDocumentElementName;
    TXMLLampTypesType FLampTypes;
    TXMLLampCategoriesType FLampCategories;
    TXMLLuminairesType FLuminaires;
    TXMLScenariosType FScenarios;
    TXMLOptMeasuresType FOptMeasures;
    TXMLCodesHalvekType FCodesHalvek;
};

// A database text that cannot be read: its message is the parser's.
class ELightingDatabaseError : public EOrvException
{
public:
    using EOrvException::EOrvException;
};

// The database as every lighting project shares it: read-only, alive while
// anyone holds it.
using IXMLXelEclairageType = std::shared_ptr<const TXMLXelEclairageType>;

// Reads the database text. The text is parsed without any document type
// processing: no entity is expanded and nothing outside the text is read.
// Text that is not well-formed XML raises ELightingDatabaseError with the
// parser's message.
IXMLXelEclairageType OpenLightingDatabase(const QString& Text);

// What the lighting model relies on and the database does not give, one
// text per breach naming the item; empty for a sound database:
// - the document element is "Xel-Eclairage";
// - the optimization measures AR, DP, CC, 2N, FB, DH are there, in that order
//   from the first item (the model reaches them by position);
// - every luminaire's lamp type and category exist;
// - every scenario's existing and new luminaires exist, its "ActionNo" is 1,
//   2 or 3, and no two scenarios give the same existing type and category,
//   action, new type and new category;
// - a lamp type with "HaveDHI" has a "DHIfactor" above 0 (it divides);
// - every strict integer reads;
// - the codes of the special keys -1, 100, 101, 102, 103 and 105 (with
//   "AfterID" -1) exist, and so does the code of each lamp-type replacement
//   that an interior or exterior zone can reach.
QStringList CheckLightingDatabase(const TXMLXelEclairageType& Database);
