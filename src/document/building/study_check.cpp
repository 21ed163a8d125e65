/*
 * Brings the fields of one study into a consistent state. CheckValues walks them group by group,
 * filling texts, normalising flags, bounding numbers and checking list choices through the small
 * helpers above it, then derives totals from the inputs it has just completed. Order matters
 * wherever a later step reads what an earlier one settled. Values are changed in place, and a few
 * steps reach beyond this study, to the companion study's weather and exterior lighting power and
 * to the building's measure totals. Roof and wall insulation go through CheckInsulation, because
 * their rule depends on the host flavour and on new construction.
 */
#include "document/building/study_record.h"

#include "document/building/vocation.h"
#include "document/core/code_converters.h"
#include "document/core/document_host.h"
#include "document/core/document_navigation.h"
#include "document/core/value_checks.h"

#include <initializer_list>

namespace
{

using TElements = std::initializer_list<TXMLElementVokelle*>;

// The day number of 1 January 2012.
constexpr double FirstOf2012 = 40909;

// The array behind an initializer_list lives only until the calling statement ends, so these
// helpers use Elements at once and must not store it.
void Texts(TElements Elements, const QString& Default = QString())
{
    for (TXMLElementVokelle* element : Elements)
        FillElementText(*element, Default);
}

void Flags(TElements Elements)
{
    for (TXMLElementVokelle* element : Elements)
        NormalizeElementBoolean(*element, false);
}

void Integer(TXMLElementVokelle* Element, int Default, int Lower, int Upper)
{
    ClampElementInteger(*Element, Default, Lower, Upper);
}

// Equal default and bounds pin an element to one figure: 100, 100, 100 holds the ExtLightingPct of
// a new building at 100 whatever was stored. The false passed below means that no recorded default
// is written.
void Numbers(TElements Elements, double Default, double Lower, double Upper)
{
    for (TXMLElementVokelle* element : Elements)
        ClampElementValue(*element, false, Default, Lower, Upper);
}

// The caller names the choice list, so several elements can share one, as the four window types
// do.
void List(TElements Elements, const QString& Name, bool KeepUnset = false)
{
    for (TXMLElementVokelle* element : Elements)
        CheckListChoiceOrDefault(*element, Name, KeepUnset);
}

// The element's own LocalName serves as the list name, so renaming such an element also changes
// the list it is checked against.
void OwnList(TElements Elements, bool KeepUnset = false)
{
    for (TXMLElementVokelle* element : Elements)
        CheckListChoiceOrDefault(*element, element->LocalName(), KeepUnset);
}

// Looks at the text of the ValueDouble child instead of the number read from it, so a stored 0
// counts as present while an absent, empty or blank child counts as missing. Missing relies on
// this to leave a real 0 alone.
bool HasStoredNumber(const TXMLElementVokelle* Element)
{
    const TXMLNode* number = Element->FindChildNode(u"ValueDouble");
    return number && !number->Text().trimmed().isEmpty();
}

// Numbers that a file may lack: an element without one takes Value.
void Missing(TElements Elements, double Value)
{
    for (TXMLElementVokelle* element : Elements)
        if (!HasStoredNumber(element))
            element->Set_ValueDouble(Value);
}

double Number(TXMLElementVokelle* Element)
{
    return Element->Get_ValueDouble();
}

// Brings a stored number within the bounds; an empty element stays empty.
void BoundStoredNumber(TXMLElementVokelle* Element, double Lower, double Upper)
{
    // Without this test an empty element would take the 0 passed as default, and a failed lookup
    // would then look like a stored figure.
    if (HasStoredNumber(Element))
        ClampElementValue(*Element, false, 0, Lower, Upper);
}

// A computed default is what an empty element takes (and, with
// RecordDefault, its recorded default); without one (a failed lookup) the
// element keeps its value, only bounded.
void ClampToComputed(TXMLElementVokelle* Element, bool RecordDefault, double Default, double Lower,
                     double Upper)
{
    // NoStudyDefault is a marker and not a figure, so it has to be caught before the clamp, which
    // would otherwise treat it as the default to apply.
    if (Default == TXMLEtudeContainer::NoStudyDefault)
        BoundStoredNumber(Element, Lower, Upper);
    else
        ClampElementValue(*Element, RecordDefault, Default, Lower, Upper);
}

}  // namespace

void TXMLEtudeContainer::CheckValues()
{
    // The flag is read afresh at each use, because the Flags call below normalises Get_New before
    // the first use.
    auto isNew = [this] { return Get_New()->ValueAsBoolean(false); };
    // This is null when the parent is not a TXMLVocation; the weather copy and the measure totals
    // are then skipped, and the other checks still run.
    auto* building = dynamic_cast<TXMLVocation*>(ParentNode());

    // Project, client and prescriber.
    Texts({Get_Vocation(), Get_ProjectTitle(), Get_RealVocation()});
    Flags({Get_New(), Get_Renovation(), Get_Expansion(), Get_Maintenance()});
    Texts({Get_ProjectAdress1(), Get_ProjectAdress2(), Get_ProjectPostalCode()});
    Integer(Get_CodeSCIAN(), 0, 0, 99999999);
    Integer(Get_ProjectConstruction(), 0, 0, 3000);
    Texts({Get_ClientOrvAccountProject(), Get_ClientAccountProject(), Get_ProjectOtherOrgOther(),
           Get_ProjectOtherEnergyOth(), Get_ClientName(), Get_ClientNumber(), Get_BldgManager()});
    List({Get_ClientAdmRecipientNameGender()}, QStringLiteral("NameGender"));
    Texts({Get_ClientAdmRecipientName(), Get_ClientAdmRecipientTtile(), Get_ClientTechnicalManagerName(),
           Get_ClientTechnicalManagerTitle(), Get_ClientTechnicalManagerTel(),
           Get_ClientTechnicalManagerTelExt(), Get_ClientMailingAdress1(), Get_ClientMailingAdress2(),
           Get_ClientMailingAdressTown(), Get_ClientMailingAdressProv(),
           Get_ClientMailingAdressPostalCode()});
    Flags({Get_ClientMailingAdressIsSite()});
    Texts({Get_ClientTechMailingAdress1(), Get_ClientTechMailingAdress2(), Get_ClientTechMailingAdressTown(),
           Get_ClientTechMailingAdressProv(), Get_ClientTechMailingAdressPostalCode()});
    Flags({Get_ClientTechMailingAdressIsSite(), Get_ClientTechMailingAdressIsClientAdm()});
    Texts({Get_PrescNo(), Get_PrescCompanyName(), Get_PrescRespName(), Get_PrescRespFonction(),
           Get_PrescRespTel(), Get_PrescRespTelExt(), Get_PrescRespNumber(), Get_ProjectTown(),
           Get_PrescRespEMail(), Get_PrescMailingAdress1(), Get_PrescMailingAdress2(),
           Get_PrescMailingAdressTown(), Get_PrescMailingAdressProv(), Get_PrescMailingAdressPostalCode()});
    Flags({Get_PrescMailingAdressIsSite()});
    Integer(Get_ClientOrvAccountNumber(), 1, 1, 100);
    List({Get_ClientOrvAccountProjectTarif()}, QStringLiteral("ProjectTarif"));
    List({Get_ClientTechnicalManagerNameGender(), Get_PrescRespGender()}, QStringLiteral("NameGender"));
    // KeepUnset is passed as true only here and for AdmSimToolUsed; the other list checks in this
    // method pass false.
    OwnList({Get_PrescRespTitle()}, true);
    Flags({Get_ToskRateAvailable()});
    Integer(Get_ProjectOtherOrg(), 0, 0, 7);
    Integer(Get_ProjectOtherEnergy(), 0, 0, 15);
    Texts({Get_WorkStatement()});
    OwnList({Get_DistributionNetwork()});

    // Orientation and input modes: writing the azimuth back sets the
    // orientation from it, and the orientation's own copy raises its events.
    Get_BldgAzimuth()->Set_ValueDouble(Get_BldgAzimuth()->Get_ValueDouble());
    Get_BldgOrientation()->CopyValuesFrom(*Get_BldgOrientation());
    Texts({Get_BldgZoneInputMode(), Get_BldgZoneGeoMode()}, QStringLiteral("1"));

    // An existing building's proposed study always has the reference
    // building's weather.
    if (!isNew() && building && building->GetBuildingKind() == TOrvBuildingKind::bkReference)
        if (auto* proposed = dynamic_cast<TXMLEtudeContainer*>(FindCompanionEtude(this)))
            proposed->Get_WeatherData()->CopyValuesFrom(*Get_WeatherData());

    // Hot water and exterior lighting.
    OwnList({Get_DHWEnergy()});
    // The stored consumption is passed as its own default, so the recorded default follows the
    // current value, and an empty element counts as 0.
    ClampElementValue(*Get_DHWConsumption(), true, Get_DHWConsumption()->ValueAsDouble(0), 0, 3171.1);
    // These lines settle the power, type and percentage that SetProposedExteriorLightingPower
    // reads at the end of this method, where the proposed study's power may be replaced by a
    // computed one.
    Numbers({Get_ExtLightingPower()}, 0, 0, 500);
    OwnList({Get_ExtLightingType()});
    if (isNew())
        Numbers({Get_ExtLightingPct()}, 100, 100, 100);
    else
        Numbers({Get_ExtLightingPct()}, 0, 0, 100);
    // Electric hot water is held to its default efficiency.
    const double dhwDefault = GetDefaultDHWEfficiency();
    // With default and both bounds equal, a default of 100 turns a stored 95 into 100. Other
    // energy codes may range from 50 to 100. A failed lookup also goes to the second branch, where
    // ClampToComputed only bounds a stored number and leaves an empty element empty.
    if (dhwDefault != NoStudyDefault && Get_DHWEnergy()->ValueAsInteger(0) == 1001)
        ClampElementValue(*Get_DHWEfficiency(), true, dhwDefault, dhwDefault, dhwDefault);
    else
        ClampToComputed(Get_DHWEfficiency(), true, dhwDefault, 50, 100);
    Flags({Get_ExtLightingRegulationCentralized()});
    // ResetRegulations writes 0 here, which lies within the bounds and is therefore kept; 75 is
    // only for an element without a value.
    Numbers({Get_ExtLightingRegulationCentralizedPct()}, 75, 0, 100);
    // New construction changes the default alone; either kind of building may hold 1 or 2.
    Integer(Get_ExitLightType(), isNew() ? 2 : 1, 1, 2);
    Numbers({Get_ExitLightQuantity()}, 0, 0, 10000);

    // Envelope. The solar gain coefficients default from the shading
    // coefficients as stored, before those are bounded.
    List({Get_BasementWallIsolation()}, QStringLiteral("ZonesBasementWallIsolation"));
    List({Get_SlabOnGrade()}, QStringLiteral("ZonesSlabOnGradeIsolation"));
    List({Get_WindowTypeN(), Get_WindowTypeS(), Get_WindowTypeE(), Get_WindowTypeW()},
         QStringLiteral("ZonesWindowType"));
    Numbers({Get_WindowUN(), Get_WindowUS(), Get_WindowUE(), Get_WindowUW()}, 0.18, 0.18, 1.05);
    // Each pair joins a CARS element with the SC element of the same side, which supplies its
    // default in the loop below.
    const std::pair<TXMLElementVokelle*, TXMLElementVokelle*> sides[] = {
        {Get_WindowCARSN(), Get_WindowSCN()},
        {Get_WindowCARSS(), Get_WindowSCS()},
        {Get_WindowCARSE(), Get_WindowSCE()},
        {Get_WindowCARSW(), Get_WindowSCW()}};
    // A shading coefficient of 0.69 gives a default of 0.69 / 1.15 = 0.6. The loop has to stay
    // ahead of the clamp of the SC elements further down: after it, an empty shading coefficient
    // would already hold 0.2 and give about 0.17 instead of being read as 0.
    for (const auto& [cars, shading] : sides)
        Numbers({cars}, shading->ValueAsDouble(0) / 1.15, 0.05, 0.85);
    Flags({Get_cbxBasementWallsIsolation(), Get_cbxSlabOnGrade(), Get_WindowsType()});
    List({Get_RoofsType()}, QStringLiteral("ZonesRoofType"));
    // This follows the check of RoofsType because the default roof insulation is looked up by roof
    // type, and it follows the weather copy because the lookup also uses the climate.
    CheckInsulation(isNew());
    Flags({Get_cbxWallsIsolation(), Get_cbxRoofsIsolation()});
    Numbers({Get_WindowSCN(), Get_WindowSCS(), Get_WindowSCE(), Get_WindowSCW()}, 0.2, 0.2, 0.9);
    List({Get_WindowsMountType()}, QStringLiteral("ZonesWindowsMountType"));
    if (Get_ProjectProvince()->Get_Value().isEmpty())
        Get_ProjectProvince()->Set_Value(QStringLiteral("Québec"));

    // Missing numbers and the totals derived from them.
    Missing({Get_EnergyHistoryElectricity(), Get_EnergyHistoryNaturalGas(), Get_EnergyHistoryPropane(),
             Get_EnergyHistoryMazout2(), Get_EnergyHistoryMazout6(), Get_EnergyHistoryElectricityTo(),
             Get_EnergyHistoryNaturalGasTo(), Get_EnergyHistoryPropaneTo(), Get_EnergyHistoryMazout2To(),
             Get_EnergyHistoryMazout6To()},
            0);
    Numbers({Get_GeoDwellPumpHead()}, 0, 0, 10000000);
    OwnList({Get_HeatPumpsType(), Get_GeoType()});
    Numbers({Get_CoolingTowerHeight()}, 0, 0, 100);
    OwnList({Get_CoolingTowerType()});
    // Each tower node holds its own height and type, apart from the study's two fields above, and
    // applies the same 0 to 100 height range itself.
    Get_HeatPumpWaterTower()->CheckValues();
    Get_ChillerWaterTower()->CheckValues();
    Missing({Get_EnergyHistoryElectricityCosts(), Get_EnergyHistoryNaturalGasCosts(),
             Get_EnergyHistoryPropaneCosts(), Get_EnergyHistoryMazout2Costs(),
             Get_EnergyHistoryMazout6Costs()},
            0);
    // These elements hold day numbers, so a missing one takes the first day of 2012 where the
    // quantities and costs around them take 0.
    Missing({Get_EnergyHistoryElectricityFrom(), Get_EnergyHistoryNaturalGasFrom(),
             Get_EnergyHistoryPropaneFrom(), Get_EnergyHistoryMazout2From(), Get_EnergyHistoryMazout6From()},
            FirstOf2012);
    // R and X need a number before N is formed from them below. Missing does not bound what is
    // stored, so a negative figure passes through.
    Missing({Get_EEnergyElectricityR(), Get_EEnergyNaturalGasR(), Get_EEnergyPropaneR(), Get_EEnergyMazoutR(),
             Get_EEnergyElectricityX(), Get_EEnergyNaturalGasX(), Get_EEnergyPropaneX(),
             Get_EEnergyMazoutX()},
            0);
    // This runs ahead of the fuel sums, so that they pick up any figure it changes in this study.
    if (building)
        building->UpdateStudyMeasureTotals();
    // One row for each fuel. The members are filled by position and share one pointer type, so two
    // swapped entries would still compile and would mix up the sums; keep each row in the order of
    // the members.
    const struct
    {
        TXMLElementVokelle* R;
        TXMLElementVokelle* X;
        TXMLElementVokelle* N;
        TXMLElementVokelle* NCorrected;
        TXMLElementVokelle* Generated;
        TXMLElementVokelle* Total;
    } fuels[] = {
        {Get_EEnergyElectricityR(), Get_EEnergyElectricityX(), Get_EEnergyElectricityN(),
         Get_EEnergyElectricityNCorrected(), Get_GeneratedNetElectricSaving(), Get_TotalNetElectricSaving()},
        {Get_EEnergyNaturalGasR(), Get_EEnergyNaturalGasX(), Get_EEnergyNaturalGasN(),
         Get_EEnergyNaturalGasNCorrected(), Get_GeneratedNetGazSaving(), Get_TotalNetGazSaving()},
        {Get_EEnergyPropaneR(), Get_EEnergyPropaneX(), Get_EEnergyPropaneN(), Get_EEnergyPropaneNCorrected(),
         Get_GeneratedNetPropaneSaving(), Get_TotalNetPropaneSaving()},
        {Get_EEnergyMazoutR(), Get_EEnergyMazoutX(), Get_EEnergyMazoutN(), Get_EEnergyMazoutNCorrected(),
         Get_GeneratedNetMazoutSaving(), Get_TotalNetMazoutSaving()}};
    // N, NCorrected and Total are rewritten on every check, whatever the file held. With R at
    // 1000, X at 800 and Generated at 50, N becomes 200, NCorrected 200 and Total 250. The loops
    // must keep this order, as each reads what the one before it wrote.
    for (const auto& fuel : fuels)
        fuel.N->Set_ValueDouble(Number(fuel.R) - Number(fuel.X));
    for (const auto& fuel : fuels)
        fuel.NCorrected->Set_ValueDouble(Number(fuel.N));
    // Generated is an input and not derived here, so a stored figure stays and only an absent one
    // becomes 0 before it is added.
    for (const auto& fuel : fuels)
        Missing({fuel.Generated}, 0);
    for (const auto& fuel : fuels)
        fuel.Total->Set_ValueDouble(Number(fuel.NCorrected) + Number(fuel.Generated));
    Missing({Get_EnergyForecastElectricity(), Get_EnergyForecastNaturalGas(), Get_EnergyForecastPropane(),
             Get_EnergyForecastMazout(), Get_EEMesureOtherCosts(), Get_EEMesureEquipmentCosts(),
             Get_EEMesureInstallationCosts()},
            0);
    // The Missing call above has given the three parts a number, so an absent cost counts as 0. A
    // stored total is replaced.
    Get_EEMesureTotalCosts()->Set_ValueDouble(Number(Get_EEMesureEquipmentCosts()) +
                                              Number(Get_EEMesureInstallationCosts()) +
                                              Number(Get_EEMesureOtherCosts()));
    Missing({Get_AidekWh(), Get_AidekWhAutre(), Get_AidekWhTotal()}, 0);
    // The total is replaced even if the file held one: 300 and 50 give 350.
    Get_AidekWhTotal()->Set_ValueDouble(Number(Get_AidekWh()) + Number(Get_AidekWhAutre()));
    Missing({Get_NetEnergySavings(), Get_NetEnergySavingsPct(), Get_TotalConsumption(), Get_ProjectCosts()},
            0);
    Texts({Get_EEMesureOtherCostsData(), Get_ProjectCostsData(), Get_AdmProjectNo()});
    if (Get_AdmSoumissionCreationDate()->Get_Value().isEmpty())
        Get_AdmSoumissionCreationDate()->Set_Value(QString());

    // Administration, and what older files lack.
    List({Get_AdmProjectPhase()}, QStringLiteral("ProjectPhase"));
    List({Get_AdmSimToolUsed()}, QStringLiteral("SimToolUsed"), true);
    OwnList({Get_ProjectClass()});
    List({Get_ProjectType()}, QStringLiteral("PEBCProjectType"));
    // Only an empty date takes 2012; the lower bound is 0, so earlier dates remain valid.
    for (TXMLElementVokelle* date : {Get_AdmSoummisionReceptionDate(), Get_ProjectRun()})
        ClampElementDate(*date, FirstOf2012, 0, 2147483647);
    Texts({Get_GenericElement1()});
    // The default and the lower bound are both 2048, so an empty element and a stored 0 both end
    // at 2048.
    Integer(Get_RegulationChaudiereAjustementTempExt(), 2048, 2048, 2147483647);
    // The number is derived from the base-36 text of DHWScheduleIdx only while the DHWSchedule
    // child is absent, so a schedule already stored is not overwritten by the older index. The
    // text 10 gives 36, and two digits reach at most 1295, inside the upper bound.
    if (!FindChildNode(u"DHWSchedule")) {
        const int schedule = Base36ToInt(Get_DHWScheduleIdx()->Get_Value());
        ClampElementValue(*Get_DHWSchedule(), true, schedule, 0, 1296);
    }
    Get_FinancialAidDetails()->CheckValues();
    if (!isNew())
        SetProposedExteriorLightingPower();
}

// Three rules apply. Under flTarvik the computed default is recorded and values are held within 5
// to 70. Otherwise new construction follows the computed default unless the user changed the
// value, and an existing building uses fixed minimums without any lookup.
void TXMLEtudeContainer::CheckInsulation(bool NewConstruction)
{
    TXMLElementVokelle* roofs = Get_RoofsIsolation();
    TXMLElementVokelle* walls = Get_WallsIsolation();
    if (HostFlavour() == TOrvFlavour::flTarvik) {
        ClampToComputed(roofs, true, GetDefaultRoofInsulation(), 5, 70);
        ClampToComputed(walls, true, GetDefaultWallInsulation(), 5, 70);
    } else if (NewConstruction) {
        // A value the user entered is kept and only bounded. An untouched one is written again
        // from the lookup, so it follows later changes of roof type or climate.
        if (roofs->Get_PropChanged())
            ClampToComputed(roofs, false, GetDefaultRoofInsulation(), 5, 70);
        else
            SetDefaultRoofInsulation(false);
        // The walls are forced and the roofs are not, but both calls are reached only when
        // PropChanged is false, so the default is written either way.
        if (walls->Get_PropChanged())
            ClampToComputed(walls, false, GetDefaultWallInsulation(), 5, 70);
        else
            SetDefaultWallInsulation(true);
    } else {
        // The lower bound doubles as the default: an empty roof takes 15, and a stored 10 is
        // raised to 15.
        Numbers({roofs}, 15, 15, 70);
        Numbers({walls}, 12, 12, 70);
    }
}
