/*
 * Implements what the heating and cooling parts share: defaults, sizing, curve names, copying and
 * the supply-air reset. InitVar reads the temperatures from the system variable file, then has the
 * air mixing read its own, then looks up the curves. The virtual answers for limit mode,
 * efficiency and temperature control let a derived part change the results without repeating these
 * steps.
 */
#include "simulation/model/hvac_spec.h"

#include "simulation/model/calculation_face.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/global_input_files.h"
#include "simulation/model/hvac_system.h"

namespace
{

constexpr int ResetTemperatureControl = 4;
constexpr int AirMixingError = 100094;

// French then English, heating then cooling.
constexpr std::array<QStringView, 4> DuctTexts{u"Conduit chaud", u"Heating Duct", u"Conduit froid",
                                               u"Cooling Duct"};

// The coil curves a part looks up, with their places among the curve names.
struct TCoilCurve
{
    // Part and Kind together identify a curve. They are joined by "-" for a library section and by
    // "_" for a system variable.
    QStringView Part;
    QStringView Kind;
    int Index;
};
constexpr std::array<TCoilCurve, 6> CoilCurves{{
    {u"SH", u"FT", TOrvCurveFit::ShFt},
    {u"CAP", u"FT", TOrvCurveFit::CapFt},
    {u"EIR", u"FT", TOrvCurveFit::EirFt},
    {u"EIR", u"FPLR", TOrvCurveFit::EirFplr},
    {u"COIL", u"FLOW", TOrvCurveFit::CoilFlow},
    {u"COIL", u"FT", TOrvCurveFit::CoilFt},
}};

// Any mode other than heating gets the cooling tag.
QString SpecTagName(TOrvEnergyTransfertMode Mode)
{
    return Mode == TOrvEnergyTransfertMode::etmHeating ? QStringLiteral("CH") : QStringLiteral("RF");
}

}  // namespace

// Air mixing -----------------------------------------------------------------

TOrvHvacAirMixing::TOrvHvacAirMixing(TOrvHvacCustomSpec* Part) : FHvacSpec(Part) {}

bool TOrvHvacAirMixing::GetEnabled() const
{
    const TOrvHvacCustomSystem* system = FHvacSpec->HvacSystem();
    const TOrvCustomBuilding* building = system->Building();
    const IOrvCalculation* calculation = building ? building->Calculation() : nullptr;
    // A missing building or calculation does not rule the reset out; only a calculation that says
    // it is EnergyPlus does.
    return !(calculation && calculation->GetIsEplus()) &&
           FHvacSpec->GetTemperatureControl() == ResetTemperatureControl && system->IsPolyzone();
}

void TOrvHvacAirMixing::InitVar()
{
    const TOrvHvacCustomSystem& system = *FHvacSpec->HvacSystem();
    const QString tag = FHvacSpec->Tag();
    FSupplyHiTemp = system.SysVar(tag + QStringLiteral("SHI"));
    FSupplyLoTemp = system.SysVar(tag + QStringLiteral("SLO"));
    FOutsideHiTemp = system.SysVar(tag + QStringLiteral("OHI"));
    FOutsideLoTemp = system.SysVar(tag + QStringLiteral("OLO"));
}

bool TOrvHvacAirMixing::IsValid() const
{
    // Both comparisons are strict, so equal temperatures fail, as the starting zeros do. A mixing
    // not in use passes whatever it holds.
    if (!GetEnabled() || (FSupplyHiTemp > FSupplyLoTemp && FOutsideHiTemp > FOutsideLoTemp))
        return true;
    const TOrvHvacCustomSystem& system = *FHvacSpec->HvacSystem();
    if (TOrvCustomBuilding* building = system.Building()) {
        // 0 stands for the hot-duct pair of DuctTexts and 1 for the cold-duct pair.
        const int duct = FHvacSpec->TypeOf() == TOrvEnergyTransfertMode::etmHeating ? 0 : 1;
        building->Errors().AddError(AirMixingError, {OrvMessageKey::DuctType + CaptionOf(DuctTexts, duct)},
                                    system.XMLID());
    }
    // The result is false even when there is no building to take the error.
    return false;
}

// The destination stays tied to its own part; only the temperatures are copied.
void TOrvHvacAirMixing::AssignTo(TOrvHvacAirMixing& Dest) const
{
    Dest.FSupplyHiTemp = FSupplyHiTemp;
    Dest.FSupplyLoTemp = FSupplyLoTemp;
    Dest.FOutsideHiTemp = FOutsideHiTemp;
    Dest.FOutsideLoTemp = FOutsideLoTemp;
}

// Heating or cooling part ---------------------------------------------------

TOrvHvacCustomSpec::TOrvHvacCustomSpec(TOrvEnergyTransfertMode Mode, TOrvHvacCustomSystem* System)
    : TOrvObject(SpecTagName(Mode)), FTypeOf(Mode), FHvacSystem(System),
      Fschedule(System, SpecTagName(Mode), 0, Mode == TOrvEnergyTransfertMode::etmCooling ? 1 : -1, 2),
      FCurves(SpecTagName(Mode) + u'_'), FAirMixing(this)
{
    FEnabled = false;
}

TOrvHvacCustomSpec::~TOrvHvacCustomSpec() = default;

void TOrvHvacCustomSpec::SetCoilCapacity(double Value)
{
    FCoilCapacity = Value;
    FCapacity = Value;
}

double TOrvHvacCustomSpec::COP() const
{
    const double efficiency = GetEfficiency();
    // The test for zero avoids a division by zero; an efficiency of 0.25 gives 4.
    return efficiency == 0 ? 1 : 1 / efficiency;
}

bool TOrvHvacCustomSpec::GoAutoSize() const
{
    const TOrvCustomBuilding* building = FHvacSystem->Building();
    return building && building->AutoSize(TOrvDoe2SectionType::dstSYSTEMS) && FAutoSize;
}

double TOrvHvacCustomSpec::SysVar(const QString& Suffix, int Index) const
{
    // The part's tag goes in front, so a heating part asks for "CH_TEMP_SET" when given
    // "TEMP_SET".
    return FHvacSystem->SysVar(Tag() + Suffix, Index);
}

void TOrvHvacCustomSpec::InitVar()
{
    FSetTemp = SysVar(QStringLiteral("TEMP_SET"));
    FControlMinTemp = SysVar(QStringLiteral("TMIN_CTRL"));
    FControlMaxTemp = SysVar(QStringLiteral("TMAX_CTRL"));
    FDefaultLimitTemp = SysVar(QStringLiteral("TEMP_LIMIT"));
    // Needs the default limit and the set temperature read above; any mode other than 0 takes the
    // set temperature.
    FLimitTemp = GetLimitMode() == 0 ? FDefaultLimitTemp : FSetTemp;
    FAirMixing.InitVar();
    GetCurves();
}

void TOrvHvacCustomSpec::GetCurves(const QString& Suffix)
{
    QString base = FHvacSystem->SystemTag() + u'-' + Tag0();
    if (!Suffix.isEmpty())
        base += u'-' + Suffix;
    const TOrvInputFile& library = EngineInputFile();
    for (const TCoilCurve& curve : CoilCurves) {
        const QString section = base + u'-' + curve.Part.toString() + u'-' + curve.Kind.toString();
        const bool held = library.SectionPfxExists(section) || library.SectionExists(section);
        // A curve found in the library is stored under the base name, without part and kind: if
        // "SYS4-RF-EIR-FPLR" exists, the slot gets "SYS4-RF". Otherwise the name comes from the
        // variable "RF_EIR_FPLR".
        FCurves.SetByIndex(
            curve.Index,
            held ? base : FHvacSystem->SysVarS(Tag() + curve.Part.toString() + u'_' + curve.Kind.toString()));
    }
}

void TOrvHvacCustomSpec::Assign(TOrvHvacCustomSpec& Dest) const
{
    FAirMixing.AssignTo(Dest.FAirMixing);
    // Copies the efficiency as answered, so a value worked out by an override becomes the
    // destination's stored one.
    Dest.FEfficiency = GetEfficiency();
    Dest.SetEnabled(FEnabled);
    // Goes through the setter, so the destination's Capacity also becomes this coil capacity, even
    // if this part's Capacity was set apart.
    Dest.SetCoilCapacity(FCoilCapacity);
    Dest.FAutoSize = FAutoSize;
    Dest.FLimitTemp = FLimitTemp;
}

bool TOrvHvacCustomSpec::GetNeedWaterLoop(TOrvWaterLoopType LoopType, int Mode) const
{
    // Modes 0 and 1 are false here. Mode 2 asks both again through the virtual call, so an
    // override can answer those two and leave 2 to this method.
    return Mode == 2 && (GetNeedWaterLoop(LoopType, 1) || GetNeedWaterLoop(LoopType, 0));
}
