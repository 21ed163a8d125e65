/*
 * Holds the enumerations of a building geometry and the constant tables that turn them into codes,
 * display texts and engine keywords. The tables are parallel to the enumerations: an enumerator's
 * ordinal is its position, so inserting or moving one means changing its tables in the same way.
 * Bilingual tables hold two entries per value, French at twice the ordinal and English right
 * after. TableText goes from value to text and PositionIn from text to ordinal, with 0 standing
 * for undefined in both directions.
 */
#pragma once

#include "framework/base/orv_types.h"
#include "simulation/model/sim_enums.h"

#include <QString>
#include <QStringView>

#include <array>

// The footprint kinds of a building geometry; the last two are read from
// engine files.
enum class TOrvBuildingGeometryType
{
    // Must stay first: PositionIn gives 0 for a code it does not find, so an unknown footprint
    // code reads as undefined.
    bgtUndefined,
    bgtRectangle,
    // Its code is O-SH and its texts speak of an O shape; the enumerator's name does not appear in
    // the tables.
    bgtCourtYard,
    bgtHshape,
    bgtLshape,
    bgtSshape,
    bgtTshape,
    bgtUshape,
    bgtWshape,
    bgtYshape,
    bgtPlusShape,
    bgtCutRect,
    bgtTrapeze,
    bgtEplus,
    bgtDoe22,
};
// Has to equal the number of enumerators, as it sizes the code and text tables. Too small a count
// fails to compile, but too large a one leaves empty entries at the end without an error.
inline constexpr int BuildingGeometryTypeCount = 15;

// How each level is cut into zones.
enum class TOrvBuildingZoneLayoutType
{
    // Also what an unknown layout code becomes, through the 0 of PositionIn.
    bzlUndefined,
    bzlPerimeterAndCore,
    bzlMinimum,
    bzlSingle,
};
// Sizes the layout codes; raise it together with a new enumerator and its code.
inline constexpr int BuildingZoneLayoutTypeCount = 4;

// Whether a surface is part of the building or set in it.
enum class TOrvSpaceSurfaceType
{
    // Indexes SpaceSurfaceTypeTexts and SpaceSurfaceLibrarySections, where this first value has an
    // empty entry.
    sstUndefined,
    sstBuilding,
    sstFenestration,
};

// What lies on the other side of a surface.
enum class TOrvBoundaryConditionType
{
    // The values index BoundaryConditionTexts, so their order is tied to that table.
    bctUndefined,
    bctOutDoors,
    bctSurface,
    bctGround,
    bctZone,
    bctAdiabatic,
    bctFCfactorMethod,
    bctOthSideCoeff,
};

// Codes of the geometry keys (read without regard to case).
inline constexpr std::array<QStringView, BuildingGeometryTypeCount> BuildingGeometryTypeCodes{
    u"Nuv",  u"RECT", u"O-SH", u"H-SH",   u"L-SH",   u"S-SH",  u"T-SH", u"U-SH",
    u"W-SH", u"Y-SH", u"+SH",  u"C-RECT", u"TRAPEZ", u"EPLUS", u"DOE22"};
// Codes say how finely a level is cut: MAX for perimeter and core, MIN for the minimum, ONE for a
// single zone.
inline constexpr std::array<QStringView, BuildingZoneLayoutTypeCount> BuildingZoneLayoutTypeCodes{
    u"x", u"MAX", u"MIN", u"ONE"};

// French then English for each footprint kind.
inline constexpr std::array<QStringView, 2 * BuildingGeometryTypeCount> BuildingGeometryTypeTexts{
    u"Indéfini", u"Undefined", u"Rectangle",  u"Rectangle",  u"Format O",      u"O-Shape",
    u"Format H", u"H-Shape",   u"Format L",   u"L-Shape",    u"Format S",      u"S-Shape",
    u"Format T", u"T-Shape",   u"Format U",   u"U-Shape",    u"Format W",      u"W-Shape",
    u"Format Y", u"Y-Shape",   u"Format +",   u"+ Shape",    u"Rect. Tronqué", u"Cut Rectangle",
    u"Trapèze",  u"Trapeze",   u"EnergyPlus", u"EnergyPlus", u"DOE2.2",        u"DOE2.2"};

// French then English for each surface type.
inline constexpr std::array<QStringView, 2 * EnveloppeSurfaceTypeCount> EnveloppeSurfaceTypeTexts{
    u"indéfinie", u"undefined", u"Mur extérieur", u"External Wall", u"Fenêtre",       u"Window",
    u"Toit",      u"Roof",      u"Dalle sur sol", u"SoilFloor",     u"Mur Sous-sol",  u"UnderGround Wall",
    u"Plancher",  u"Floor",     u"Plafond",       u"Ceiling",       u"Mur intérieur", u"Internal Wall",
    u"Porte",     u"Door",      u"Porte Vitrée",  u"Glass Door"};

// Names a surface's type takes inside generated names.
inline constexpr std::array<QStringView, EnveloppeSurfaceTypeCount> SurfaceShortTags{
    u"x", u"EW", u"WD", u"RO", u"UF", u"UW", u"FL", u"CL", u"IW", u"DR", u"GD"};
// Longer counterparts of the short tags, in the same order; the two need not resemble each other,
// as type 2 is WD there and GLA here.
inline constexpr std::array<QStringView, EnveloppeSurfaceTypeCount> SurfaceLongTags{
    u"x", u"EWALL", u"GLA", u"ROF", u"UGFL", u"UGWA", u"FLOR", u"CEIL", u"IWALL", u"DOOR", u"GDOOR"};

// The surface types of the engine inputs by surface type.
inline constexpr std::array<QStringView, EnveloppeSurfaceTypeCount> SurfaceEplusTypes{
    u"x",     u"Wall",    u"Window", u"Roof", u"Floor",    u"Wall",
    u"Floor", u"Ceiling", u"Wall",   u"Door", u"GlassDoor"};
// Several types share a keyword, so the way back is ambiguous: floor, ceiling and internal wall
// are all INTERIOR-WALL, and PositionIn would give 6, the floor, for each of them.
inline constexpr std::array<QStringView, EnveloppeSurfaceTypeCount> SurfaceDoe22Types{u"x",
                                                                                      u"EXTERIOR-WALL",
                                                                                      u"WINDOW",
                                                                                      u"ROOF",
                                                                                      u"UNDERGROUND-FLOOR",
                                                                                      u"UNDERGROUND-WALL",
                                                                                      u"INTERIOR-WALL",
                                                                                      u"INTERIOR-WALL",
                                                                                      u"INTERIOR-WALL",
                                                                                      u"DOOR",
                                                                                      u"DOOR"};

// The EnergyPlus window constructions by glass type; the glass types after
// these have none.
inline constexpr std::array<QStringView, 15> EplusWindowConstructions{u"",
                                                                      u"Dbl Clr 6mm/6mm Air",
                                                                      u"Dbl Clr 6mm/13mm Air",
                                                                      u"Dbl Clr 6mm/13mm Arg",
                                                                      u"Dbl Grey 6mm/6mm Air",
                                                                      u"Dbl Grey 6mm/13mm Air",
                                                                      u"Dbl Grey 6mm/13mm Arg",
                                                                      u"Dbl LoE (e2=.4) Clr 3mm/6mm Air",
                                                                      u"Dbl LoE (e2=.4) Clr 3mm/13mm Air",
                                                                      u"Dbl LoE (e2=.4) Clr 3mm/13mm Arg",
                                                                      u"Dbl LoE (e2=.1) Tint 6mm/6mm Air",
                                                                      u"Dbl LoE (e2=.1) Tint 6mm/13mm Air",
                                                                      u"Dbl LoE (e2=.1) Tint 6mm/13mm Arg",
                                                                      u"Trp Clr 3mm/6mm Air",
                                                                      u"Trp Clr 3mm/13mm Air"};

// Sized by a plain 8 instead of a named count, so a new boundary condition needs this number
// changed too. bctAdiabatic, ordinal 5, gives "Adiabatic".
inline constexpr std::array<QStringView, 8> BoundaryConditionTexts{u"",
                                                                   u"Outdoors",
                                                                   u"Surface",
                                                                   u"Ground",
                                                                   u"Zone",
                                                                   u"Adiabatic",
                                                                   u"GroundFCfactorMethod",
                                                                   u"GroundFCfactorMethod"};

// One entry per TOrvSpaceSurfaceType value, the size again written out by hand.
inline constexpr std::array<QStringView, 3> SpaceSurfaceTypeTexts{u"", u"BuildingSurface",
                                                                  u"FenestrationSurface"};
// The library section of each kind of surface.
inline constexpr std::array<QStringView, 3> SpaceSurfaceLibrarySections{u"", u"BSURF", u"FENES"};

// The entry of a table by ordinal; empty outside it.
template <std::size_t N, class E> QString TableText(const std::array<QStringView, N>& table, E value)
{
    // A negative value turns into a very large unsigned index, so the one comparison below rejects
    // both ends. The ordinal is the index itself, which suits tables with one entry per value; in
    // a bilingual table it would have to be doubled first.
    const auto index = static_cast<std::size_t>(value);
    return index < N ? table[index].toString() : QString();
}

// The first entry of a table that is Text, without regard to case; 0 when
// none is.
template <std::size_t N> int PositionIn(const std::array<QStringView, N>& Table, const QString& Text)
{
    // The first match wins where a table repeats a text. "c-rect" in the footprint codes gives 11,
    // the ordinal of bgtCutRect.
    for (std::size_t i = 0; i < N; ++i)
        if (Text.compare(Table[i], Qt::CaseInsensitive) == 0)
            return static_cast<int>(i);
    // The same result as a match on entry 0, so a caller cannot tell an unknown text from the
    // undefined code.
    return 0;
}

// Scoped enumerations do not convert to int by themselves; this gives the number that table
// positions are built on.
inline int Ordinal(TOrvOrientation o)
{
    return static_cast<int>(o);
}
// Overload for surface types, whose ordinal is the position in the tag and engine type tables
// above.
inline int Ordinal(TOrvEnveloppeSurfaceType t)
{
    return static_cast<int>(t);
}
