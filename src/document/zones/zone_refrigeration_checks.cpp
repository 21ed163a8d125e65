/*
 * Brings a zone's refrigeration records to valid values: list codes are checked, flags normalized
 * and figures bounded, with defaults from the reference library. Each block checks its own fields
 * and then its levels, and a display-case level ends by matching its cases to its class list.
 * Sizing figures are bounded in the reference building and copied from there into the other one.
 * The copy takes the companion's values as they stand, so the reference building has to be checked
 * first for its bounds to carry over.
 */
#include "document/core/document_navigation.h"
#include "document/core/engine_services.h"
#include "document/core/refrigeration_code_converters.h"
#include "document/core/value_checks.h"
#include "document/zones/zone_refrigeration.h"
#include "document/zones/zone_sections.h"

namespace
{

// The zone Levels elements above Node; none.
TXMLZone* ZoneAbove(const TXMLNode& Node, int Levels)
{
    // Levels is 1 from a block and 2 from a temperature level. Running out of parents, or landing
    // on something other than a zone, gives null.
    const TXMLNode* node = &Node;
    for (int i = 0; node && i < Levels; ++i)
        node = node->ParentNode();
    return dynamic_cast<TXMLZone*>(const_cast<TXMLNode*>(node));
}

// A new construction recovers no heat by default; an existing building
// takes the usual recovery.
void CheckRecoveryType(TXMLElementVokelle& Element, const TXMLZone* Zone)
{
    // Without a zone the project type is unknown and the default is 2501, as for an existing
    // building.
    const bool newConstruction = Zone && Zone->GetProjectType() == TOrvProjectType::ptNewConstruction;
    CheckListChoice(Element, QStringLiteral("CoolingRecoveryType"), newConstruction ? 0 : 2501,
                    QStringLiteral("type de récupération de chaleur"));
}

void CheckDefrostingControl(TXMLElementVokelle& Element)
{
    CheckListChoice(Element, QStringLiteral("DefrostingControlType"), 2400,
                    QStringLiteral("contrôle du dégivrage"));
}

// The library's efficiency of the level kind (level + 1; 0 for another
// level), to two decimals; negative when the lookup fails.
double RefrigerationEfficiency(int Level)
{
    // Levels 0, 1 and 2 become kinds 1, 2 and 3; the 255 of an unknown walk-in tag becomes 0.
    const int kind = Level >= 0 && Level <= 2 ? Level + 1 : 0;
    return Round2(ReferenceData().GetRefrigerationRecoverySystemEfficiency(kind));
}

// A failed lookup (negative) records nothing.
bool ApplyEfficiency(TXMLRefrigerationRecord& Level, double Default)
{
    // The test has to accept 0, since only a negative figure signals a failed lookup.
    if (Default >= 0)
        Level.Value(u"Efficiency")->Set_DefModValueDouble(Default);
    return true;
}

// The proposed building takes the reference building's sizing figures.
void CopyFromCompanion(TXMLRefrigerationRecord& Record, std::initializer_list<QStringView> Tags)
{
    // Without a companion the record keeps its own figures.
    auto* companion = dynamic_cast<TXMLRefrigerationRecord*>(Record.FindCompanion(nullptr));
    if (!companion)
        return;
    for (QStringView tag : Tags)
        Record.Value(tag)->CopyValuesFrom(*companion->Value(tag));
}

// Indexed by GetLevel, as is LevelLists below, so both must stay in the order low, middle, high.
const QStringView LevelDescriptions[] = {u"Comptoir basse température", u"Comptoir moyenne température",
                                         u"Comptoir haute température"};
const QStringView LevelLists[] = {u"ChilledCounterClassLowTemp", u"ChilledCounterClassMidTemp",
                                  u"ChilledCounterClassHighTemp"};
// Two entries only: a walk-in level must be tested against 2 before it is used as an index.
const QStringView WalkInDescriptions[] = {u"Chambre froide basse température",
                                          u"Chambre froide moyenne température"};

}  // namespace

void TXMLChilledCounter::CheckValues()
{
    TXMLZone* zone = GetZone();
    // A case outside any zone is treated like one of the reference building and bounded on its
    // own. In the other building the copy replaces all the checks below, library defaults
    // included.
    if (zone && !IsZoneInReferenceBuilding(zone)) {
        CopyFromCompanion(*this, {u"ChilledCounterLength", u"ChilledCounterAirFlow",
                                  u"ChilledCounterLightingDensity", u"ChilledCounterAntiCondensation"});
        return;
    }
    ClampElementValue(*Value(u"ChilledCounterLength"), false, 0, 0, 10000);
    // The cabinet type comes from the case's class code, so the three defaults below follow the
    // class.
    const int cabinet = static_cast<int>(ChilledCounterClassCodeToCabinetType(GetClassId()));
    const IOrvReferenceData& library = ReferenceData();
    ClampWithDefault(*Value(u"ChilledCounterAirFlow"),
                     library.GetDisplayCabinetConstant(cabinet, OrvReference::rktVentilation), 0, 100);
    ClampWithDefault(*Value(u"ChilledCounterLightingDensity"),
                     library.GetDisplayCabinetConstant(cabinet, OrvReference::rktLighting), 0, 100);
    ClampWithDefault(*Value(u"ChilledCounterAntiCondensation"),
                     library.GetDisplayCabinetConstant(cabinet, OrvReference::rktAntiFogging), 0, 100);
}

QString TXMLChilledCounterType::GetLevelDescription() const
{
    // No range test is needed, as the level classes in use return 0, 1 or 2.
    return LevelDescriptions[GetLevel()].toString();
}

double TXMLChilledCounterType::GetDefaultRefrigerationEfficiency() const
{
    return RefrigerationEfficiency(GetLevel());
}

bool TXMLChilledCounterType::ApplyDefaultRefrigerationEfficiency()
{
    return ApplyEfficiency(*this, GetDefaultRefrigerationEfficiency());
}

void TXMLChilledCounterType::CheckValues()
{
    CheckListChoiceOrDefault(*Value(u"DefrostingType"), QStringLiteral("DefrostingType"), false);
    CheckListChoiceOrDefault(*Value(u"AntiCondensationControlType"),
                             QStringLiteral("AntiCondensationControlType"), false);
    CheckDefrostingControl(*Value(u"DefrostingControlType"));
    ClampWithDefault(*Value(u"Efficiency"), GetDefaultRefrigerationEfficiency(), 4, 30);
    NormalizeElementBoolean(*Value(u"MechanicUnderCooling"), false);
    // Two steps up: the level's parent is the block and the block's parent is the zone.
    CheckRecoveryType(*Value(u"CoolingRecoveryType"), ZoneAbove(*this, 2));
    // This ceiling is lower than the 40000000 applied to the block and to the walk-in coolers.
    ClampElementValue(*Value(u"CoolingRecoveryValue"), false, 0, 0, 30000000);
    NormalizeElementBoolean(*Value(u"CoolingLightingRegulation"), false);
    // The level selects the list its cases must match, for instance ChilledCounterClassMidTemp for
    // level 1. This step may add and remove cases, so pointers to cases held from before the check
    // may no longer be valid.
    Cases()->SyncCountersWithClassList(LevelLists[GetLevel()].toString());
}

void TXMLZonesChilledCounters::CheckValues()
{
    CheckListChoiceOrDefault(*Value(u"CompressorCondensingType"), QStringLiteral("CompressorCondensingType"),
                             false);
    CheckListChoiceOrDefault(*Value(u"PressureControl"), QStringLiteral("PressureControl"), false);
    CheckListChoiceOrDefault(*Value(u"ChilledCountersDehumidification"),
                             QStringLiteral("ChilledCountersDehumidification"), false);
    // The block is a direct child of the zone, hence one step where a level needs two.
    CheckRecoveryType(*Value(u"CoolingRecoveryType"), ZoneAbove(*this, 1));
    ClampElementValue(*Value(u"CoolingRecoveryValue"), false, 0, 0, 40000000);
    // GetClass supplies each level, so after a check all three exist even in a zone that had none.
    for (int level = 0; level < 3; ++level)
        GetClass(level)->CheckValues();
}

QString TXMLWalkInCoolerType::GetLevelDescription() const
{
    const int level = GetLevel();
    // The 255 of an unknown tag would read past the table, so it gives an empty text.
    return level < 2 ? WalkInDescriptions[level].toString() : QString();
}

double TXMLWalkInCoolerType::GetDefaultRefrigerationEfficiency() const
{
    return RefrigerationEfficiency(GetLevel());
}

bool TXMLWalkInCoolerType::ApplyDefaultRefrigerationEfficiency()
{
    return ApplyEfficiency(*this, GetDefaultRefrigerationEfficiency());
}

void TXMLWalkInCoolerType::CheckValues()
{
    const int level = GetLevel();
    CheckListChoiceOrDefault(*Value(u"DefrostingType"), QStringLiteral("DefrostingType"), false);
    // Under an unknown tag only this check is skipped; the other fields are still brought into
    // range.
    if (level < 2)
        CheckDefrostingControl(*Value(u"DefrostingControlType"));
    ClampWithDefault(*Value(u"Efficiency"), GetDefaultRefrigerationEfficiency(), 4, 30);
    NormalizeElementBoolean(*Value(u"MechanicUnderCooling"), false);
    // Unlike the display-case levels, this does not go through CheckRecoveryType, so the zone's
    // project type is not consulted here.
    CheckListChoiceOrDefault(*Value(u"CoolingRecoveryType"), QStringLiteral("CoolingRecoveryType"), false);
    ClampElementValue(*Value(u"CoolingRecoveryValue"), false, 0, 0, 40000000);
    NormalizeElementBoolean(*Value(u"CoolerLightingRegulation"), false);

    // The checks above run in both buildings; only the three sizing figures below depend on which
    // building holds the zone.
    TXMLZone* zone = ZoneAbove(*this, 2);
    if (zone && !IsZoneInReferenceBuilding(zone)) {
        CopyFromCompanion(*this, {u"CoolerArea", u"CoolerLighting", u"CoolerAirFlow"});
        return;
    }
    // A cooler cannot be larger than its zone: with a ZonesArea of 200 the upper limit is 200.
    // Outside a zone the limit is 0, which leaves no area.
    ClampElementValue(*Value(u"CoolerArea"), false, 0, 0, zone ? zone->PeekNumber(u"ZonesArea") : 0);
    // Cold-room level kinds: 1 low, 2 middle, 0 otherwise.
    const int kind = level < 2 ? level + 1 : 0;
    const IOrvReferenceData& library = ReferenceData();
    // Both defaults depend on the level kind, so the same cooler gets different figures as low and
    // as middle temperature.
    ClampWithDefault(*Value(u"CoolerLighting"), library.GetColdRoomConstant(kind, OrvReference::rktLighting),
                     0, 10);
    ClampWithDefault(*Value(u"CoolerAirFlow"),
                     library.GetColdRoomConstant(kind, OrvReference::rktVentilation), 0, 20);
}

void TXMLZonesWalkInCoolers::CheckValues()
{
    CheckListChoiceOrDefault(*Value(u"CompressorCondensingType"), QStringLiteral("CompressorCondensingType"),
                             false);
    CheckListChoiceOrDefault(*Value(u"PressureControl"), QStringLiteral("PressureControl"), false);
    CheckRecoveryType(*Value(u"CoolingRecoveryType"), ZoneAbove(*this, 1));
    ClampElementValue(*Value(u"CoolingRecoveryValue"), false, 0, 0, 40000000);
    // As with the display cases, checking creates whichever of the two levels is absent.
    for (int level = 0; level < 2; ++level)
        GetClass(level)->CheckValues();
}
