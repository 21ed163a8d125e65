/*
 * Writes a building space, and the list of spaces with its totals, as named values into a
 * TOrvvarList. A space puts down its own figures first, then its schedules type by type, then
 * hands the same list to its loads, surfaces and thermal zones. The list of spaces lets its base
 * class list first and adds a node of totals. Levels are kept by hand: a node opened with
 * AddNodeAndTitle needs its own DecLevel, or what follows lands one level too deep. Reading the
 * totals also fills the caches that the list of spaces keeps.
 */
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/building_spaces.h"
#include "simulation/model/custom_building.h"
#include "simulation/model/process_equipment.h"
#include "simulation/model/water_loops.h"

#include <array>

namespace
{

// Four decimals for the figures given this format; flags and texts are added without it.
constexpr TOrvNumFmt kListed{.Decimals = 4};
// Fixes the order in which the sides are listed, both for a space's ratios and for the totals.
constexpr std::array kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast, TOrvOrientation::oSouth,
                            TOrvOrientation::oWest};

// French and English, by cooking energy.
constexpr std::array<QStringView, 6> kCookingEnergyTexts{u"Electricité", u"Electricity", u"GazNaturel",
                                                         u"NaturalGas",  u"Propane",     u"Propane"};

// The enumerator's number is the index into OrientationCodes, so that table has to follow the
// order of the enumeration.
QString Code(TOrvOrientation o)
{
    return OrientationCodes.at(static_cast<size_t>(o)).toString();
}

}  // namespace

// Whether the space is valid, its check's messages taken back off the
// building's lists: listing a space must not add them a second time.
bool TOrvCustomBuildingSpace::ListedValidity()
{
    // Without a building there are no message lists to restore, so the check runs directly.
    if (!FBuilding)
        return GetIsValid();
    // The check is passed as a lambda, not as a finished answer: had GetIsValid run before this
    // call, its messages would already be on the two lists.
    return AnswerLeavingNoMessage(FBuilding->Errors(), FBuilding->Warnings(),
                                  [this] { return GetIsValid(); });
}

void TOrvCustomBuildingSpace::Vlist(TOrvvarList& sl)
{
    // The last DecLevel of this method has no AddNodeAndTitle to match it here: it pairs with this
    // call.
    TOrvObject::Vlist(sl, FName);
    sl.addFmt(QStringLiteral("IsValid"), ListedValidity(), false);
    sl.addFmt(QStringLiteral("KindOf"), KindOf(), false);
    sl.addFmt(QStringLiteral("DeltaT1"), DeltaT1(), kListed);
    sl.addFmt(QStringLiteral("DeltaT2"), DeltaT2(), kListed);
    sl.addFmt(QStringLiteral("DeltaT3"), DeltaT3(), kListed);
    for (TOrvOrientation o : kSides)
        sl.addFmt(QStringLiteral("WindowToWallRatio ") + Code(o), WindowToWallRatio(o), kListed);
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    // Taken from the accessor, so the listing shows what it answers; the heating set point further
    // down is the stored field itself.
    sl.addFmt(QStringLiteral("CoolingSetPoint"), CoolingSetPoint(), kListed);
    sl.addFmt(QStringLiteral("ElectronicThermostats"), FElectronicThermostats, false);
    sl.addFmt(QStringLiteral("ExhaustFlow"), ExhaustFlow(), kListed);
    sl.addFmt(QStringLiteral("ForceSingleZone"), FForceSinglezone, false);
    sl.addFmt(QStringLiteral("IsNonGeometric"), IsNonGeometric(), false);
    sl.addFmt(QStringLiteral("HasCooking"), HasCooking(), false);
    sl.addFmt(QStringLiteral("HasProcess"), HasProcess(), false);
    sl.addFmt(QStringLiteral("HeatingSetPoint"), FHeatingSetPoint, kListed);
    sl.addFmt(QStringLiteral("Height"), FHeight, kListed);
    sl.addFmt(QStringLiteral("Identity"), FIdentity);
    sl.addFmt(QStringLiteral("IsDummy"), IsDummy(), false);
    sl.addFmt(QStringLiteral("IsOk"), IsOk(), false);
    sl.addFmt(QStringLiteral("IsPlenum"), IsPlenum(), false);
    sl.addFmt(QStringLiteral("IsReal"), IsReal(), false);
    sl.addFmt(QStringLiteral("IsUnderFlow"), IsUnderFlow(), false);
    sl.addFmt(QStringLiteral("IsUnderGround"), IsUnderGround(), false);
    sl.addFmt(QStringLiteral("MinOutsideAir"), FMinOutsideAir, kListed);
    sl.addFmt(QStringLiteral("MinOutsideAirByArea"), FMinOutsideAirByArea, false);
    sl.addFmt(QStringLiteral("Name"), FName);
    sl.addFmt(QStringLiteral("NightSetBack"), FNightSetBack, false);
    sl.addFmt(QStringLiteral("OAflow"), OAflow(), kListed);
    sl.addFmt(QStringLiteral("OutsideAirFlow"), OutsideAirFlow(), kListed);
    sl.addFmt(QStringLiteral("OutsideAirFlowRec"), OutsideAirFlowRec(), kListed);
    sl.addFmt(QStringLiteral("RadiantFloor"), FRadiantFloor, false);
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("ScheduleIdx"), FScheduleIdx);
    sl.addFmt(QStringLiteral("SCRRegulators"), FSCRRegulators, false);
    sl.addFmt(QStringLiteral("THZ1MinArea"), FTHZ1MinArea, kListed);
    sl.addFmt(QStringLiteral("THZ2MinArea"), FTHZ2MinArea, kListed);
    sl.addFmt(QStringLiteral("THZMaxDepth"), FTHZMaxDepth, kListed);
    sl.addFmt(QStringLiteral("THZNormDepth"), FTHZNormDepth, kListed);
    sl.addFmt(QStringLiteral("XMLID"), FXMLID);
    sl.addFmt(QStringLiteral("ZoneArea"), FZoneArea, kListed);
    // Mode 0 is tagged [CH] and mode 1 [RF]. The same number goes to both under-sizing methods, so
    // the tags must stay in this order.
    const std::array<QString, 2> modes{QStringLiteral("[CH]"), QStringLiteral("[RF]")};
    for (int m = 0; m < 2; ++m) {
        sl.addFmt(QStringLiteral("IsUnderSizing") + modes.at(m), IsUnderSizing(m), false);
        sl.addFmt(QStringLiteral("UnderSizingHours") + modes.at(m), UnderSizingHours(m), kListed);
    }
    // Set off before the schedule nodes and left off for the sections after them; nothing further
    // down in this method sets it on again.
    sl.SetGoSort(false);
    sl.AddNodeAndTitle(QStringLiteral("Schedules"));
    // Each schedule type gets a node of its own under Schedules, closed at the end of its turn.
    // Without that DecLevel each type would be nested in the one before it.
    for (int t = 0; t < ScheduleTypeCount; ++t) {
        const auto type = static_cast<TOrvScheduleType>(t);
        sl.AddNodeAndTitle(ScheduleName(type));
        sl.addFmt(QStringLiteral("IndScheduleIdx"), IndScheduleIdx(type));
        sl.addFmt(QStringLiteral("HaveOverrideSchedule"), HaveOverrideSchedule(type), false);
        sl.addFmt(QStringLiteral("OverrideScheduleIdx"), OverrideScheduleIdx(type));
        sl.addFmt(QStringLiteral("HaveCustomSchedule"), HaveCustomSchedule(type), false);
        sl.addFmt(QStringLiteral("CustomScheduleExists"), CustomScheduleExists(type), false);
        sl.DecLevel();
    }
    // Closes Schedules, so that the sections below stand beside it and not inside it.
    sl.DecLevel();
    FMatRes.Vlist(sl);
    FCookingSpec.Vlist(sl);
    FProcess.Vlist(sl);
    FExhaustSpec.Vlist(sl);
    FElectricalLoad.Vlist(sl);
    Foccupancy.Vlist(sl);
    FInfiltration.Vlist(sl);
    FAirFilmRes.Vlist(sl);
    FHeatingSchedule.Vlist(sl);
    FCoolingSchedule.Vlist(sl);
    // The roof, floor and underground surface are reached through base pointers, so one test
    // serves all three. A surface that is not enabled is left out of the listing altogether.
    for (TOrvCustomOutsideSurface* surface : std::array<TOrvCustomOutsideSurface*, 3>{&FRoof, &FFloor, &FUnderGround})
        if (surface->Enabled())
            surface->Vlist(sl);
    if (FOutsideWalls.Enabled())
        FOutsideWalls.Vlist(sl);
    if (FOutsideWindows.Enabled())
        FOutsideWindows.Vlist(sl);
    FThermalZones.Vlist(sl);
    // The thermal spaces are listed from here only when there are no thermal zones; with one zone
    // or more, the call above is the only one made.
    if (FThermalZones.Count() == 0)
        FThermalSpaces.Vlist(sl);
    sl.DecLevel();
}

void TOrvBuildingSpaceItems::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    // Set on for the figures of this node and off again before it is closed, so that the setting
    // does not carry over to what is listed next.
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    sl.addFmt(QStringLiteral("RoofArea"), RoofArea(), kListed);
    sl.addFmt(QStringLiteral("WallsArea"), WallsArea(), kListed);
    sl.addFmt(QStringLiteral("FloorArea"), FloorArea(), kListed);
    sl.addFmt(QStringLiteral("TotalFloorArea"), TotalFloorArea(), kListed);
    sl.addFmt(QStringLiteral("UGFloorArea"), UGFloorArea(), kListed);
    sl.addFmt(QStringLiteral("UGWallsArea"), UGWallsArea(), kListed);
    sl.addFmt(QStringLiteral("PlenumsArea"), PlenumsArea(), kListed);
    sl.addFmt(QStringLiteral("WindowsArea"), WindowsArea(), kListed);
    for (TOrvOrientation o : kSides) {
        // Made once with its leading space, so that the three figures of a side carry the same
        // label.
        const QString side = u' ' + Code(o);
        sl.addFmt(QStringLiteral("DirWallsArea") + side, DirWallsArea(o), kListed);
        sl.addFmt(QStringLiteral("DirWindowsArea") + side, DirWindowsArea(o), kListed);
        sl.addFmt(QStringLiteral("DirWindowToWallRatio") + side, DirWindowToWallRatio(o), kListed);
    }
    sl.addFmt(QStringLiteral("WindowToWallRatio"), WindowToWallRatio(), kListed);
    sl.addFmt(QStringLiteral("RoofToAreaRatio"), RoofToAreaRatio(), kListed);
    sl.addFmt(QStringLiteral("AreaToRoofRatio"), AreaToRoofRatio(), kListed);
    sl.addFmt(QStringLiteral("FloorToAreaRatio"), FloorToAreaRatio(), kListed);
    sl.addFmt(QStringLiteral("AreaToFloorRatio"), AreaToFloorRatio(), kListed);
    sl.addFmt(QStringLiteral("RoofToFloorRatio"), RoofToFloorRatio(), kListed);
    sl.addFmt(QStringLiteral("FloorToRoofRatio"), FloorToRoofRatio(), kListed);
    sl.addFmt(QStringLiteral("ExhaustFlow"), ExhaustFlow(), kListed);
    sl.addFmt(QStringLiteral("ExhaustFlowToAreaRatio"), ExhaustFlowToAreaRatio(), kListed);
    // Energy i has its two names at 2i and 2i + 1 of the table, so energy 1 is GazNaturel or
    // NaturalGas, and the three turns use up the six entries.
    for (int i = 0; i < 3; ++i)
        sl.addFmt(QStringLiteral("CookingPower[") + CaptionOf(kCookingEnergyTexts, i) + u']', CookingPower(i), kListed);
    // Sources count from 1, unlike the cooking energies above. The transfer ratio is listed for
    // all five, though it is 0 for sources 1 and 2.
    for (int s = 1; s <= 5; ++s) {
        const QString code = u'[' + ProcessEnergyCodeOf(static_cast<TOrvHeatingSource>(s)) + u']';
        sl.addFmt(QStringLiteral("ProcessPower") + code, ProcessPower(s), kListed);
        sl.addFmt(QStringLiteral("ProcessEnergyTransfertRatio") + code, ProcessEnergyTransfertRatio(s), kListed);
    }
    // Loop types are walked by number, so a type numbered above 8 would stay out of the listing
    // until this bound is raised.
    for (int l = 1; l <= 8; ++l) {
        const auto loop = static_cast<TOrvWaterLoopType>(l);
        sl.addFmt(QStringLiteral("AreaWaterLoop[") + WaterLoopTag(loop) + u']', AreaWaterLoop(loop), kListed);
    }
    sl.addFmt(QStringLiteral("TotalProcessPower"), TotalProcessPower(), kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}
