/*
 * Gives the refrigeration elements of a zone their classes and sums, counts and finds their
 * contents by temperature level. Totals and counts use the Find calls and leave the document
 * unchanged; GetClass, and the searches built on it, go through ChildNode and can add a level that
 * is absent. Whether the contents count as active also depends on the zone above the block,
 * through its HVAC system and its category.
 */
#include "document/zones/zone_refrigeration.h"

#include "document/zones/zone_sections.h"

#include <algorithm>

namespace
{

// Position is the level number: the factories, GetClass and GetLevel all rely on this order, low
// first. Reordering the tags would attach levels to the wrong elements.
constexpr QStringView ChilledCounterClasses[] = {u"LowTempChilledCounter", u"MidTempChilledCounter",
                                                 u"HighTempChilledCounter"};
constexpr QStringView WalkInCoolerClasses[] = {u"LowTempWalkInCooler", u"MidTempWalkInCooler"};

template <std::size_t N> int IndexIn(QStringView Tag, const QStringView (&Tags)[N])
{
    for (std::size_t i = 0; i < N; ++i)
        if (Tag == Tags[i])
            return static_cast<int>(i);
    return -1;
}

template <std::size_t N> bool IsOneOf(QStringView Tag, const QStringView (&Tags)[N])
{
    return IndexIn(Tag, Tags) >= 0;
}

}  // namespace

TXMLNodeFactory TXMLChilledCounterType::FactoryFor(QStringView tag) const
{
    // The list needs its own class for Cases() to reach its Data node; other children stay value
    // elements.
    if (tag == u"ChilledCounter")
        return &TXMLNodeFactoryOf<TXMLChilledCounterList>;
    return TXMLRefrigerationRecord::FactoryFor(tag);
}

double TXMLChilledCounterType::GetTotalLength()
{
    // A total reads what is there and plants nothing.
    TXMLNode* list = FindChildNode(u"ChilledCounter");
    // A missing list, a missing Data node and a Data node of another class all end in a length of
    // 0.
    auto* data = list ? dynamic_cast<TXMLChilledCounterData*>(list->FindChildNode(u"Data")) : nullptr;
    return data ? data->GetTotalCounterLength() : 0;
}

TXMLNodeFactory TXMLZonesChilledCounters::FactoryFor(QStringView tag) const
{
    // Each tag must get the class whose template argument equals its position, since a
    // display-case level takes GetLevel from its type and not from its tag.
    if (tag == ChilledCounterClasses[0])
        return &TXMLNodeFactoryOf<TXMLChilledCounterLowTemperature>;
    if (tag == ChilledCounterClasses[1])
        return &TXMLNodeFactoryOf<TXMLChilledCounterMidTemperature>;
    if (tag == ChilledCounterClasses[2])
        return &TXMLNodeFactoryOf<TXMLChilledCounterHighTemperature>;
    return TXMLRefrigerationRecord::FactoryFor(tag);
}

TXMLChilledCounterType* TXMLZonesChilledCounters::GetClass(int Temperature)
{
    // The range test guards the array access below.
    if (Temperature < 0 || Temperature > 2)
        return nullptr;
    return As<TXMLChilledCounterType>(ChildNode(ChilledCounterClasses[Temperature]));
}

double TXMLZonesChilledCounters::GetTotalDisplayCaseLength()
{
    double length = 0;
    for (QStringView tag : ChilledCounterClasses)
        if (auto* type = FindChild<TXMLChilledCounterType>(tag))
            length += type->GetTotalLength();
    return length;
}

TXMLNodeFactory TXMLZonesWalkInCoolers::FactoryFor(QStringView tag) const
{
    // Both walk-in levels share one class, which is why their GetLevel has to work from the tag.
    if (IsOneOf(tag, WalkInCoolerClasses))
        return &TXMLNodeFactoryOf<TXMLWalkInCoolerType>;
    return TXMLRefrigerationRecord::FactoryFor(tag);
}

TXMLWalkInCoolerType* TXMLZonesWalkInCoolers::GetClass(int Temperature)
{
    if (Temperature < 0 || Temperature > 1)
        return nullptr;
    return As<TXMLWalkInCoolerType>(ChildNode(WalkInCoolerClasses[Temperature]));
}

int TXMLZonesChilledCounters::CountAdditionalChilledCounters() const
{
    int count = 0;
    for (QStringView tag : ChilledCounterClasses) {
        const TXMLNode* type = FindChildNode(tag);
        const TXMLNode* list = type ? type->FindChildNode(u"ChilledCounter") : nullptr;
        const TXMLNode* data = list ? list->FindChildNode(u"Data") : nullptr;
        // The first element of each level is left out, and max keeps an empty list from
        // contributing -1. Levels holding 3, 1 and 0 elements give 2 + 0 + 0 = 2.
        if (data)
            count += std::max(0, data->ChildElementCount() - 1);
    }
    return count;
}

namespace
{

// "CoolerArea" of a walk-in level, read without creating it.
double PeekArea(const TXMLNode& Level)
{
    // An absent area, or a node that is not a value element, counts as 0.
    auto* value = dynamic_cast<const TXMLElementVokelle*>(Level.FindChildNode(u"CoolerArea"));
    return value ? value->ValueAsDouble(0) : 0;
}

}  // namespace

double TXMLZonesWalkInCoolers::GetTotalWalkInArea() const
{
    double area = 0;
    for (QStringView tag : WalkInCoolerClasses)
        if (const TXMLNode* type = FindChildNode(tag))
            area += PeekArea(*type);
    return area;
}

namespace
{

// The zone that holds Block is served by a system that carries
// refrigeration.
bool OnRefrigerationSystem(const TXMLNode& Block)
{
    // Block must be a direct child of the zone; a detached block gives no zone, hence false.
    auto* zone = dynamic_cast<TXMLZone*>(Block.ParentNode());
    TXMLCVC* system = zone ? zone->GetCVCSystem() : nullptr;
    return system && system->CarriesRefrigeration();
}

}  // namespace

bool TXMLZonesChilledCounters::HasDisplayCasesOnSystem()
{
    // The length is tested first, so the building's systems are searched only when there are
    // cases.
    return GetTotalDisplayCaseLength() > 0 && OnRefrigerationSystem(*this);
}

bool TXMLZonesWalkInCoolers::HasWalkInsOnSystem()
{
    return GetTotalWalkInArea() > 0 && OnRefrigerationSystem(*this);
}

namespace
{

// The levels of a zone's block can be active only where its category allows
// them and its system carries refrigeration.
bool LevelsAllowed(const TXMLNode& Block, bool (TXMLZoneContainer::*Option)())
{
    // Zone, system and category can each be missing, and any gap means not allowed. Option is the
    // category flag that belongs to the kind of block.
    auto* zone = dynamic_cast<TXMLZone*>(Block.ParentNode());
    TXMLCVC* system = zone ? zone->GetCVCSystem() : nullptr;
    TXMLZoneContainer* category = zone ? zone->GetCategory() : nullptr;
    return system && category && (category->*Option)() && system->CarriesRefrigeration();
}

}  // namespace

TXMLChilledCounterType* TXMLZonesChilledCounters::GetActiveChilledCounterLevel(int N)
{
    for (int level = 0; level < 3; ++level) {
        TXMLChilledCounterType* type = GetClass(level);
        // N is lowered only for levels that have length, because && skips the decrement otherwise.
        // With lengths 0, 4 and 6 and N = 1, low is skipped, middle brings N to 0 and high is
        // returned. A negative N finds nothing.
        if (type->GetTotalLength() > 0 && N-- == 0)
            return type;
    }
    return nullptr;
}

int TXMLZonesChilledCounters::CountActiveChilledCounterLevels()
{
    // Lengths stored in a zone that may not use them remain in the document but count as 0 levels
    // here; GetActiveChilledCounterLevel does not make this test.
    if (!LevelsAllowed(*this, &TXMLZoneContainer::Get_CHILLED_COUNTER))
        return 0;
    int count = 0;
    for (QStringView tag : ChilledCounterClasses)
        if (auto* type = FindChild<TXMLChilledCounterType>(tag); type && type->GetTotalLength() > 0)
            ++count;
    return count;
}

// With a duplicate id the lowest level wins, then the earliest case. The search goes through
// GetClass, so it can add absent levels.
TXMLChilledCounter* TXMLZonesChilledCounters::FindChilledCounterById(const QString& Id)
{
    for (int level = 0; level < 3; ++level) {
        TXMLChilledCounterData* cases = GetClass(level)->Cases();
        for (int i = 0; i < cases->Count(); ++i)
            if (TXMLChilledCounter* item = cases->GetChilledCounter(i); item->Get_Id() == Id)
                return item;
    }
    return nullptr;
}

int TXMLWalkInCoolerType::GetLevel() const
{
    const int index = IndexIn(LocalName(), WalkInCoolerClasses);
    // 255 lies above both valid levels, so a test such as level < 2 also rejects an unknown tag.
    return index < 0 ? 255 : index;
}

int TXMLZonesWalkInCoolers::CountActiveWalkInLevels()
{
    if (!LevelsAllowed(*this, &TXMLZoneContainer::Get_WALK_IN_COOLER))
        return 0;
    int count = 0;
    for (QStringView tag : WalkInCoolerClasses)
        if (const TXMLNode* type = FindChildNode(tag); type && PeekArea(*type) > 0)
            ++count;
    return count;
}

// Counts as GetActiveChilledCounterLevel does: areas 0 and 12 give the middle level for N = 0 and
// null for N = 1.
TXMLWalkInCoolerType* TXMLZonesWalkInCoolers::GetActiveWalkInLevel(int N)
{
    for (int level = 0; level < 2; ++level) {
        TXMLWalkInCoolerType* type = GetClass(level);
        if (PeekArea(*type) > 0 && N-- == 0)
            return type;
    }
    return nullptr;
}
