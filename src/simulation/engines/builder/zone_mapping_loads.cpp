/*
 * Carries a zone's schedules, internal loads, slab on grade and outside air from the document into
 * its building space. The public steps each take the same TZoneBuild, read the zone's values by
 * tag through its accessors and write them into Build.Space. Figures that contradict each other
 * are reported through AddError, but the mapping carries on with them in place. The lighting
 * density also depends on the rule held in the builder's shared state and on the type of the
 * building.
 */
#include "document/core/base36.h"
#include "document/core/load_code_converters.h"
#include "document/core/site_code_converters.h"
#include "document/zones/zone_sections.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/model_builder_state.h"
#include "simulation/engines/builder/zone_mapping_steps.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"

#include <array>

namespace
{

struct TScheduleOverride
{
    QStringView Tag;
    TOrvScheduleType Type;
};

// The count is written by hand: a ninth row needs it raised, while a count larger than the rows
// would leave entries with an empty tag that MapZoneSchedules would still look up.
constexpr std::array<TScheduleOverride, 8> ScheduleOverrides{{
    {u"ZonesScheduleOccupation", TOrvScheduleType::stOC},
    {u"ZonesScheduleLighting", TOrvScheduleType::stEC},
    {u"ZonesSchedulePlugsLoad", TOrvScheduleType::stEQ},
    {u"ZonesScheduleProcess", TOrvScheduleType::stSR},
    {u"ZonesScheduleVentilation", TOrvScheduleType::stVN},
    {u"ZonesScheduleCoolingSetPoint", TOrvScheduleType::stPR},
    {u"ZonesScheduleHeatingSetPoint", TOrvScheduleType::stPC},
    {u"ZonesScheduleNewAir", TOrvScheduleType::stAN},
}};

// The slab-on-grade insulation the user describes by its transmission
// factor rather than by a listed type.
constexpr int SlabByThermalFactor = 1699;

// The reference building of the code-compliance rules takes the lighting
// density the programme gives the zone, not the user's.
bool TakesDefaultLightingDensity(const TOrvCustomBuilding& Building)
{
    // The rule comes from shared state, not from the zone, so it has to be set before the lighting
    // of a zone is mapped.
    const TOrvRuleType rule = ModelBuilderState().CurrentRuleType;
    return (rule == TOrvRuleType::rtOrvnc || rule == TOrvRuleType::rtOrvnecb) &&
           Building.TypeOf() == TOrvBuildingType::buReference;
}

// The lamp replacements start again from nothing replaced: the first two
// groups hold no lighting, the third all of it, each of its first lamp kind.
void ResetRepartition(TOrvInteriorLighting& Groups)
{
    for (std::size_t g = 0; g < Groups.size(); ++g) {
        Groups[g] = rInteriorLighting{};
        // The fresh value wipes the group first, so these shares must follow it. Only index 2 gets
        // a share, which keeps the total over the groups at 100.
        Groups[g].TypeRepartition = g == 2 ? 100 : 0;
        Groups[g].InitialRepartition[0] = 100;
    }
}

void MapProcess(const TZoneBuild& Build)
{
    TOrvProcessEquipment& process = Build.Space.Process();
    const double power = Build.Number(u"ZonesProcessPower");
    const double sensible = Build.Number(u"ZonesProcessHeatGainSens");
    const double latent = Build.Number(u"ZonesProcessHeatGainLat");
    process.SetPowerBTUH(power);
    // The document holds per cent and the space a fraction: 60 sensible is stored as 0.6.
    process.HeatGain().Setsensible(sensible / 100);
    process.HeatGain().Setlatent(latent / 100);
    // Without power the split does not matter and is not checked. With power, 60 + 40 passes and
    // 70 + 40 is reported, the gains staying as set above.
    if (power > 0 && sensible + latent > 100)
        Build.AddError(OrvBuildMessage::ProcessGainAbove100, Build.SpaceParams());
    process.SetEnergySource(ProcessEnergyCodeToSource(Build.Id(u"ZonesProcessEnergy")));
}

void MapLighting(const TZoneBuild& Build)
{
    TOrvLightingSpec& lighting = Build.Space.ElectricalLoad().LightingSpec();
    lighting.SetTypeOf(LightingTypeCodeToType(Build.Integer(u"ZonesLightingType")));
    TXMLElementVokelle& density = Build.Element(u"ZonesLightingDensity");
    lighting.SetDensity(TakesDefaultLightingDensity(Build.Building) ? density.Get_DefModValueDouble()
                                                                    : density.Get_ValueDouble());
    ResetRepartition(lighting.Repartition());
    lighting.SetPctControled(Build.Number(u"ZonesLightingCtrlsFraction"));
    lighting.SetRegulationType(LightingControlCodeToRegulation(Build.Integer(u"ZonesLightingCtrlsType")));
}

}  // namespace

void MapZoneSchedules(const TZoneBuild& Build)
{
    Build.Space.SetScheduleIdx(Build.Element(u"ZonesScheduleIdx").Get_Value());
    // Each override is written whatever its identifier, so an identifier of 0 is converted and
    // stored too.
    for (const TScheduleOverride& schedule : ScheduleOverrides)
        Build.Space.SetOverrideScheduleIdx(schedule.Type, IntToBase36Len2(Build.Id(schedule.Tag)));
}

void MapZoneLoads(const TZoneBuild& Build)
{
    TOrvCustomBuildingSpace& space = Build.Space;
    space.ExhaustSpec().SetFlow(Build.Number(u"ZonesEshaustDevicesFlow"));
    MapProcess(Build);
    // A plenum's space keeps the cooling set point it already had.
    if (!Build.Plenum)
        space.SetCoolingSetPoint(Build.Number(u"ZonesCoolingSetPoint"));
    MapLighting(Build);
    space.ElectricalLoad().OutletsSpec().SetDensity(Build.Number(u"ZonesPlugsLoad"));
    space.Occupancy().HeatGain().Setsensible(Build.Number(u"ZonesPeopleHeatGainSens"));
    space.Occupancy().HeatGain().Setlatent(Build.Number(u"ZonesPeopleHeatGainLat"));
}

void MapSlabOnGrade(const TZoneBuild& Build)
{
    if (!Build.Flag(u"ZonesSoilContactSlab"))
        return;
    TOrvFloor& floor = Build.Space.Floor();
    floor.SetArea(Build.Number(u"ZonesSlabOnGradeArea"));
    // The space's own area must be set before this step runs. A slab as large as the space is
    // accepted; a larger one is reported and its area kept.
    if (Build.Space.Area() < floor.Area())
        Build.AddError(OrvBuildMessage::SlabAreaAboveSpace, Build.SpaceParams());
    if (Build.Id(u"ZonesSlabOnGradeIsolation") == SlabByThermalFactor)
        floor.SetThermTransFac(Build.Number(u"ZonesSlabOnGradeThermalFactor"));
    else
        floor.SetIsolationType(SlabOnGradeIsolationCodeToIndex(Build.Integer(u"ZonesSlabOnGradeIsolation")));
}

void MapZoneNewAir(const TZoneBuild& Build)
{
    TOrvCustomBuildingSpace& space = Build.Space;
    const double density = Build.Number(u"ZonesOccupationDensity");
    space.SetMinOutsideAirByArea(Build.Flag(u"ZonesNewAirIsPerSurface"));
    // The per-occupant flag alone picks the figure; the per-surface flag is only recorded in the
    // space. The per-surface figure is multiplied by the occupation density first: 0.5 at a
    // density of 20 gives 10.
    space.SetMinOutsideAir(Build.Flag(u"ZonesNewAirIsPerOccupant")
                               ? Build.Zone.Get_ZonesNewAirPerOccupant()->Get_ValueDouble()
                               : Build.Number(u"ZonesNewAirPerSurface") * density);
    space.Occupancy().SetDensity(density);
}
