/*
 * Writes the values of a thermal space and of a thermal zone into a variable list as pairs of key
 * and value. Both listings begin with a base class version, add their own values, switch sorting
 * off before the last linked objects and end by stepping the list back one level. The values are
 * read through the accessors, so derived figures are computed while listing, and overrides in
 * derived classes show wherever an accessor calls a virtual getter. The space names its building
 * space and zone, and the zone goes on to list its own spaces.
 */
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/thermal_space.h"
#include "simulation/model/thermal_zone.h"

namespace
{

// Four decimals are enough to show the smallest FloorConductance(), 0.0001. Whole numbers such as
// CaseNo and RefNo are added without this format.
constexpr TOrvNumFmt kListed{.Decimals = 4};
constexpr std::array kSides{TOrvOrientation::oNorth, TOrvOrientation::oEast, TOrvOrientation::oSouth,
                            TOrvOrientation::oWest};

// The short code goes into the keys of the values by side, while Caption() gives the text shown as
// a value.
QString Code(TOrvOrientation o)
{
    return OrientationCodes.at(static_cast<size_t>(o)).toString();
}

QString Caption(TOrvOrientation o)
{
    return CaptionOf(OrientationTexts, static_cast<int>(o));
}

// Keeps the last argument of the yes/no entries in one place, so both listings write them alike.
void AddYesNo(TOrvvarList& sl, const QString& Key, bool Value)
{
    sl.addFmt(Key, Value, false);
}

}  // namespace

void TOrvCustomThermalSpace::Vlist(TOrvvarList& sl)
{
    // Calls the TOrvObject version directly with the space's own name, passing over the one in
    // TOrvObjectOfList, from which the zone's listing starts.
    TOrvObject::Vlist(sl, Name());
    sl.addFmt(QStringLiteral("AltName"), AltName());
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    sl.addFmt(QStringLiteral("AreaIP"), AreaIP(), kListed);
    sl.addFmt(QStringLiteral("AreaRatio"), AreaRatio(), kListed);
    sl.addFmt(QStringLiteral("AreaVavBoxRatio"), AreaVavBoxRatio(), kListed);
    sl.addFmt(QStringLiteral("BaseBoardRating"), BaseBoardRating(), kListed);
    sl.addFmt(QStringLiteral("CaseNo"), CaseNo());
    sl.addFmt(QStringLiteral("ExhaustFlow"), ExhaustFlow(), kListed);
    sl.addFmt(QStringLiteral("FloorConductance"), FloorConductance(), kListed);
    sl.addFmt(QStringLiteral("FloorMaterialRes"), floorMaterialRes(), kListed);
    AddYesNo(sl, QStringLiteral("IsNonGeometric"), IsNonGeometric());
    sl.addFmt(QStringLiteral("GlobalIdex"), GlobalIdex());
    AddYesNo(sl, QStringLiteral("HaveExhaustFlow"), HaveExhaustFlow());
    AddYesNo(sl, QStringLiteral("HaveInfiltration"), HaveInfiltration());
    AddYesNo(sl, QStringLiteral("HaveNoWalls"), HaveNoWalls());
    AddYesNo(sl, QStringLiteral("HaveRoof"), HaveRoof());
    AddYesNo(sl, QStringLiteral("HaveSoilFloor"), HaveSoilFloor());
    AddYesNo(sl, QStringLiteral("HaveUnderGround"), HaveUnderGround());
    AddYesNo(sl, QStringLiteral("HaveWindows"), HaveWindows());
    sl.addFmt(QStringLiteral("Height"), Height(), kListed);
    sl.addFmt(QStringLiteral("Idex"), Idex());
    sl.addFmt(QStringLiteral("Infiltration"), Infiltration(), kListed);
    sl.addFmt(QStringLiteral("InsideFilmRes"), InsideFilmRes(), kListed);
    AddYesNo(sl, QStringLiteral("IsPlenum"), IsPlenum());
    AddYesNo(sl, QStringLiteral("IsInternal"), IsInternal());
    AddYesNo(sl, QStringLiteral("IsUnderGround"), IsUnderGround());
    sl.addFmt(QStringLiteral("MinOutsideAir"), MinOutsideAir(), kListed);
    sl.addFmt(QStringLiteral("MinOutsideAirArea"), MinOutsideAirArea(), kListed);
    sl.addFmt(QStringLiteral("OutsideAirFlow"), OutsideAirFlow(), kListed);
    sl.addFmt(QStringLiteral("OutsideAirFlowRec"), OutsideAirFlowRec(), kListed);
    sl.addFmt(QStringLiteral("PerimeterResistance"), PerimeterResistance(), kListed);
    sl.addFmt(QStringLiteral("ProcessPower"), ProcessPower(), kListed);
    sl.addFmt(QStringLiteral("ProcessSource"), ProcessSource());
    sl.addFmt(QStringLiteral("RefNo"), RefNo());
    sl.addFmt(QStringLiteral("RoofArea"), RoofArea(), kListed);
    sl.addFmt(QStringLiteral("RoofDim"), RoofDim(), kListed);
    sl.addFmt(QStringLiteral("SoilFloorArea"), SoilFloorArea(), kListed);
    // At most one of these two meters comes from the calculation; the other reads "x", as both do
    // for a source that is neither electricity nor one of the listed fuels.
    sl.addFmt(QStringLiteral("SourceElecMeter"), SourceElecMeter());
    sl.addFmt(QStringLiteral("SourceFuelMeter"), SourceFuelMeter());
    sl.addFmt(QStringLiteral("Tag2"), Tag2());
    sl.addFmt(QStringLiteral("TagLoads"), TagLoads());
    sl.addFmt(QStringLiteral("TagSystems"), TagSystems());
    sl.addFmt(QStringLiteral("ThrottlingRange"), ThrottlingRange(), kListed);
    // Shows the type in effect, which may have been set outright, while TypeZ below is the raw
    // number it otherwise derives from. With TypeZ at -1 and no type set, the caption is that of
    // type 0.
    sl.addFmt(QStringLiteral("TypeOfZone"), CaptionOf(ThermalSpaceTypeTexts, static_cast<int>(TypeOfZone())));
    sl.addFmt(QStringLiteral("TypeZ"), TypeZ());
    sl.addFmt(QStringLiteral("VavBoxRatio"), VavBoxRatio(), kListed);
    sl.addFmt(QStringLiteral("Volume"), Volume(), kListed);
    sl.addFmt(QStringLiteral("WallHeight"), WallHeight(), kListed);
    sl.addFmt(QStringLiteral("WallLength"), WallLength(), kListed);
    sl.addFmt(QStringLiteral("TypeOf"), Caption(TypeOf()));
    sl.addFmt(QStringLiteral("Suf"), Suf());
    // The side's code in brackets keeps the keys of the four sides apart. The values hang
    // together: 50 ft of wall 10 ft high lists 500 ft², and 100 ft² of windows then lists a ratio
    // of 0.2. A side without length lists 0 for its wall area and ratio.
    for (TOrvOrientation o : kSides) {
        const QString side = u'[' + Code(o) + u']';
        sl.addFmt(QStringLiteral("WallLengthDir") + side, WallLengthDir(o), kListed);
        sl.addFmt(QStringLiteral("OutsideWallsArea") + side, OutsideWallsArea(o), kListed);
        sl.addFmt(QStringLiteral("OutsideWindowsArea") + side, OutsideWindowsArea(o), kListed);
        sl.addFmt(QStringLiteral("WindowToWallRatio") + side, WindowToWallRatio(o), kListed);
        AddYesNo(sl, QStringLiteral("HaveOutsideWalls") + side, HaveOutsideWalls(o));
    }
    // The order matters, because the position is also the mode number passed on: 0 is heating and
    // 1 is cooling. The base class answers a peak load of 0 for both, so nonzero figures come from
    // derived classes.
    const std::array<QString, 2> modes{QStringLiteral("[HEATING]"), QStringLiteral("[COOLING]")};
    for (int m = 0; m < 2; ++m) {
        sl.addFmt(QStringLiteral("SimulatedPeakLoad") + modes.at(m), SimulatedPeakLoad(m), kListed);
        sl.addFmt(QStringLiteral("SimulatedLoadRatio") + modes.at(m), SimulatedLoadRatio(m), kListed);
    }
    // Must come after the values and before the links, so that the values are sorted while the
    // building space and zone stay last, in this order.
    sl.SetGoSort(false);
    // The link may be null, so the name is read only after a check and is otherwise listed empty.
    sl.addFmt(FBuildingSpace, QStringLiteral("BuildingSpace"), FBuildingSpace ? FBuildingSpace->Name() : QString());
    sl.addFmt(FThermalZone, QStringLiteral("ThermalZone"), FThermalZone ? FThermalZone->Name() : QString());
    sl.DecLevel();
}

// Lists the zone's own figures first and its thermal spaces last. The building space is added
// while sorting is still in force, unlike in the space's listing.
void TOrvCustomThermalZone::Vlist(TOrvvarList& sl)
{
    TOrvObjectOfList::Vlist(sl);
    sl.addFmt(QStringLiteral("Id"), Name());
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("Height"), Height(), kListed);
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    sl.addFmt(QStringLiteral("AreaRatio"), AreaRatio(), kListed);
    sl.addFmt(QStringLiteral("Volume"), Volume(), kListed);
    sl.addFmt(QStringLiteral("FloorArea"), FloorArea(), kListed);
    sl.addFmt(QStringLiteral("RoofArea"), roofArea(), kListed);
    sl.addFmt(QStringLiteral("Rst1"), Rst1(), kListed);
    sl.addFmt(QStringLiteral("Rst2"), Rst2(), kListed);
    sl.addFmt(QStringLiteral("WallLength"), WallLength(), kListed);
    sl.addFmt(QStringLiteral("WallHeight"), WallHeight(), kListed);
    AddYesNo(sl, QStringLiteral("IsUnderGround"), IsUnderGround());
    for (TOrvOrientation o : kSides)
        sl.addFmt(QStringLiteral("wallLengthDir ") + Code(o), WallLengthDir(o), kListed);
    sl.addFmt(FBuildingSpace, QStringLiteral("BuildingSpace"), FBuildingSpace ? FBuildingSpace->Name() : QString());
    sl.SetGoSort(false);
    // Sorting is already off here, so the spaces follow the zone's values instead of being mixed
    // in among them.
    FThermalSpaces.Vlist(sl);
    sl.DecLevel();
}
