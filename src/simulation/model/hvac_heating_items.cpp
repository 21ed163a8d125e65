/*
 * Builds the heating items of a heating part and runs lookup, enabling and copying over them. The
 * list's constructor creates one item of each kind, and each item builds its own energy source
 * from the building it reaches through the part, so the part must already know its system. Later
 * work goes by kind rather than by position: copying a list finds the matching item in the other
 * list, then lets the virtual Assign copy the source and what the kind adds.
 */
#include "simulation/model/hvac_heating_items.h"

#include "simulation/model/hvac_spec.h"
#include "simulation/model/hvac_system.h"

#include <algorithm>
#include <array>

namespace
{

// Indexed by the numeric value of the kind, so the codes must keep the order of
// TOrvHeatingItemType.
constexpr std::array<QStringView, HeatingItemTypeCount> HeatingItemCodes{u"x",  u"VN", u"ZH",
                                                                         u"BB", u"PH", u"HUMD"};

}  // namespace

QString HeatingItemCode(TOrvHeatingItemType Type)
{
    // A value beyond the table makes at() throw std::out_of_range instead of reading past the end.
    return HeatingItemCodes.at(static_cast<size_t>(Type)).toString();
}

// Item ----------------------------------------------------------------------

TOrvCustomHeating::TOrvCustomHeating(TOrvHeatingItemType Kind, TOrvHvacCustomSpec* HeatingSystem,
                                     const QString& TagName, TOrvLoopUtilizationType Loop)
    : FtypeOf(Kind), FSource(TagName + u'_', this, HeatingSystem->HvacSystem()->Building()),
      FHeatingSystem(HeatingSystem), FTypeOfLoop(Loop)
{
    // The source is already built here. FSource is declared before FHeatingSystem, so the building
    // had to come from the constructor's parameter; HvacSystem() would have read a pointer not yet
    // set.
    InitTags(TagName, true);
}

TOrvCustomHeating::TOrvCustomHeating(TOrvHeatingItemType Kind, TOrvHvacCustomSpec* HeatingSystem,
                                     TOrvLoopUtilizationType Loop)
    : TOrvCustomHeating(Kind, HeatingSystem, HeatingSystem->Tag0() + HeatingItemCode(Kind), Loop)
{
}

TOrvHvacCustomSystem* TOrvCustomHeating::HvacSystem() const
{
    return FHeatingSystem->HvacSystem();
}

// The destination keeps its own heating part, adjustment factor and loop use; it should be of the
// same kind, since its kind is overwritten.
void TOrvCustomHeating::Assign(TOrvCustomHeating& Dest) const
{
    Dest.FtypeOf = FtypeOf;
    Dest.InitTags(Tag0(), true);
    FSource.AssignTo(Dest.FSource);
}

// Kinds ----------------------------------------------------------------------

TOrvVentilationHeating::TOrvVentilationHeating(TOrvHvacCustomSpec* HeatingSystem)
    : TOrvCustomHeating(TOrvHeatingItemType::hitVentilation, HeatingSystem,
                        TOrvLoopUtilizationType::lutCentral)
{
}

bool TOrvVentilationHeating::GetEnabled() const
{
    // The override also counts in TOrvHeatings::IsValid, so a baseboard system has its heating
    // enabled even when no source is.
    return HvacSystem()->IsBaseBoard() || TOrvCustomHeating::GetEnabled();
}

TOrvLoopUtilizationType TOrvVentilationHeating::GetTypeOfLoop() const
{
    // Asked of the system at each call, so the answer follows a later change of system type.
    return HvacSystem()->TypeOf() == TOrvHvacSystemType::sys12 ? TOrvLoopUtilizationType::lutPeripheral
                                                               : TOrvCustomHeating::GetTypeOfLoop();
}

TOrvTerminalHeating::TOrvTerminalHeating(TOrvHvacCustomSpec* HeatingSystem)
    : TOrvCustomHeating(TOrvHeatingItemType::hitZoneHeat, HeatingSystem,
                        TOrvLoopUtilizationType::lutPeripheral)
{
}

void TOrvTerminalHeating::Assign(TOrvCustomHeating& Dest) const
{
    TOrvCustomHeating::Assign(Dest);
    // A destination of another kind gets the common values only.
    if (auto* terminal = dynamic_cast<TOrvTerminalHeating*>(&Dest))
        terminal->FDeltaT = FDeltaT;
}

TOrvBaseBoardHeating::TOrvBaseBoardHeating(TOrvHvacCustomSpec* HeatingSystem)
    : TOrvCustomHeating(TOrvHeatingItemType::hitBaseBoard, HeatingSystem,
                        TOrvLoopUtilizationType::lutPeripheral)
{
}

TOrvPreHeating::TOrvPreHeating(TOrvHvacCustomSpec* HeatingSystem)
    : TOrvCustomHeating(TOrvHeatingItemType::hitPreHeat, HeatingSystem, TOrvLoopUtilizationType::lutCentral)
{
}

double TOrvPreHeating::SetPoint() const
{
    return std::clamp(FSetPoint, MinSetPoint, MaxSetPoint);
}

void TOrvPreHeating::Assign(TOrvCustomHeating& Dest) const
{
    TOrvCustomHeating::Assign(Dest);
    // The limited value is what travels: a stored 90 arrives in the other item as 70, while this
    // item still holds 90.
    if (auto* preheat = dynamic_cast<TOrvPreHeating*>(&Dest))
        preheat->FSetPoint = SetPoint();
}

TOrvHumidifyingSystem::TOrvHumidifyingSystem(TOrvHvacCustomSpec* HeatingSystem)
    : TOrvCustomHeating(TOrvHeatingItemType::hitHumidifier, HeatingSystem, QStringLiteral("HUMD"),
                        TOrvLoopUtilizationType::lutCentral)
{
    Source().SetNominalPower(1);
}

// List -----------------------------------------------------------------------

TOrvHeatings::TOrvHeatings(TOrvHvacCustomSpec* HeatingSystem) : FHeatingSystem(HeatingSystem)
{
    // The order of these calls is the order in which the heating part writes its items.
    Add(std::make_unique<TOrvVentilationHeating>(HeatingSystem));
    Add(std::make_unique<TOrvTerminalHeating>(HeatingSystem));
    Add(std::make_unique<TOrvBaseBoardHeating>(HeatingSystem));
    Add(std::make_unique<TOrvPreHeating>(HeatingSystem));
    Add(std::make_unique<TOrvHumidifyingSystem>(HeatingSystem));
}

TOrvCustomHeating* TOrvHeatings::FindHeating(TOrvHeatingItemType Type) const
{
    const auto found = std::find_if(begin(), end(),
                                    [Type](const TOrvCustomHeating* item) { return item->TypeOf() == Type; });
    // Callers must allow for null when the list has no item of that kind.
    return found == end() ? nullptr : *found;
}

bool TOrvHeatings::IsValid() const
{
    return std::any_of(begin(), end(), [](const TOrvCustomHeating* item) { return item->GetEnabled(); });
}

void TOrvHeatings::Assign(TOrvHeatings& Dest) const
{
    for (const TOrvCustomHeating* item : *this)
        if (TOrvCustomHeating* other = Dest.FindHeating(item->TypeOf()))
            item->Assign(*other);
}
