/*
 * Puts the heating part and its items into the variable list. TOrvCustomHeating::Vlist sets the
 * common frame: values shared by the kinds, then the VlistOwnValues hook that a kind overrides,
 * then the energy source. The heating part lists its shared values and its hot-water and heat-pump
 * answers before handing over to the items.
 */
#include "framework/model/var_list.h"
#include "simulation/model/hvac_heating.h"

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

}  // namespace

void TOrvCustomHeating::Vlist(TOrvvarList& sl)
{
    TOrvObject::Vlist(sl, ClassName());
    sl.addFmt(QStringLiteral("AjustmentFactor"), FAjustmentFactor, kListed);
    sl.addFmt(QStringLiteral("TypeOf"), HeatingItemCode(FtypeOf));
    sl.addFmt(QStringLiteral("MaximumLoad"), MaximumLoad(), kListed);
    sl.addFmt(QStringLiteral("TypeOfLoop"), LoopUtilizationCaption(TypeOfLoop()));
    // Called before the source lists itself, so the kind's values stay beside the item's own.
    VlistOwnValues(sl);
    sl.SetGoSort(false);
    FSource.Vlist(sl);
    sl.AddTitle(ClassName(), QString(), QStringLiteral("-"));
}

void TOrvTerminalHeating::VlistOwnValues(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("DeltaT"), FDeltaT, kListed);
}

void TOrvBaseBoardHeating::VlistOwnValues(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("ControlType"), ControlTag());
    sl.addFmt(QStringLiteral("ResetSchedule"), FResetSchedule);
    sl.addFmt(QStringLiteral("MultFactor"), FMultFactor, kListed);
}

void TOrvPreHeating::VlistOwnValues(TOrvvarList& sl)
{
    // Shows the limited set point, the same one Execute writes, so a stored 90 is listed as 70.
    sl.addFmt(QStringLiteral("SetPoint"), SetPoint(), kListed);
}

void TOrvHumidifyingSystem::VlistOwnValues(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("MinSetPoint"), FMinSetPoint, kListed);
}

void TOrvHvacCustomHeatingSystem::Vlist(TOrvvarList& sl)
{
    TOrvHvacCustomSpec::Vlist(sl);
    sl.AddNodeAndTitle(ClassName());
    sl.addFmt(QStringLiteral("HasHotWater"), HasHotWater(), false);
    sl.addFmt(QStringLiteral("HasHotLtWater"), HasHotLtWater(), false);
    sl.addFmt(QStringLiteral("VentIsHeatPump"), VentIsHeatPump(), false);
    sl.SetGoSort(false);
    sl.DecLevel();
    FHeatings.Vlist(sl);
}
