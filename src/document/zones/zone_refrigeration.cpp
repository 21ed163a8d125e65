#include "document/zones/zone_refrigeration.h"

#include "document/zones/zone_sections.h"

#include <algorithm>

namespace
{

constexpr QStringView ChilledCounterClasses[] = {u"LowTempChilledCounter", u"MidTempChilledCounter",
                                                 u"HighTempChilledCounter"};
constexpr QStringView WalkInCoolerClasses[] = {u"LowTempWalkInCooler", u"MidTempWalkInCooler"};

template <std::size_t N> bool IsOneOf(QStringView Tag, const QStringView (&Tags)[N])
{
    for (QStringView candidate : Tags)
        if (Tag == candidate)
            return true;
    return false;
}

}  // namespace

TXMLNodeFactory TXMLChilledCounterType::FactoryFor(QStringView tag) const
{
    if (tag == u"ChilledCounter")
        return &TXMLNodeFactoryOf<TXMLChilledCounterList>;
    return TXMLRefrigerationRecord::FactoryFor(tag);
}

double TXMLChilledCounterType::GetTotalLength()
{
    // A total reads what is there and plants nothing.
    TXMLNode* list = FindChildNode(u"ChilledCounter");
    TXMLNode* data = list ? list->FindChildNode(u"Data") : nullptr;
    double length = 0;
    if (data)
        for (TXMLNode* item : data->ChildElements())
            if (auto* value = dynamic_cast<TXMLElementVokelle*>(item->FindChildNode(u"ChilledCounterLength")))
                length += value->ValueAsDouble(0);
    return length;
}

TXMLNodeFactory TXMLZonesChilledCounters::FactoryFor(QStringView tag) const
{
    if (IsOneOf(tag, ChilledCounterClasses))
        return &TXMLNodeFactoryOf<TXMLChilledCounterType>;
    return TXMLRefrigerationRecord::FactoryFor(tag);
}

TXMLChilledCounterType* TXMLZonesChilledCounters::GetClass(int Temperature)
{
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
        if (data)
            count += std::max(0, data->ChildElementCount() - 1);
    }
    return count;
}

double TXMLZonesWalkInCoolers::GetTotalWalkInArea() const
{
    double area = 0;
    for (QStringView tag : WalkInCoolerClasses) {
        const TXMLNode* type = FindChildNode(tag);
        if (auto* value =
                type ? dynamic_cast<const TXMLElementVokelle*>(type->FindChildNode(u"CoolerArea")) : nullptr)
            area += value->ValueAsDouble(0);
    }
    return area;
}

namespace
{

// The zone that holds Block is served by a system that carries
// refrigeration.
bool OnRefrigerationSystem(const TXMLNode& Block)
{
    auto* zone = dynamic_cast<TXMLZone*>(Block.ParentNode());
    TXMLCVC* system = zone ? zone->GetCVCSystem() : nullptr;
    return system && system->CarriesRefrigeration();
}

}  // namespace

bool TXMLZonesChilledCounters::HasDisplayCasesOnSystem()
{
    return GetTotalDisplayCaseLength() > 0 && OnRefrigerationSystem(*this);
}

bool TXMLZonesWalkInCoolers::HasWalkInsOnSystem()
{
    return GetTotalWalkInArea() > 0 && OnRefrigerationSystem(*this);
}
