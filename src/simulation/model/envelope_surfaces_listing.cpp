/*
 * Lists envelope surfaces, and the collections that hold them, as key and value lines in a
 * TOrvvarList. A surface's Vlist opens a titled node, has ListSurfaceKeys add the keys that
 * surfaces share, adds its own and then switches sorting off. A collection lists its base part
 * first, then a "*Total*" node that its subclass completes through ListTotals. Sort switch and
 * level live in the list object and carry over from one call to the next, so the order of these
 * calls matters.
 */
#include "framework/base/orv_types.h"
#include "framework/model/var_list.h"
#include "simulation/model/building_space.h"
#include "simulation/model/envelope_surfaces.h"

#include <array>

namespace
{

constexpr TOrvNumFmt kListed{.Decimals = 4};

// French and English, by surface type.
constexpr std::array<QStringView, 2 * EnveloppeSurfaceTypeCount> kSurfaceTypeTexts{
    u"indéfinie",     u"undefined",  u"Mur extérieur", u"External Wall",    u"Fenêtre",       u"Window",
    u"Toit",          u"Roof",       u"Dalle sur sol", u"SoilFloor",        u"Mur Sous-sol",  u"UnderGround Wall",
    u"Plancher",      u"Floor",      u"Plafond",       u"Ceiling",          u"Mur intérieur", u"Internal Wall",
    u"Porte",         u"Door",       u"Porte Vitrée",  u"Glass Door"};

// Pairs of French and English text like the table above, in the order of the window types: the
// second pair is "Sans Cadre" and "FixedNoFrame". A new type needs both texts, at its own place in
// the order.
constexpr std::array<QStringView, 6> kWindowTypeTexts{u"Indéfini",   u"Undefined",   u"Sans Cadre",
                                                      u"FixedNoFrame", u"Avec Cadre", u"FixedWithFrame"};

// One name per roof type and no translation, so the enum value is the index itself: 0 gives "x"
// and 2 gives "TypeII".
constexpr std::array<QStringView, 4> kRoofTypeNames{u"x", u"TypeI", u"TypeII", u"TypeIII"};

// The enum value selects the text, so the table must keep the enum's order. Raising
// EnveloppeSurfaceTypeCount without adding two texts still compiles and leaves empty texts at the
// end.
QString SurfaceTypeCaption(TOrvEnveloppeSurfaceType Type)
{
    return CaptionOf(kSurfaceTypeTexts, static_cast<int>(Type));
}

QString OrientationCaption(TOrvOrientation Orientation)
{
    return CaptionOf(OrientationTexts, static_cast<int>(Orientation));
}

}  // namespace

// Leaves sorting switched on at return so that the caller's own keys join the same sorted run;
// each caller must end with SetGoSort(false).
void TOrvCustomOutsideSurface::ListSurfaceKeys(TOrvvarList& sl)
{
    sl.addFmt(QStringLiteral("Enabled"), GetEnabled(), false);
    // Comes after "Enabled" on purpose of order: that line goes in before sorting starts.
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Tag"), GetTag());
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    sl.addFmt(QStringLiteral("AreaRatio"), AreaRatio(), kListed);
    sl.addFmt(QStringLiteral("SurfaceType"), SurfaceTypeCaption(FSurfaceType));
    sl.addFmt(QStringLiteral("SurfaceTag"), SurfaceTag());
    sl.addFmt(QStringLiteral("SurfaceTag2"), SurfaceTag2());
    sl.addFmt(QStringLiteral("TagMat"), TagMat());
    sl.addFmt(QStringLiteral("Inclination"), FInclination, kListed);
    sl.addFmt(QStringLiteral("IsolationTickness"), IsolationTickness(), kListed);
    sl.addFmt(QStringLiteral("Resistance"), FResistance, kListed);
    sl.addFmt(QStringLiteral("Density"), FDensity, kListed);
    sl.addFmt(QStringLiteral("SpecificHeat"), FSpecificHeat, kListed);
    sl.addFmt(QStringLiteral("Conductivity"), FConductivity, kListed);
    sl.addFmt(QStringLiteral("IsolationType"), FIsolationType);
    sl.addFmt(QStringLiteral("Isolation"), FIsolation, kListed);
    sl.addFmt(QStringLiteral("ThermTransFac"), ThermTransFac(), kListed);
    // A surface may have no space; the name is then an empty string and the null pointer is not
    // followed.
    sl.addFmt(FBuildingSpace, QStringLiteral("BuildingSpace"), FBuildingSpace ? FBuildingSpace->Name() : QString());
}

// The node is titled by orientation, so the class name needs a line of its own, added before
// sorting starts.
void TOrvOutsideWall::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(OrientationCaption(Orientation()));
    sl.addFmt(QStringLiteral("ClassName"), ClassName());
    ListSurfaceKeys(sl);
    sl.addFmt(QStringLiteral("Length"), Length(), kListed);
    sl.addFmt(QStringLiteral("Height"), FHeight, kListed);
    sl.addFmt(QStringLiteral("InfiltrationFactor"), FInfiltrationFactor, kListed);
    sl.SetGoSort(false);
}

void TOrvOutsideWindow::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(OrientationCaption(Orientation()));
    sl.addFmt(QStringLiteral("ClassName"), ClassName());
    ListSurfaceKeys(sl);
    sl.addFmt(QStringLiteral("GlassType"), GlassTypeCodes.at(static_cast<size_t>(FGlassType)).toString());
    // The key ends with a space and so differs from the roof's "TypeOf"; a search for it has to
    // include the space.
    sl.addFmt(QStringLiteral("TypeOf "), CaptionOf(kWindowTypeTexts, static_cast<int>(FTypeOf)));
    sl.addFmt(QStringLiteral("ShadingCoeff"), ShadingCoeff(), kListed);
    sl.addFmt(QStringLiteral("GlassConductance"), FGlassConductance, kListed);
    sl.addFmt(QStringLiteral("ComputedGlassConductance"), ComputedGlassConductance(), kListed);
    sl.SetGoSort(false);
}

void TOrvRoof::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    ListSurfaceKeys(sl);
    // at() throws std::out_of_range for a value above 3, so a new roof type needs its name in the
    // table first.
    sl.addFmt(QStringLiteral("TypeOf"), kRoofTypeNames.at(static_cast<size_t>(FTypeOf)).toString());
    sl.SetGoSort(false);
    sl.DecLevel();
}

void TOrvFloor::Vlist(TOrvvarList& sl)
{
    sl.AddNodeAndTitle(ClassName());
    ListSurfaceKeys(sl);
    sl.addFmt(QStringLiteral("InsideFilmRes"), InsideFilmRes(), kListed);
    sl.addFmt(QStringLiteral("MaterialResistance"), MaterialResistance(), kListed);
    sl.SetGoSort(false);
    sl.DecLevel();
}

// The floor's Vlist has already switched sorting off and stepped the level back, so these four
// lines follow in the order written, at the level it left.
void TOrvUnderGround::Vlist(TOrvvarList& sl)
{
    TOrvFloor::Vlist(sl);
    sl.addFmt(QStringLiteral("WallArea"), WallArea(), kListed);
    sl.addFmt(QStringLiteral("WallHeight"), FWallHeight, kListed);
    sl.addFmt(QStringLiteral("WallLength"), WallLength(), kListed);
    sl.addFmt(QStringLiteral("PerimeterResistance"), PerimeterResistance(), kListed);
}

void TOrvCustomOutsideSurfaces::Vlist(TOrvvarList& sl)
{
    TOrvObjectList::Vlist(sl);
    sl.IncLevel();
    sl.AddNodeAndTitle(QStringLiteral("*Total*"));
    sl.SetGoSort(true);
    sl.addFmt(QStringLiteral("Area"), Area(), kListed);
    sl.addFmt(QStringLiteral("SurfaceType"), SurfaceTypeCaption(FSurfaceType));
    sl.addFmt(QStringLiteral("SurfaceTag"), FSurfaceTag);
    // Runs while sorting is on and the totals node is open, so an override should only add lines
    // and leave sort switch and level alone.
    ListTotals(sl);
    sl.SetGoSort(false);
    // Two steps, where the roof takes one for its node: IncLevel above added another.
    sl.DecLevel(2);
}

// Height, isolation and infiltration are read from the collection's own fields, without a loop
// over the walls.
void TOrvOutsideWalls::ListTotals(TOrvvarList& sl) const
{
    sl.addFmt(QStringLiteral("Height"), FHeight, kListed);
    sl.addFmt(QStringLiteral("Isolation"), FIsolation, kListed);
    sl.addFmt(QStringLiteral("Infiltration"), FInfiltrationFactor, kListed);
    sl.addFmt(QStringLiteral("Length"), Length(), kListed);
}

void TOrvOutsideWindows::ListTotals(TOrvvarList& sl) const
{
    sl.addFmt(QStringLiteral("AirFilmRes"), FAirFilmRes, kListed);
    sl.addFmt(QStringLiteral("ShadingCoefFactor"), FShadingCoefFactor, kListed);
}
