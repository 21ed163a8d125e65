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

}  // namespace

QString ProcessTagOf(TOrvProcessID Kind)
{
    return kProcessTags.at(static_cast<size_t>(Kind)).toString();
}

TOrvHeatingSource ProcessEnergySourceOfCode(const QString& Code)
{
    for (size_t i = 0; i < kProcessEnergyCodes.size(); ++i)
        if (kProcessEnergyCodes.at(i) == Code)
            return static_cast<TOrvHeatingSource>(i);
    return TOrvHeatingSource::hsNone;
}

TOrvHeatGain::TOrvHeatGain(TOrvProcessEquipment* Process)
    : TOrvObject(QStringLiteral("CH")), FProcess(Process)
{
}

double TOrvHeatGain::SensibleHeatFraction() const
{
    return Total() > 0 ? Fsensible / Total() : 0;
}

TOrvProcessEquipment::TOrvProcessEquipment(TOrvCustomBuildingSpace* Space, TOrvProcessID Kind)
    : TOrvObject(ProcessTagOf(Kind)), FProcessID(Kind), FHeatGain(this), FBuildingSpace(Space),
      FSchType(ScheduleTypeOfTag(ProcessTagOf(Kind)))
{
    SetTag(u'_' + ProcessTagOf(Kind));
}

bool TOrvProcessEquipment::GetEnabled() const
{
    return EnergySource() != TOrvHeatingSource::hsNone && PowerBTUH() > 0;
}
