/*
 * Turns the document's zones into building spaces. BuildZones lists the zones once and repeats
 * BuildPass over that list until GeometryIndex, a counter in the shared flags, reaches the number
 * of zones. BuildPass picks the zones that are due, and BuildZone creates one space and runs the
 * mapping steps on it in a fixed order. The steps receive a TZoneBuild, which bundles the zone,
 * its space and the flags with the typed readers defined first.
 */
#include "simulation/engines/builder/zone_mapping.h"

#include "document/building/study_record.h"
#include "document/building/vocation.h"
#include "document/zones/zone_sections.h"
#include "framework/base/orv_exception.h"
#include "simulation/engines/builder/build_flags.h"
#include "simulation/engines/builder/build_log.h"
#include "simulation/engines/builder/build_messages.h"
#include "simulation/engines/builder/zone_equipment_mapping.h"
#include "simulation/engines/builder/zone_mapping_steps.h"
#include "simulation/engines/builder/zone_system_assignment.h"
#include "simulation/model/building_space.h"
#include "simulation/model/custom_building.h"

#include <QScopeGuard>

#include <vector>

// The build of one zone ------------------------------------------------------

TXMLElementVokelle& TZoneBuild::Element(QStringView Tag) const
{
    // The lookup is dereferenced, so Tag must name an element the zone has. The typed readers
    // below all go through here.
    return *Zone.Value(Tag);
}

double TZoneBuild::Number(QStringView Tag) const
{
    return Element(Tag).Get_ValueDouble();
}

bool TZoneBuild::Flag(QStringView Tag) const
{
    return Element(Tag).Get_ValueBoolean();
}

int TZoneBuild::Id(QStringView Tag) const
{
    return Element(Tag).ValueAsId();
}

int TZoneBuild::Integer(QStringView Tag) const
{
    return Element(Tag).Get_ValueInteger();
}

// Keeps the name first and the id last: a Middle of one entry gives three parameters, an empty one
// gives two.
QStringList TZoneBuild::SpaceParams(const QStringList& Middle) const
{
    return QStringList{QStringLiteral("SpaceName=") + Space.Name()} + Middle +
           QStringList{QStringLiteral("XMLID=") + Space.XMLID()};
}

void TZoneBuild::AddError(int Code, const QStringList& Params) const
{
    Building.Errors().AddError(Code, Params, QString());
}

namespace
{

void BuildZone(TXMLVocation& Vocation, TXMLZoneContainer& Category, TXMLZone& Zone,
               TOrvCustomBuilding& Building, TBuildFlags& Flags)
{
    const bool plenum = Category.Get_PLENUM();
    TOrvCustomBuildingSpace& space = plenum ? *Building.NewPlenumSpace(true) : *Building.NewSpace();
    // Name and id are set before anything else, since the log group and the steps' messages use
    // them.
    space.SetName(Zone.Get_DisplayName());
    space.SetXMLID(Zone.Get_Id());
    TXMLEtudeContainer& study = *Vocation.Get_Etude();
    const TZoneBuild build{Vocation, study, Category, Zone, space, Building, Flags, plenum};

    BuildLogGroup(space.Name());
    // Closes the group on every way out, so an exception from a mapping step does not leave it
    // open.
    const auto closeGroup = qScopeGuard([] { BuildLogEnd(); });
    if (Flags.GeometryMode)
        BuildLogEntry(QStringLiteral("GéoIdx"), Flags.GeometryIndex);
    // Must be set before MapBasement, which compares the underground floor with this area and
    // subtracts it.
    space.SetZoneArea(build.Number(u"ZonesArea"));
    BuildLogEntry(QStringLiteral("Area"), space.ZoneArea());
    space.SetForceSingleZone(study.Get_BldgZoneInputMode()->Get_ValueInteger() >= 2);
    BuildLogEntry(QStringLiteral("Est type thermique"), space.ForceSingleZone());

    // Plenum spaces get neither schedules nor, further down, a heating set point; they have the
    // return air step at the end instead.
    if (!plenum)
        MapZoneSchedules(build);
    MapZoneLoads(build);
    MapSlabOnGrade(build);
    if (!plenum)
        space.SetHeatingSetPoint(build.Number(u"ZonesHeatingSetPoint"));
    space.SetHeight(build.Number(u"ZonesHeight"));
    // The zone's pools, walk-in coolers and display counters are built here,
    // before the zone takes its system.
    MapZoneEquipment(Zone, space, Building);
    AssignZoneSystem(build);
    MapZoneNewAir(build);
    MapZoneEnvelope(build);
    MapBasement(build);
    MapZoning(build);
    if (plenum)
        MapPlenumReturnAir(build);
}

// A real zone of the document and what the passes ask of it.
struct TZoneEntry
{
    TXMLZoneContainer* Category;
    TXMLZone* Zone;
    int GeometryIndex;
    bool Plenum;
};

// The real zones in document order, read once: in geometry mode a pass
// looks at every zone, and a building takes up to one pass per zone.
std::vector<TZoneEntry> ZoneEntries(const TXMLZoneCategoryDataContainer& Categories)
{
    std::vector<TZoneEntry> entries;
    // Both loops start at 1, so item 0 of the categories and of each zone list never becomes an
    // entry. A category without a Data child adds none.
    for (int c = 1; c < Categories.Count(); ++c) {
        TXMLZoneContainer* category = Categories.GetZoneCategory(c);
        const bool plenum = category->Get_PLENUM();
        const auto* zones = category->FindChild<TXMLDataContainer>(u"Data");
        for (int z = 1; zones != nullptr && z < zones->Count(); ++z) {
            TXMLZone* zone = zones->Get_Zone(z);
            entries.push_back({category, zone, zone->Get_ZonesGeometryIndex(), plenum});
        }
    }
    return entries;
}

// In geometry mode a zone is taken when its geometry index is the next one;
// DOE-2 has no plenum spaces of its own, so a plenum zone only uses up its
// index there.
void BuildPass(TXMLVocation& Vocation, const std::vector<TZoneEntry>& Zones, TOrvCustomBuilding& Building,
               TBuildFlags& Flags, bool& SpaceMade)
{
    // The index moves on within a pass, so one pass can take several zones. With geometry indexes
    // 1, 0, 2 in document order, the first pass takes only 0 and the second takes 1 and then 2.
    for (const TZoneEntry& entry : Zones) {
        if (Flags.GeometryMode && entry.GeometryIndex != Flags.GeometryIndex)
            continue;
        if (Flags.GeometryMode && Flags.Engine == TOrvCalculationType::ctDOE2 && entry.Plenum) {
            // The flag is kept in Flags rather than locally, so later passes do not repeat the
            // warning.
            if (!Flags.PlenumWarningGiven)
                Building.Warnings().AddError(OrvBuildMessage::PlenumZonesSkipped,
                                             {QStringLiteral("Feature=Plénums")}, QString());
            Flags.PlenumWarningGiven = true;
            ++Flags.GeometryIndex;
            continue;
        }
        BuildZone(Vocation, *entry.Category, *entry.Zone, Building, Flags);
        SpaceMade = true;
        // Advanced after the build, so BuildZone logs the index of its own zone. Outside geometry
        // mode it simply counts: five zones leave it five higher after one pass, which ends the
        // loop in BuildZones.
        ++Flags.GeometryIndex;
    }
}

}  // namespace

void BuildZones(TXMLVocation& Vocation, TOrvCustomBuilding& Building, TBuildFlags& Flags)
{
    BuildLogGroup(QStringLiteral("Zones"));
    const auto closeGroup = qScopeGuard([] { BuildLogEnd(); });
    const TXMLZoneCategoryDataContainer* categories = ZoneCategoriesOf(&Vocation);
    if (categories == nullptr)
        return;
    const std::vector<TZoneEntry> zones = ZoneEntries(*categories);
    Flags.GeometryIndex = 0;
    // Every pass takes at least one zone or raises, so the passes end.
    while (static_cast<int>(zones.size()) > Flags.GeometryIndex) {
        const int start = Flags.GeometryIndex;
        bool spaceMade = false;
        BuildPass(Vocation, zones, Building, Flags, spaceMade);
        // A DOE-2 pass may only use up plenum indexes and make no space, which still counts as
        // progress; hence the limit to NotDoe2.
        if (!spaceMade && Flags.NotDoe2)
            throw EOrvException(QStringLiteral("Ne devrait jamais arriver !"));
        // Catches gaps and duplicates. With indexes 0 and 0 the first pass moves on to 1, the
        // second finds no zone there, and the message names zone 1 unless the check above has
        // raised first.
        if (Flags.GeometryIndex == start)
            throw EOrvException(
                QStringLiteral("Erreur avec Géométrie... Zone #%1 introuvable !").arg(Flags.GeometryIndex));
    }
}
