/*
 * Works out what one luminaire line of a zone consumes, how much light it gives and what it costs.
 * SetDBlumID binds the line to its database records, and the text, photometric and cost getters
 * depend on all three being found. The lamp setters store their value and run Execute, which
 * rebuilds the allowed lamps-per-luminaire values. Derived figures go through the getters and not
 * the fields, because a locked new line takes its lamps and height from the existing line of the
 * zone.
 */
#include "models/modules/lighting/lighting_luminaire.h"

#include "framework/base/number_text.h"
#include "framework/model/var_list.h"
#include "models/modules/lighting/lighting_library.h"
#include "models/modules/lighting/lighting_project.h"
#include "models/modules/lighting/lighting_zone.h"

#include <algorithm>

// The tag number is the enum value less one, so a type of value 1 gets LUM0 and stores its lamps
// under LUM0NBL. Renumbering the enum would change the keys and leave saved values unread.
TOrvEclLuminaire::TOrvEclLuminaire(TOrvEclZone* cZone, TOrveclLuminaireType cTypeOf)
    : FZone(cZone), FTypeOf(cTypeOf), FTag(QStringLiteral("LUM") + QString::number(static_cast<int>(cTypeOf) - 1))
{
}

// Reached only from getters of a line that is not editable, which must be a new one. The existing
// line is always editable, so the call does not come back here.
const TOrvEclLuminaire& TOrvEclLuminaire::Before() const
{
    return FZone->LumiBefore();
}

bool TOrvEclLuminaire::IsEditable() const
{
    if (!IsAfter())
        return true;
    if (FZone->IsSecurity())
        return false;
    // Regulation locks the new line except in new construction, where there is no enabled existing
    // line to repeat.
    return !(FZone->IsRegulation() && !FZone->IsNew());
}

bool TOrvEclLuminaire::GetEnabled() const
{
    return IsAfter() || !FZone->IsNew();
}

void TOrvEclLuminaire::SetDBlumID(int Value)
{
    FDBlumID = Value;
    // All three records are dropped before the lookup, so an ID that is not found cannot leave the
    // previous luminaire's power or costs in place. The ID itself is kept either way.
    FDBnode = nullptr;
    FDBtypeNode = nullptr;
    FDBcategNode = nullptr;
    if (Value <= 0)
        return;
    FDBnode = FZone->GetProject()->GetLuminaire(Value);
    if (FDBnode) {
        FDBtypeNode = FDBnode->Get_LampType();
        FDBcategNode = FDBnode->Get_LampCategorie();
    }
}

void TOrvEclLuminaire::SetDBlumIDByTypCat(int TypID, int CatID)
{
    SetDBlumID(FZone->GetProject()->FindLuminaireIdByTypCatID(TypID, CatID));
}

int TOrvEclLuminaire::DBtypeID() const
{
    return GetDBok() ? FDBtypeNode->Get_ID() : -1;
}

int TOrvEclLuminaire::DBcategID() const
{
    return GetDBok() ? FDBcategNode->Get_ID() : -1;
}

int TOrvEclLuminaire::NumberOfLamps() const
{
    if (!Enabled())
        return 0;
    return IsEditable() ? FNumberOfLamps : Before().NumberOfLamps();
}

void TOrvEclLuminaire::SetNumberOfLamps(int Value)
{
    // The value is stored first because Execute reads it back through NumberOfLamps. A choice of 4
    // per luminaire survives a change from 24 to 12 lamps, but falls to 1 with 10 lamps.
    FNumberOfLamps = Value;
    Execute();
}

int TOrvEclLuminaire::NumberOfLampsPerLuminaire() const
{
    if (NumberOfLamps() == 0)
        return 0;
    return IsEditable() ? FNumberOfLampsPerLuminaire : Before().NumberOfLampsPerLuminaire();
}

void TOrvEclLuminaire::SetNumberOfLampsPerLuminaire(int Value)
{
    // The value is provisional: Execute replaces it with 1 when it does not divide the lamps or
    // lies above 12, and on a locked line the existing line's value takes its place.
    FNumberOfLampsPerLuminaire = Value;
    Execute();
}

int TOrvEclLuminaire::NumberOfLuminaires() const
{
    const int perLuminaire = NumberOfLampsPerLuminaire();
    // Whole division: 24 lamps at 4 per luminaire give 6. A line without lamps has 0 per
    // luminaire, hence the test.
    return perLuminaire == 0 ? 0 : NumberOfLamps() / perLuminaire;
}

double TOrvEclLuminaire::InstallationHeight() const
{
    // Security zones carry no height, which is why IsValid does not ask for one there.
    if (FZone->IsSecurity())
        return 0;
    return IsEditable() ? FInstallationHeight : Before().InstallationHeight();
}

QString TOrvEclLuminaire::InstallationHeightValue() const
{
    return FormatValueWithUnit(FZone->GetProject()->UnitesSI(), QStringLiteral("pi"), QStringLiteral("m"), 15, 1,
                               true, EclFeetToMetres, 0, InstallationHeight());
}

void TOrvEclLuminaire::SetUtilisationFactorIndex(int Value)
{
    // The last valid index is the count less one, and clamping needs a table of at least one
    // entry. The result is never negative.
    FUtilisationFactorIndex = std::clamp(Value, 0, EclUtilisationFactorCount - 1);
}

bool TOrvEclLuminaire::UtilisationFactorEnabled() const
{
    return IsAfter() && !FZone->IsRegulation() && GetDBok() && FDBtypeNode->Get_HaveDHI();
}

double TOrvEclLuminaire::UtilisationFactor() const
{
    if (!UtilisationFactorEnabled() || FUtilisationFactorIndex == -1)
        return 0;
    return EclUtilisationFactor(FUtilisationFactorIndex);
}

bool TOrvEclLuminaire::IsValid() const
{
    if (NumberOfLamps() <= 0)
        return false;
    if (FZone->IsSecurity())
        return true;
    return NumberOfLampsPerLuminaire() > 0 && InstallationHeight() > 0;
}

QString TOrvEclLuminaire::Name() const
{
    return GetDBok() ? FDBtypeNode->Get_Name() + QLatin1Char(' ') + FDBcategNode->Get_Name() : QString();
}

QString TOrvEclLuminaire::Abrev() const
{
    return GetDBok() ? FDBtypeNode->Get_Abrev() + QLatin1Char(' ') + FDBcategNode->Get_Abrev() : QString();
}

QString TOrvEclLuminaire::Name2() const
{
    return GetDBok() ? FDBtypeNode->Get_Name2() : QString();
}

QString TOrvEclLuminaire::LampTypeName() const
{
    return GetDBok() ? FDBtypeNode->Get_Name() : QString();
}

QString TOrvEclLuminaire::LampCategoryName() const
{
    return GetDBok() ? FDBcategNode->Get_Name() : QString();
}

QString TOrvEclLuminaire::ModelNumber() const
{
    if (!GetDBok())
        return QString();
    return FDBnode->Get_Model().isEmpty() ? FDBtypeNode->Get_Model() : FDBnode->Get_Model();
}

double TOrvEclLuminaire::WattsPerLamp() const
{
    return Enabled() && GetDBok() ? FDBnode->Get_Wattage() : 0;
}

double TOrvEclLuminaire::LumensPerWattPerLamp() const
{
    return Enabled() && GetDBok() ? FDBnode->Get_Lumens() : 0;
}

double TOrvEclLuminaire::LumensPerLamp() const
{
    double lumens = WattsPerLamp() * LumensPerWattPerLamp();
    if (IsAfter()) {
        const TOrvEclOptimizationMeasures& measures = FZone->Measures();
        lumens *= FZone->LumensAjustmentFactor() * FZone->UtilisationFactorValue();
        // No selection test is needed, because EconFactor is 1 for a measure that is not selected.
        // With zone factors of 1 and only a height reduction saving 20%, the multiplier is 1 / (1
        // - 0.2) = 1.25, and 2880 lumens become 3600. The other kinds leave the light per lamp
        // unchanged here.
        for (auto kind : {TOrveclOptimizationMeasureType::ecomFB, TOrveclOptimizationMeasureType::ecomAR,
                          TOrveclOptimizationMeasureType::ecomDH})
            if (const TOrvEclOptimizationMeasure* measure = measures.FindByType(kind))
                lumens *= measure->EconFactor();
    }
    return lumens;
}

// Gives kWh before any measure: 100 lamps of 32 W over 4000 hours make 12800. The savings of the
// measures start from this figure, so a reduction applied here would be counted again there.
double TOrvEclLuminaire::LampsConsumption() const
{
    // In real numbers: hours times lamps overflows 32 bits long before the
    // figure stops making sense.
    return static_cast<double>(FZone->Periods().GetTotalHours()) * NumberOfLamps() * WattsPerLamp() / 1000;
}

double TOrvEclLuminaire::LampsIllumination() const
{
    return NumberOfLamps() * LumensPerLamp();
}

double TOrvEclLuminaire::LampsIlluminationByArea() const
{
    return FZone->Area() == 0 ? 0 : LampsIllumination() / FZone->Area();
}

double TOrvEclLuminaire::CostsRatio(int Index) const
{
    return FZone->GetNewConstructionRatio(Index);
}

double TOrvEclLuminaire::GetLampsCostsByType(int Index) const
{
    if (!HasCosts())
        return 0;
    return NumberOfLamps() * FDBnode->Get_CostLamp() * CostsRatio(Index);
}

double TOrvEclLuminaire::GetLuminairesCostsByType(int Index) const
{
    if (!HasCosts())
        return 0;
    const double unit = FZone->IsHighInstallation() ? FDBnode->Get_CostLumiHI() : FDBnode->Get_CostLumiLO();
    return NumberOfLuminaires() * unit * CostsRatio(Index);
}

double TOrvEclLuminaire::GetInstallationCostsByType(int Index) const
{
    if (!HasCosts())
        return 0;
    const double hours =
        FZone->IsHighInstallation() ? FDBnode->Get_CostInstallHI() : FDBnode->Get_CostInstallLO();
    // With 6 luminaires, 0.5 hours each, a rate of 80 and a ratio of 1, the cost is 6 * 0.5 * 80 =
    // 240.
    return NumberOfLuminaires() * hours * FZone->GetProject()->InstallationHourlyRate() * CostsRatio(Index);
}

double TOrvEclLuminaire::GetTotalCostsByType(int Index) const
{
    // Regulation zeroes only the total. The lamp, luminaire and installation getters still return
    // their amounts, so their sum can differ from TotalCosts in such a zone.
    if (FZone->IsRegulation())
        return 0;
    return GetLampsCostsByType(Index) + GetLuminairesCostsByType(Index) + GetInstallationCostsByType(Index);
}

QString TOrvEclLuminaire::CategoryLabel() const
{
    if (FZone->IsSecurity())
        return QString();
    const auto list = IsAfter() ? TOrveclListType::ecliAfterCat : TOrveclListType::ecliBeforeCat;
    const std::vector<TOrveclListItem>& items = FZone->ScenarioList().GetList(list);
    if (items.empty())
        return QString();
    // The first entry decides for the whole list: a text holding the feet unit pi selects string
    // 3, any other text string 2.
    return EclLibString(items.front().Text.contains(QLatin1String("pi")) ? 3 : 2);
}

QString TOrvEclLuminaire::LampsLabel() const
{
    return EclLibString(13) + QLatin1Char(' ') + EclLibString(FZone->IsSecurity() ? 1 : 14);
}

QString TOrvEclLuminaire::PageLabel() const
{
    if (!IsAfter())
        return EclLibString(7);
    return EclLibString(FZone->IsNew() ? 11 : 8);
}

void TOrvEclLuminaire::Execute()
{
    const int lamps = NumberOfLamps();
    FNbOfLPLlist = {1};
    for (int i = 2; i <= 12; ++i)
        if (lamps % i == 0)
            FNbOfLPLlist.push_back(i);
    // For 12 lamps the list is 1, 2, 3, 4, 6, 12: a choice of 4 is found at index 3, while 5 is
    // absent and falls back to index 0, which always holds 1. With no lamps every remainder is 0,
    // so the list runs from 1 to 12, but the getter gives 0 and the choice becomes 1.
    const auto found = std::find(FNbOfLPLlist.begin(), FNbOfLPLlist.end(), NumberOfLampsPerLuminaire());
    FNbOfLPLlistIndex = found == FNbOfLPLlist.end() ? 0 : static_cast<int>(found - FNbOfLPLlist.begin());
    FNumberOfLampsPerLuminaire = FNbOfLPLlist[static_cast<std::size_t>(FNbOfLPLlistIndex)];
}

void TOrvEclLuminaire::LoadVar(const TOrvvarList& SLvar, QStringList& Warnings)
{
    // Stored before the lamps because SetNumberOfLamps, called last, runs Execute and checks this
    // value against them. In the other order Execute would check the old value instead.
    FNumberOfLampsPerLuminaire = SLvar.GetVarI(FTag + QStringLiteral("LPL"), 0);
    FInstallationHeight = SLvar.GetVarF(FTag + QStringLiteral("HAU"), 0);
    const int index = SLvar.GetVarI(FTag + QStringLiteral("CUI"), 0);
    SetUtilisationFactorIndex(index);
    // The setter clamps silently, so a difference between the stored and the kept index shows that
    // the value was out of range; -3, for example, is kept as 0 and reported.
    if (index != FUtilisationFactorIndex)
        Warnings.append(QStringLiteral("Zone « %1 », %2 : l'indice de facteur d'utilisation %3 est hors de la table ; "
                                       "%4 est retenu.")
                            .arg(FZone->Name(), EclLuminaireTypeName(FTypeOf))
                            .arg(index)
                            .arg(FUtilisationFactorIndex));
    SetNumberOfLamps(SLvar.GetVarI(FTag + QStringLiteral("NBL"), 0));
}

void TOrvEclLuminaire::SaveVar(TOrvvarList& SLvar) const
{
    // Lamps, lamps per luminaire and height are saved as the getters give them, so a locked line
    // stores the existing line's figures and not its own fields.
    SLvar.addFmt(FTag + QStringLiteral("NBL"), NumberOfLamps());
    SLvar.addFmt(FTag + QStringLiteral("LPL"), NumberOfLampsPerLuminaire());
    SLvar.addFmt(FTag + QStringLiteral("HAU"), InstallationHeight(), TOrvNumFmt{.Decimals = 4});
    SLvar.addFmt(FTag + QStringLiteral("CUI"), FUtilisationFactorIndex);
}

void TOrvEclLuminaire::Vlist(TOrvvarList& sl)
{
    const auto fixed = [](int decimals) { return TOrvNumFmt{.Decimals = decimals}; };
    sl.AddNodeAndTitle(EclLuminaireTypeName(FTypeOf));
    sl.addFmt(QStringLiteral("Enabled"), Enabled(), false);
    // Enabled is added before sorting is switched on. Below, names that start with > are the four
    // inputs SaveVar stores.
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("TypeOf"), EclLuminaireTypeName(FTypeOf));
    sl.addFmt(QStringLiteral("DBxmlID"), FDBlumID);
    sl.addFmt(QStringLiteral("DBtypeID"), DBtypeID());
    sl.addFmt(QStringLiteral("DBcategID"), DBcategID());
    sl.addFmt(QStringLiteral("> NumberOfLamps"), NumberOfLamps());
    sl.addFmt(QStringLiteral("> NumberOfLampsPerLuminaire"), NumberOfLampsPerLuminaire());
    sl.addFmt(QStringLiteral("NumberOfLuminaires"), NumberOfLuminaires());
    sl.addFmt(QStringLiteral("NbOfLPLlistIndex"), FNbOfLPLlistIndex);
    sl.addFmt(QStringLiteral("NbOfLPLlistCount"), NbOfLPLlistCount());
    sl.addFmt(QStringLiteral("> InstallationHeight"), InstallationHeight(), fixed(4));
    sl.addFmt(QStringLiteral("Tag"), FTag);
    sl.addFmt(QStringLiteral("DBok"), GetDBok(), false);
    sl.addFmt(QStringLiteral("Zone"), FZone->Name());
    sl.addFmt(QStringLiteral("Name"), Name());
    sl.addFmt(QStringLiteral("Abrev"), Abrev());
    sl.addFmt(QStringLiteral("Name2"), Name2());
    sl.addFmt(QStringLiteral("WattsPerLamp"), WattsPerLamp(), fixed(4));
    sl.addFmt(QStringLiteral("LumensPerWattPerLamp"), LumensPerWattPerLamp(), fixed(1));
    sl.addFmt(QStringLiteral("LampsConsumption"), LampsConsumption(), fixed(0));
    sl.addFmt(QStringLiteral("LampsIllumination"), LampsIllumination(), fixed(0));
    sl.addFmt(QStringLiteral("LampsIlluminationByArea"), LampsIlluminationByArea(), fixed(2));
    sl.addFmt(QStringLiteral("> UtilisationFactorIndex"), FUtilisationFactorIndex);
    sl.addFmt(QStringLiteral("UtilisationFactor"), UtilisationFactor(), fixed(4));
    sl.addFmt(QStringLiteral("UtilisationFactorEnabled"), UtilisationFactorEnabled(), false);
    sl.addFmt(QStringLiteral("LampsCosts"), LampsCosts(), fixed(2));
    sl.addFmt(QStringLiteral("LuminairesCosts"), LuminairesCosts(), fixed(2));
    sl.addFmt(QStringLiteral("InstallationCosts"), InstallationCosts(), fixed(2));
    sl.addFmt(QStringLiteral("TotalCosts"), TotalCosts(), fixed(2));
    sl.addFmt(QStringLiteral("LampTypeName"), LampTypeName());
    sl.addFmt(QStringLiteral("LampCategoryName"), LampCategoryName());
    sl.addFmt(QStringLiteral("LumensPerLamp"), LumensPerLamp(), fixed(1));
    sl.addFmt(QStringLiteral("ModelNumber"), ModelNumber());
    sl.addFmt(QStringLiteral("IsValid"), IsValid(), false);
    sl.addFmt(QStringLiteral("CategoryLabel"), CategoryLabel());
    sl.addFmt(QStringLiteral("LampsLabel"), LampsLabel());
    sl.addFmt(QStringLiteral("PageLabel"), PageLabel());
    sl.addFmt(QStringLiteral("InstallationHeightEnabled"), InstallationHeightEnabled(), false);
    sl.addFmt(QStringLiteral("InstallationHeightValue"), InstallationHeightValue());
    sl.addFmt(QStringLiteral("IsEditable"), IsEditable(), false);
    for (int i = 0; i < 2; ++i) {
        const QString index = QStringLiteral("[%1]").arg(i);
        sl.addFmt(QStringLiteral("LampsCostsByType") + index, GetLampsCostsByType(i), fixed(2));
        sl.addFmt(QStringLiteral("LuminairesCostsByType") + index, GetLuminairesCostsByType(i), fixed(2));
        sl.addFmt(QStringLiteral("InstallationCostsByType") + index, GetInstallationCostsByType(i), fixed(2));
        sl.addFmt(QStringLiteral("TotalCostsByType") + index, GetTotalCostsByType(i), fixed(2));
    }
    QStringList allowed;
    for (int value : FNbOfLPLlist)
        allowed.append(QString::number(value));
    sl.addFmt(QStringLiteral("NbOfLPLlist"), allowed.join(QStringLiteral(", ")));
    sl.SetGoSort(false);
    sl.DecLevel(1);
}
