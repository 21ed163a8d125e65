#include "document/core/engine_services.h"
#include "document/core/load_code_converters.h"
#include "document/zones/zone_sections.h"
#include "document/zones/zone_study_values.h"
#include "framework/base/number_format.h"

#include <QString>
#include <QStringView>

#include <array>
#include <cstddef>

namespace
{

// The lamp families in the order of the replacement model, with the share
// of each in the zone and its lamp types as the split elements name them.
struct TLampFamily
{
    QStringView Share;
    std::array<QStringView, 4> Types;
};
const TLampFamily LampFamilies[] = {
    {u"ZonesLightingIncandescent", {u"Incandescent", u"CompactFluorescent", u"HalogenPARIR", {}}},
    {u"ZonesLightingFluorescent", {u"T12", u"T8", u"T5", {}}},
    {u"ZonesLightingHighPressure", {u"MercuryVapor", u"MetalicHalogen", u"SodiumHighPressure", u"T5HO"}},
};

// The share of a family's lamps of one type that the project replaces by
// another type.
struct TLampReplacement
{
    std::size_t Family;
    std::size_t From;
    std::size_t To;
    QStringView Tag;
};
const TLampReplacement LampReplacements[] = {
    {0, 0, 1, u"ZonesReplacementIncandescentByCompactFluorescent"},
    {0, 0, 2, u"ZonesReplacementIncandescentByHalogenPARIR"},
    {1, 0, 1, u"ZonesReplacementT12ByT8"},
    {1, 0, 2, u"ZonesReplacementT12ByT5"},
    {1, 1, 2, u"ZonesReplacementT8ByT5"},
    {2, 0, 1, u"ZonesReplacementMercuryVaporByMetalicHalogen"},
    {2, 0, 2, u"ZonesReplacementMercuryVaporBySodiumHighPressure"},
    {2, 0, 3, u"ZonesReplacementMercuryVaporByT5HO"},
    {2, 1, 2, u"ZonesReplacementMetalicHalogenBySodiumHighPressure"},
    {2, 1, 3, u"ZonesReplacementMetalicHalogenByT5HO"},
    {2, 2, 3, u"ZonesReplacementSodiumHighPressureByT5HO"},
};

// Reflectors added on the fluorescent lamps, by type.
constexpr std::size_t FluorescentFamily = 1;
const QStringView ReflectorTags[] = {u"ZonesAddedReflectorOnT12", u"ZonesAddedReflectorOnT8",
                                     u"ZonesAddedReflectorOnT5"};

QString SplitTag(QStringView Stage, QStringView Type)
{
    return QStringLiteral("Zones%1%2Repartition").arg(Stage, Type);
}

// Read without adding the element.
double Number(const TXMLZone& Zone, QStringView Tag)
{
    return Zone.PeekNumber(Tag);
}

int Regulation(TXMLZone& Zone)
{
    return static_cast<int>(
        LightingControlCodeToRegulation(Zone.Get_ZonesLightingCtrlsType()->ValueAsInteger(0)));
}

// Each family's share, and all of its lamps of the first type.
TOrvInteriorLighting WholeFamilies(TXMLZone& Zone)
{
    TOrvInteriorLighting record;
    ReferenceData().ResetRemplacement(record, true);
    for (std::size_t f = 0; f < record.size(); ++f) {
        record[f].TypeRepartition = Number(Zone, LampFamilies[f].Share);
        record[f].InitialRepartition[0] = 100;
    }
    return record;
}

// The families as the zone describes them, with the project's replacements
// and reflectors.
TOrvInteriorLighting ZoneFamilies(TXMLZone& Zone)
{
    TOrvInteriorLighting record;
    ReferenceData().ResetRemplacement(record, true);
    for (std::size_t f = 0; f < record.size(); ++f) {
        record[f].TypeRepartition = Number(Zone, LampFamilies[f].Share);
        for (std::size_t t = 0; t < LampFamilies[f].Types.size(); ++t)
            if (!LampFamilies[f].Types[t].isEmpty())
                record[f].InitialRepartition[t] =
                    Number(Zone, SplitTag(u"Present", LampFamilies[f].Types[t]));
    }
    for (const TLampReplacement& replacement : LampReplacements)
        record[replacement.Family].Remplacement1[replacement.From][replacement.To] =
            Number(Zone, replacement.Tag);
    for (std::size_t t = 0; t < std::size(ReflectorTags); ++t)
        record[FluorescentFamily].Remplacement2[t] = Number(Zone, ReflectorTags[t]);
    return record;
}

// The model's final split and density into the zone; a model that did not
// answer (a negative density) changes nothing.
void WriteInventory(TXMLZone& Zone, const TOrvInteriorLighting& Record, double Density)
{
    if (Density < 0)
        return;
    for (std::size_t f = 0; f < Record.size(); ++f)
        for (std::size_t t = 0; t < LampFamilies[f].Types.size(); ++t)
            if (!LampFamilies[f].Types[t].isEmpty())
                Zone.Value(SplitTag(u"Final", LampFamilies[f].Types[t]))
                    ->Set_ValueDouble(Record[f].FinalRepartition[t]);
    Zone.Get_ZonesLightingDensity()->Set_ValueDouble(RoundHalfAwayFromZero(Density, 2));
}

}  // namespace

bool TXMLZone::ComputeLightingInventory()
{
    const TZoneTwins twins = ZoneTwins(*this);
    if (!twins.Reference || !twins.Proposed || IsNewConstruction(*this))
        return false;
    TXMLZone& reference = *twins.Reference;
    TXMLZone& proposed = *twins.Proposed;
    const IOrvReferenceData& model = ReferenceData();
    // Both zones start from the reference zone's default density.
    const double density = reference.Get_ZonesLightingDensity()->GetDefault();

    TOrvInteriorLighting record = WholeFamilies(reference);
    double computed = model.GetComputedLightingDensity(
        record, Regulation(reference), reference.Get_ZonesLightingCtrlsFraction()->ValueAsDouble(0), density);
    WriteInventory(reference, record, computed);

    record = ZoneFamilies(proposed);
    computed = model.GetComputedLightingDensity(
        record, Regulation(proposed), proposed.Get_ZonesLightingCtrlsFraction()->ValueAsDouble(0), density);
    WriteInventory(proposed, record, computed);
    return true;
}

double TXMLZone::GetLightingControlSavings()
{
    TOrvInteriorLighting record;
    const IOrvReferenceData& model = ReferenceData();
    model.ResetRemplacement(record, true);
    record[FluorescentFamily].TypeRepartition = 100;
    record[FluorescentFamily].InitialRepartition[0] = 100;
    const double left = model.GetComputedLightingDensity(record, Regulation(*this), 100, 1);
    // A model that did not answer saves nothing.
    return left < 0 ? 0 : 1 - left;
}

double TXMLZone::GetLightingDensityAfterReplacement()
{
    const double other = Get_ZonesLightingOther()->ValueAsDouble(0);
    const double kept = other + Get_ZonesLightingScrewedCompactFluorescent()->ValueAsDouble(0) +
                                    Get_ZonesLightingHalogenPARIR()->ValueAsDouble(0) ==
                                0
                            ? 100
                            : other;
    const double density = Get_ZonesLightingDensity()->ValueAsDouble(0);
    const double replaced = density * kept / 100 + density * (100 - kept) / 100 * 0.3;
    const double ceiling = Get_ZonesLightingDensity()->GetDefault();
    return ceiling < replaced ? ceiling : replaced;
}
