/*
 * Computes the figures shared by the refrigeration compressors: input power, specific power in
 * kW/TR, the reference kW/TR read from a cubic curve, and the limit on condensing temperature.
 * Stored inputs pass through getters that adjust them to the project's version and refrigerant, so
 * the derived figures and the validity check build on effective values rather than raw fields.
 * Without a project, the getters fall back to neutral results.
 */
#include "models/modules/refrigeration/rfg_compressor_base.h"

#include "framework/base/number_format.h"
#include "models/modules/refrigeration/rfg_cond_evap.h"
#include "models/modules/refrigeration/rfg_messages.h"
#include "models/modules/refrigeration/rfg_project.h"
#include "models/modules/refrigeration/rfg_project_item.h"

#include <algorithm>

namespace
{

// 1 kW in hp, as the refrigeration model uses it.
constexpr long double kHpPerKw = 1.3410221084277331896L;

}  // namespace

// Efficiency is a fraction, not a percentage. With the second row of coefficients, a temperature
// of 20 and an efficiency of 0.9, the cubic gives 1.3304 bhp/TR, which is 0.992 kW/TR at the shaft
// and about 1.102 once divided by the efficiency.
double RfgCurveKwTR(TOrvrfgOrvReference Curve, double Temperature, double Efficiency)
{
    // bhp per TR, cubic in the temperature.
    static constexpr long double kCurves[4][4] = {
        {0, 0, 0, 0},
        {1.8124L, -0.0305L, 0.0004L, -0.000004L},
        {2.42L, -0.0391L, 0.0002L, 0.000001L},
        {2.7779L, -0.0295L, 0.0001L, -0.000002L},
    };
    if (Efficiency == 0)
        return 0;
    // The curve's enum value is the row index with no range check, so a new curve needs its own
    // row here.
    const auto& c = kCurves[static_cast<int>(Curve)];
    const long double t = Temperature;
    const long double bhpPerTR = ((c[3] * t + c[2]) * t + c[1]) * t + c[0];
    return static_cast<double>(bhpPerTR / kHpPerKw / Efficiency);
}

TOrvrfgCustomCompresseur::TOrvrfgCustomCompresseur(TOrvrfgObjects* cObjects, bool cListeRef)
    : TOrvrfgObject(cObjects, nullptr), FListeRef(cListeRef)
{
}

bool TOrvrfgCustomCompresseur::IsV3() const
{
    return Project() && Project()->IsV3();
}

TOrvrfgProjectItem* TOrvrfgCustomCompresseur::Item() const
{
    return Project() ? Project()->Info() : nullptr;
}

// Takes °F whatever the display unit and rounds to whole degrees: 14 gives "-10°C" in a metric
// project, "14°F" otherwise.
QString TOrvrfgCustomCompresseur::FmtTemperature(double Fahrenheit) const
{
    const bool metric = Project() && Project()->UnitesSI();
    const double value = metric ? (Fahrenheit - 32) * 0.5555555555555556 : Fahrenheit;
    return FloatToStrF(value, TFloatFormat::ffFixed, 15, 0, gUserNoThousandsFormatSettings) +
           (metric ? QStringLiteral("°C") : QStringLiteral("°F"));
}

TOrvrfgCompressorType TOrvrfgCustomCompresseur::CompressorType() const
{
    const TOrvrfgProjectItem* item = Item();
    if (FCompressorType == TOrvrfgCompressorType::rktPiston && IsV3() && item &&
        item->FinalRefrigerantIsAmmoniac())
        return TOrvrfgCompressorType::rktReciproque;
    return FCompressorType;
}

double TOrvrfgCustomCompresseur::Efficiency() const
{
    // A version-3 project ignores the stored efficiency, which is why GetIsValid does not require
    // one there.
    return IsV3() ? 0 : FEfficiency;
}

double TOrvrfgCustomCompresseur::GetPolyEfficiency() const
{
    // The stored efficiency is a percentage; without a project 93 becomes 0.93.
    return Project() ? Project()->GetPolyValue(Efficiency(), FPuissanceBHP) : Efficiency() / 100;
}

double TOrvrfgCustomCompresseur::Power() const
{
    return GetMotorKW(1, PolyEfficiency(), FPuissanceBHP);
}

double TOrvrfgCustomCompresseur::InputKwTR() const
{
    return FCapacityTR == 0 ? 0 : Power() / FCapacityTR;
}

TOrvrfgOrvReference TOrvrfgCustomCompresseur::ReferenceCurve() const
{
    const TOrvrfgProjectItem* item = Item();
    return IsV3() && item ? item->ReferenceCurve() : TOrvrfgOrvReference::rorIndefini;
}

double TOrvrfgCustomCompresseur::ReferenceKwTR() const
{
    return RfgCurveKwTR(ReferenceCurve(), TempSatSuccion(), PolyEfficiency());
}

double TOrvrfgCustomCompresseur::TempCondensationMax() const
{
    const TOrvrfgProjectItem* item = Item();
    switch (item ? item->GetRefrigerant(1) : TOrvrfgTypeRefrigerant::rtrfIndefini) {
    case TOrvrfgTypeRefrigerant::rtrfAmmoniac:
        return 95;
    case TOrvrfgTypeRefrigerant::rtrfHalocarbone:
        return 105;
    default:
        return 0;
    }
}

double TOrvrfgCustomCompresseur::GetTempCondensation() const
{
    const TOrvrfgProjectItem* item = Item();
    // With a limited refrigerant the maximum replaces the entered value, even a lower one.
    if (item && item->RefrigerantHaveLimitations())
        return TempCondensationMax();
    // For ammonia, 110 is cut to 95 while 85 stays; an undefined refrigerant has a maximum of 0,
    // so no positive value passes.
    return std::min(FTempCondensation, TempCondensationMax());
}

bool TOrvrfgCustomCompresseur::GetIsValid() const
{
    TOrvrfgObject::GetIsValid();
    if (FPuissanceBHP <= 0)
        AddError(RfgMsg<13003>);
    if (FCapacityTR <= 0)
        AddError(RfgMsg<13004>);
    if (!IsV3() && Efficiency() <= 0)
        AddError(RfgMsg<13005>);
    return ErrorsList().Count() == 0;
}

void TOrvrfgCustomCompresseur::Assign(const TOrvrfgObject& Source)
{
    TOrvrfgObject::Assign(Source);
    // A source of another class gets only the base copy.
    if (const auto* other = dynamic_cast<const TOrvrfgCustomCompresseur*>(&Source)) {
        // Reads the source's effective type, so a piston shown as rktReciproque is stored as such.
        FCompressorType = other->CompressorType();
        FTypeRefroi = other->TypeRefroi();
        FTempSatSuccion = other->TempSatSuccion();
        FTempCondensation = other->TempCondensation();
        FPuissanceBHP = other->FPuissanceBHP;
        FEfficiency = other->Efficiency();
        FCapacityTR = other->FCapacityTR;
    }
}
