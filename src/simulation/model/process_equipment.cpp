#include "simulation/model/process_equipment.h"

#include <array>

namespace
{

constexpr std::array<QStringView, 10> kProcessTags{u"x",  u"HT", u"CL", u"REFG", u"SR",
                                                   u"EC", u"EQ", u"OC", u"IN",   u"SR"};

constexpr std::array<QStringView, 9> kProcessEnergyCodes{u"x",    u"ELEC", u"HOTW", u"NGAS", u"PROP",
                                                         u"MAZO", u"HP",   u"PROC", u"HWHT"};

// The position of the tag among the schedule codes; 0 when it is not one.
TOrvScheduleType ScheduleTypeOfTag(const QString& Tag)
{
    for (int t = 0; t < ScheduleTypeCount; ++t)
        if (ScheduleTypeCode(static_cast<TOrvScheduleType>(t)) == Tag)
            return static_cast<TOrvScheduleType>(t);
    return TOrvScheduleType::stOC;
}

// An object's three tags as its base class makes them from its base tag
// (the tag, the tag followed by "_", that in lower case), made once for the
// thousands of loads a building holds.
struct TObjectTags
{
    QString Tag0;
    QString Tag;
    QString TagLogic;
};

TObjectTags MakeTags(const QString& Tag0)
{
    return {Tag0, Tag0 + u'_', (Tag0 + u'_').toLower()};
}

void Apply(TOrvObject& Object, const TObjectTags& Tags)
{
    Object.SetTag0(Tags.Tag0);
    Object.SetTag(Tags.Tag);
    Object.SetTagLogic(Tags.TagLogic);
}

// A kind's tags, its Tag being "_" + its process tag, and its schedule type.
struct TKindTexts
{
    TObjectTags Tags;
    TOrvScheduleType SchType;
};

const TKindTexts& KindTexts(TOrvProcessID Kind)
{
    static const std::array<TKindTexts, kProcessTags.size()> texts = [] {
        std::array<TKindTexts, kProcessTags.size()> made;
        for (size_t k = 0; k < made.size(); ++k) {
            const QString tag = kProcessTags.at(k).toString();
            made.at(k) = {MakeTags(tag), ScheduleTypeOfTag(tag)};
            made.at(k).Tags.Tag = u'_' + tag;
        }
        return made;
    }();
    return texts.at(static_cast<size_t>(Kind));
}

}  // namespace

QString ProcessTagOf(TOrvProcessID Kind)
{
    return kProcessTags.at(static_cast<size_t>(Kind)).toString();
}

QString ProcessEnergyCodeOf(TOrvHeatingSource Source)
{
    const auto index = static_cast<size_t>(Source);
    return index < kProcessEnergyCodes.size() ? kProcessEnergyCodes.at(index).toString() : QString();
}

TOrvHeatingSource ProcessEnergySourceOfCode(const QString& Code)
{
    for (size_t i = 0; i < kProcessEnergyCodes.size(); ++i)
        if (kProcessEnergyCodes.at(i) == Code)
            return static_cast<TOrvHeatingSource>(i);
    return TOrvHeatingSource::hsNone;
}

TOrvHeatGain::TOrvHeatGain(TOrvProcessEquipment* Process) : FProcess(Process)
{
    static const TObjectTags tags = MakeTags(QStringLiteral("CH"));
    Apply(*this, tags);
}

double TOrvHeatGain::SensibleHeatFraction() const
{
    return Total() > 0 ? Fsensible / Total() : 0;
}

TOrvProcessEquipment::TOrvProcessEquipment(TOrvCustomBuildingSpace* Space, TOrvProcessID Kind)
    : FProcessID(Kind), FHeatGain(this), FBuildingSpace(Space), FSchType(KindTexts(Kind).SchType)
{
    Apply(*this, KindTexts(Kind).Tags);
}

bool TOrvProcessEquipment::GetEnabled() const
{
    return EnergySource() != TOrvHeatingSource::hsNone && PowerBTUH() > 0;
}
