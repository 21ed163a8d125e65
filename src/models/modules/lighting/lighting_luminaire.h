#pragma once

#include "framework/model/orv_object.h"
#include "models/modules/lighting/lighting_database.h"
#include "models/modules/lighting/lighting_types.h"

#include <QString>

#include <vector>

class TOrvvarList;
class TOrvEclZone;

// One luminaire line of a zone: the existing installation or the new one.
// The user gives the lamps, the lamps per luminaire, the height and, for some
// new luminaires, a utilisation factor; the luminaire itself (power, light
// output, costs) comes from the reference database. A new line that cannot
// be edited (regulation outside new construction, exit signs) repeats the
// existing one.
class TOrvEclLuminaire : public TOrvObject
{
public:
    TOrvEclLuminaire(TOrvEclZone* cZone, TOrveclLuminaireType cTypeOf);

    TOrvEclZone* Zone() const { return FZone; }
    TOrveclLuminaireType TypeOf() const { return FTypeOf; }
    bool IsAfter() const { return FTypeOf == TOrveclLuminaireType::ecltAfter; }
    bool IsEditable() const;
    // False for the existing line of a new-construction zone.
    bool GetEnabled() const override;

    // Database binding. A value of 0 or less, or one the database does not
    // hold, leaves the line without database records.
    int DBlumID() const { return FDBlumID; }
    void SetDBlumID(int Value);
    // Binds the first database luminaire of that lamp type and category.
    void SetDBlumIDByTypCat(int TypID, int CatID);
    const TXMLLuminaireType* DBnode() const { return FDBnode; }
    const TXMLLampType* DBtypeNode() const { return FDBtypeNode; }
    const TXMLLampCategorieType* DBcategNode() const { return FDBcategNode; }
    bool GetDBok() const { return FDBnode && FDBtypeNode && FDBcategNode; }
    int DBtypeID() const;   // -1 unless GetDBok
    int DBcategID() const;  // -1 unless GetDBok

    // Inputs. The lamp setter runs Execute.
    int NumberOfLamps() const;
    void SetNumberOfLamps(int Value);
    int NumberOfLampsPerLuminaire() const;
    void SetNumberOfLampsPerLuminaire(int Value);
    int NumberOfLuminaires() const;
    double InstallationHeight() const;  // feet
    void SetInstallationHeight(double Value) { FInstallationHeight = Value; }
    bool InstallationHeightEnabled() const { return IsEditable(); }
    // One decimal, blank when 0, in metres or feet by the main project's units.
    QString InstallationHeightValue() const;
    int UtilisationFactorIndex() const { return FUtilisationFactorIndex; }
    // An index outside the table is brought back into it.
    void SetUtilisationFactorIndex(int Value);
    bool UtilisationFactorEnabled() const;
    double UtilisationFactor() const;
    bool IsValid() const;

    // The lamps-per-luminaire values the lamps allow (1 and the divisors 2 to 12).
    const std::vector<int>& NbOfLPLlist() const { return FNbOfLPLlist; }
    int NbOfLPLlistCount() const { return static_cast<int>(FNbOfLPLlist.size()); }
    int NbOfLPLlistIndex() const { return FNbOfLPLlistIndex; }

    // Texts of the database luminaire; empty unless GetDBok.
    QString Name() const;
    QString Abrev() const;
    QString Name2() const;
    QString LampTypeName() const;
    QString LampCategoryName() const;
    QString ModelNumber() const;

    // Photometry and energy.
    double WattsPerLamp() const;
    double LumensPerWattPerLamp() const;
    double LumensPerLamp() const;
    double LampsConsumption() const;  // kWh per year
    double LampsIllumination() const;
    double LampsIlluminationByArea() const;

    // Labels of the page.
    QString CategoryLabel() const;
    QString LampsLabel() const;
    QString PageLabel() const;

    // Costs ($) by cost type (0, 1), each shared out by the zone's
    // new-construction ratio, and their sums. Only the new line costs
    // anything, and only with its database luminaire.
    double GetLampsCostsByType(int Index) const;
    double GetLuminairesCostsByType(int Index) const;
    // The database gives installation hours per luminaire, paid at the
    // project's hourly rate.
    double GetInstallationCostsByType(int Index) const;
    // Nothing in a regulation zone, whose luminaires stay.
    double GetTotalCostsByType(int Index) const;
    double LampsCosts() const { return GetLampsCostsByType(0) + GetLampsCostsByType(1); }
    double LuminairesCosts() const { return GetLuminairesCostsByType(0) + GetLuminairesCostsByType(1); }
    double InstallationCosts() const { return GetInstallationCostsByType(0) + GetInstallationCostsByType(1); }
    double TotalCosts() const { return GetTotalCostsByType(0) + GetTotalCostsByType(1); }

    QString GetTag() const override { return FTag; }
    void Vlist(TOrvvarList& sl) override;
    using TOrvObject::Vlist;

    // Rebuilds the allowed lamps-per-luminaire values and keeps the choice
    // when it is one of them, else takes 1.
    void Execute() override;
    // Keys Tag + "NBL", "LPL", "HAU", "CUI". A stored utilisation factor index
    // outside the table is brought back into it and reported in Warnings.
    void LoadVar(const TOrvvarList& SLvar, QStringList& Warnings);
    void SaveVar(TOrvvarList& SLvar) const;

private:
    const TOrvEclLuminaire& Before() const;
    // Whether the line has costs, and the zone's share of cost type Index.
    bool HasCosts() const { return IsAfter() && GetDBok(); }
    double CostsRatio(int Index) const;

    TOrvEclZone* FZone = nullptr;
    int FDBlumID = -1;
    TOrveclLuminaireType FTypeOf;
    int FNumberOfLamps = 0;
    int FNumberOfLampsPerLuminaire = 0;
    int FNbOfLPLlistIndex = 0;
    double FInstallationHeight = 0;
    const TXMLLuminaireType* FDBnode = nullptr;
    int FUtilisationFactorIndex = EclNewUtilisationFactorIndex;
    const TXMLLampType* FDBtypeNode = nullptr;
    const TXMLLampCategorieType* FDBcategNode = nullptr;
    QString FTag;
    std::vector<int> FNbOfLPLlist{1};
};
