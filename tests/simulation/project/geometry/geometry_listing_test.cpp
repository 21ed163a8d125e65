/*
 * Checks the name and value pairs that a one-space rectangular building writes into a variable
 * list. Dimensions and a window ratio are set, the space is added and summed, and the resulting
 * list is read back key by key against a table of expected texts.
 */
#include "simulation/project/geometry/building_geometry.h"

#include "framework/base/format_settings.h"
#include "framework/model/var_list.h"
#include "geometry_fixture.h"

#include <gtest/gtest.h>

namespace
{

using Type = TOrvEnveloppeSurfaceType;
using GeometryListing = geometry_fixture::TGeometryTest;

// The first line of each key of the listing of a one-space building: the
// geometry's own keys come first, then its levels, spaces and surfaces.
TEST_F(GeometryListing, ListingOfAGeometryItsSpacesAndSurfaces)
{
    // The expected texts use a decimal point, so the English number format must stay in force
    // until the last comparison.
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    geometry.SetLength1(10);
    geometry.SetWidth1(5);
    // Direction 3 is the south, whose wall is 10 long and 3 high: 0.4 of 30 gives the 12 of window
    // area expected below.
    geometry.SetWindowToWallRatio(3, 0.4);
    geometry_fixture::AddSpace(geometry, 1, 1, geometry_fixture::Rectangle(0, 0, 10, 5), {}, {},
                               Type::estSoilFloor, Type::estRoof);
    geometry_fixture::SumAll(geometry);
    TOrvvarList sl;
    geometry.Vlist(sl);
    const struct
    {
        const char* key;
        const char* value;
    } lines[] = {
        {"TypeOf", "Rectangle"},
        {"ZoneLayout", "x"},
        {"TypeOfCalc", "EPLUS"},
        {"WallsArea[S]", "30.0000"},
        {"WindowsArea[S]", "12.0000"},
        {"NbOfSections[1]", "1"},
        {"PlenumSectionNo[1]", "-1"},
        {"FloorsDim[1].Height", "3.0000"},
        {"TypeOfZone", "Avec Dalle et Toit"},
        {"Orientation", "A"},
        {"OutsideWindowsArea[S]", "12.0000"},
        {"TypeOfSurface", "Mur extérieur"},
        {"DirectionNESW", "SUD"},
        {"OutsideBoundaryCondition", "Outdoors"},
        {"RatioDir[S]", "1.0000"},
        {"LengthFmt", "10.00"},
        {"Wall", "ZC-1-1-EW-1"},
        {"NbOfWalls", "4"},
        {"AreaOfItems[WD]", "12.0"},
    };
    for (const auto& line : lines)
        EXPECT_EQ(sl.GetVarS(QString::fromUtf8(line.key), QStringLiteral("?")), QString::fromUtf8(line.value))
            << line.key;
}

}  // namespace
