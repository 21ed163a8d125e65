/*
 * Checks the point lists behind outlines and surfaces: segment lengths and directions, placement
 * in a frame, area and centroid, corner clean-up, lookups and the text listing. A list is filled
 * by AddNew or AddPoint and then summed by ExecuteSum, which the area, centroid, perimeter, bounds
 * and written points depend on. Relative figures such as the area ignore the frame, while absolute
 * points and segment lengths go through its scale, translation and rotation. A fake surface tells
 * the list how it lies, which changes how the area and the written corners are worked out.
 */
#include "simulation/project/geometry/geometric_levels.h"
#include "simulation/project/geometry/geometric_vertices.h"
#include "simulation/project/geometry/vertices_polygon.h"

#include "framework/base/format_settings.h"
#include "framework/model/var_list.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>

namespace
{

// Stands in for a building surface with three fixed answers. A list is handed its address, so the
// fake has to outlive the list's sums.
class TFakeSurface : public IOrvVerticesSurface
{
public:
    TFakeSurface(bool vertical, bool bottom, bool horizontal)
        : FVertical(vertical), FBottom(bottom), FHorizontal(horizontal)
    {
    }
    bool IsVertical() const override { return FVertical; }
    bool IsBottom() const override { return FBottom; }
    bool IsHorizontal() const override { return FHorizontal; }

private:
    bool FVertical;
    bool FBottom;
    bool FHorizontal;
};

void ExpectPoint(const rTOrvxyzValues& actual, const rTOrvxyzValues& expected, const std::string& what)
{
    EXPECT_NEAR(actual.x, expected.x, 1e-9) << what;
    EXPECT_NEAR(actual.y, expected.y, 1e-9) << what;
    EXPECT_NEAR(actual.z, expected.z, 1e-9) << what;
}

void ExpectPoints(const aTOrvxyzValues& actual, const aTOrvxyzValues& expected, const std::string& what)
{
    // An ASSERT in a void helper ends the helper, not the test. It keeps the loop from reading
    // past the shorter list, and the calling test goes on.
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i)
        ExpectPoint(actual[i], expected[i], what + ", point " + std::to_string(i));
}

void AddAll(TOrvGeometricVertices& list, const aTOrvxyzValues& points)
{
    for (const rTOrvxyzValues& point : points)
        list.AddNew(point);
}

}  // namespace

TEST(GeometricVertices, VerticalRectangleHasWidthTimesHeightAndItsCentroidOnTheBase)
{
    const TFakeSurface wall(true, false, false);
    TOrvGeometricVertices list(nullptr, QStringLiteral("Wall"), &wall, nullptr);
    AddAll(list, {{0, 0, 0}, {10, 0, 0}, {10, 0, 3}, {0, 0, 3}});
    list.ExecuteSum();
    EXPECT_TRUE(list.IsVertical());
    EXPECT_DOUBLE_EQ(list.Area(), 30.0);
    // The centroid of a vertical surface is the middle of its base, (5, 0, 0), not its middle at
    // half height.
    ExpectPoint(list.Centroid(), {5, 0, 0}, "centroid");
    // The outline is closed from the last vertex to the first: 10 + 3 + 10 + 3 = 26.
    EXPECT_DOUBLE_EQ(list.Perimeter(), 26.0);
    ExpectPoint(list.Delta(), {10, 0, 3}, "extent");
    EXPECT_EQ(list.NbPointsEP(), 4);

    // One vertex makes no wall: there is no second segment to measure.
    TOrvGeometricVertices single(nullptr, QString(), &wall, nullptr);
    single.AddNew(2, 0, 0);
    single.ExecuteSum();
    EXPECT_EQ(single.Area(), 0.0);
}

TEST(GeometricVertices, SegmentDirectionsLengthsAndText)
{
    // Lengths and angles are formatted with the user's decimal sign, so the setting is fixed for
    // the scope to keep the expected texts independent of the machine.
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    struct Case
    {
        const char* name;
        rTOrvxyzValues a, b;
        double azimuth, azimuth360, inclinaison;
        const char* text;
    };
    // Azimuths run clockwise from the y axis. Azimuth is negative on the west side and Azimuth360
    // adds a full turn there, so -90 becomes 270. The text shows the length in plan, 3.00 for a
    // rising segment that is 5 long, and adds the angle only when it is no multiple of 45 degrees.
    // A vertical segment has no direction in plan and reports 0.
    const Case cases[] = {
        {"north", {0, 0, 0}, {0, 5, 0}, 0, 0, 0, "5.00"},
        {"east", {1, 1, 0}, {4, 1, 0}, 90, 90, 0, "3.00"},
        {"west", {0, 0, 0}, {-2, 0, 0}, -90, 270, 0, "2.00"},
        {"south", {0, 0, 0}, {0, -1, 0}, 180, 180, 0, "1.00"},
        {"north-east", {0, 0, 0}, {1, 1, 0}, 45, 45, 0, "1.41"},
        {"30 degrees", {0, 0, 0}, {1, std::sqrt(3.0), 0}, 30, 30, 0, "2.00 @ 30.00º"},
        {"-30 degrees", {0, 0, 0}, {-1, std::sqrt(3.0), 0}, -30, 330, 0, "2.00 @ -30.00º"},
        {"rising", {0, 0, 0}, {3, 0, 4}, 90, 90, 53.130102354155978, "3.00"},
        {"straight up", {0, 0, 0}, {0, 0, 2}, 0, 0, 90, "0.00"},
        {"straight down", {0, 0, 2}, {0, 0, 0}, 0, 0, -90, "0.00"},
    };
    TOrvVerticesPolygon segments;
    for (const Case& c : cases) {
        const TOrvGeometricVertice* segment = segments.AddNew(c.a, c.b);
        EXPECT_NEAR(segment->Azimuth(), c.azimuth, 1e-9) << c.name;
        EXPECT_NEAR(segment->Azimuth360(), c.azimuth360, 1e-9) << c.name;
        EXPECT_NEAR(segment->Inclinaison(), c.inclinaison, 1e-9) << c.name;
        EXPECT_EQ(segment->ModuleFmt(), QString::fromUtf8(c.text)) << c.name;
        EXPECT_EQ(segment->AzimuthIs45(), !QString::fromUtf8(c.text).contains(u'@')) << c.name;
    }
    // The position depends on the order of cases: rising is the eighth, hence index 7 and RefNo 8.
    // A case put in before it would shift all three.
    const TOrvGeometricVertice* rising = segments.GetItem(7);
    EXPECT_DOUBLE_EQ(rising->Module(), 5.0);
    EXPECT_DOUBLE_EQ(rising->ModuleXY(), 3.0);
    ExpectPoint(rising->Middle(), {1.5, 0, 2}, "middle");
    EXPECT_EQ(rising->RefNo(), 8);
    EXPECT_EQ(rising->Tag(), QStringLiteral("8"));

    // This inner scope overrides the English one for the last check: a decimal comma, and no
    // separator for the thousands.
    const TUserFormatSettingsScope french(FrenchUserFormatSettings());
    EXPECT_EQ(SegmentLengthText(1234.5, 30, false), QStringLiteral("1234,50 @ 30,00º"));
}

TEST(GeometricVertices, AbsolutePointsFollowTheFrameAndTheListPlacement)
{
    TOrvVerticesFrame frame;
    frame.VerticesScale = {2, 2, 2};
    frame.VerticesTranslation = {1, 0, 0};
    frame.VerticesRotationXY = 90;
    TOrvGeometricVertices list(&frame, QString(), nullptr, nullptr);
    list.SetOrigin({0, 1, 0});

    // 2 x ((1,0,0) + (1,0,1) + (0,1,0)) = (4,2,2), turned clockwise by 90.
    ExpectPoint(list.ToAbsolute({1, 0, 1}), {2, -4, 2}, "placed and turned");
    // The turn of -90 cancels the frame's 90, leaving the scaled and shifted point (4, 2, 2) as it
    // is.
    list.SetRotation(-90);
    ExpectPoint(list.ToAbsolute({1, 0, 1}), {4, 2, 2}, "list and frame rotations add up");
    // The list reads the frame through its pointer at each call, so the change takes effect
    // without a new sum. What remains is 2 x ((1,0,0) + (1,0,1)) = (4,0,2), still turned by the
    // frame to (0,-4,2).
    frame.WorldCoordinates = true;
    ExpectPoint(list.ToAbsolute({1, 0, 1}), {0, -4, 2}, "world coordinates ignore origin and list rotation");

    TOrvGeometricVertices unframed(nullptr, QString(), nullptr, nullptr);
    unframed.SetOrigin({10, 20, 3});
    unframed.SetRotation(180);
    // The origin is added before the turn: (1,0,0) + (10,20,3) = (11,20,3), and half a turn about
    // the zero point negates x and y.
    ExpectPoint(unframed.ToAbsolute({1, 0, 0}), {-11, -20, 3}, "no frame");

    // Back to list placement, with the origin (0, 1, 0) from above still in force. Vertex 1
    // becomes 2 x (2, 1, 0) = (4, 2, 0), turned to (2, -4, 0).
    frame.WorldCoordinates = false;
    list.SetRotation(0);
    AddAll(list, {{0, 0, 0}, {1, 0, 0}, {1, 1, 0}, {0, 1, 0}});
    list.ExecuteSum();
    ExpectPoint(list.GetItem(1)->StartAbs(), {2, -4, 0}, "vertex start");
    ExpectPoint(list.GetItem(0)->ZendAbs(), {2, -4, 0}, "segment end is the next start");
    EXPECT_DOUBLE_EQ(list.GetItem(0)->Module(), 2.0);
    EXPECT_NEAR(list.GetItem(0)->Azimuth(), 180, 1e-9);  // east turned south
    EXPECT_DOUBLE_EQ(list.Area(), 1.0);                  // relative points
    ExpectPoint(list.Centroid(), {0.5, 0.5, 0}, "centroid");
    ExpectPoint(list.CentroidAbs(), {3, -3, 0}, "absolute centroid");
    // The bounds are taken after the turn. Turning the unplaced bounds instead would mix up the
    // lower and upper y.
    ExpectPoint(list.VminAbs(), {2, -4, 0}, "absolute lower bound");
    ExpectPoint(list.VmaxAbs(), {4, -2, 0}, "absolute upper bound");
}

TEST(GeometricVertices, CentroidOfAConcavePolygonInEitherOrientation)
{
    // A U whose centroid (1.5, 9.5/7) lies in its notch, outside the outline.
    const aTOrvxyzValues u{{0, 0, 0}, {3, 0, 0}, {3, 3, 0}, {2, 3, 0},
                           {2, 1, 0}, {1, 1, 0}, {1, 3, 0}, {0, 3, 0}};
    for (const bool clockwise : {false, true}) {
        TOrvGeometricVertices list(nullptr, QString(), nullptr, nullptr);
        aTOrvxyzValues points = u;
        if (clockwise)
            ReverseKeepFirst(points);
        AddAll(list, points);
        list.ExecuteSum();
        const std::string what = clockwise ? "clockwise" : "counter-clockwise";
        EXPECT_DOUBLE_EQ(list.Area(), 7.0) << what;
        ExpectPoint(list.Centroid(), {1.5, 9.5 / 7, 0}, what);
        EXPECT_FALSE(list.PointIsInsidePerimeter(list.Centroid())) << what;
        EXPECT_TRUE(list.PointIsInsidePerimeter(0.5, 2.5)) << what;
        // The local points must have a positive area in either case, so clockwise input may not
        // carry its direction into them.
        EXPECT_GT(PolygonAreaXY(list.Points22(), false), 0.0) << what;
    }
}

TEST(GeometricVertices, CornerMarksAndTheCornersWrittenForHorizontalSurfaces)
{
    // A square with a point in the middle of its base and a repeated corner.
    const aTOrvxyzValues points{{0, 0, 0}, {1, 0, 0}, {2, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}};
    struct Case
    {
        const char* name;
        TFakeSurface surface;
        aTOrvxyzValues expected;
    };
    const Case cases[] = {
        {"top: its corners as given", {false, false, true}, {{0, 0, 0}, {2, 0, 0}, {2, 2, 0}, {0, 2, 0}}},
        {"bottom: its corners clockwise", {false, true, true}, {{0, 0, 0}, {0, 2, 0}, {2, 2, 0}, {2, 0, 0}}},
        {"sloped: every point", {false, false, false}, points},
    };
    for (const Case& c : cases) {
        // The surface lives in the case, which the loop takes by reference; its address stays
        // valid for the whole life of the list.
        TOrvGeometricVertices list(nullptr, QString(), &c.surface, nullptr);
        AddAll(list, points);
        list.ExecuteSum();
        // The marks are -1 at a plain corner, 1 at the point along the straight base and 0 at both
        // copies of the repeated corner. They do not depend on the surface, but their use does: a
        // horizontal one drops the base point and one of the copies, six points becoming four,
        // while a sloped one keeps them all. A bottom starts at the same point and then runs
        // backwards.
        EXPECT_EQ(list.PerimPtIn(), (std::vector<int>{-1, 1, 0, 0, -1, -1})) << c.name;
        ExpectPoints(list.PointsEP(), c.expected, c.name);
    }
}

TEST(GeometricVertices, LoosePointsBecomeVerticesAtTheSum)
{
    TOrvGeometricVertices list(nullptr, QString(), nullptr, nullptr);
    EXPECT_EQ(list.Points().size(), 1u);  // one zero point until a point comes
    for (const rTOrvxyzValues& point : aTOrvxyzValues{{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}})
        list.AddPoint(point);
    // Four, not five: the first point added takes the place of the initial zero point.
    EXPECT_EQ(list.NbPoints(), 4);
    list.ExecuteSum();
    ASSERT_EQ(list.Count(), 4);
    EXPECT_DOUBLE_EQ(list.Area(), 2.0);
    EXPECT_DOUBLE_EQ(list.Perimeter(), 6.0);

    list.ClearAll();
    EXPECT_EQ(list.Count(), 0);
    EXPECT_EQ(list.NbPoints(), 0);
    list.AddPoint({5, 5, 0});
    list.ExecuteSum();
    EXPECT_EQ(list.Count(), 0);  // a single point outlines nothing
    ExpectPoint(list.Vmax(), {0, 0, 0}, "bounds of nothing");
}

TEST(GeometricVertices, FindsASegmentByItsEndsInEitherOrder)
{
    TOrvGeometricVertices list(nullptr, QString(), nullptr, nullptr);
    // The outline slopes: its far edge lies at z = 2 and segment 3 closes it from (0,3,2) back to
    // (0,0,0).
    AddAll(list, {{0, 0, 0}, {4, 0, 0}, {4, 3, 2}, {0, 3, 2}});
    list.ExecuteSum();
    struct Case
    {
        const char* name;
        rTOrvxyzValues a, b;
        int found, foundInPlan;
    };
    // Each coordinate may be off by up to 0.1, as 0.08 and 0.09 are here. At another height only
    // the search in plan succeeds, since it ignores z. The last pair are two real vertices, but
    // the diagonal between them is no segment.
    const Case cases[] = {
        {"as listed", {4, 0, 0}, {4, 3, 2}, 1, 1},
        {"reversed, within 0.1", {0.08, 3, 2.09}, {4, 3.09, 2}, 2, 2},
        {"other height", {0, 3, 0}, {0, 0, 0}, -1, 3},
        {"no such segment", {0, 0, 0}, {4, 3, 2}, -1, -1},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(list.FindVerticeNo(c.a, c.b), c.found) << c.name;
        EXPECT_EQ(list.FindXYverticeNo(c.a, c.b), c.foundInPlan) << c.name;
    }
}

TEST(GeometricVertices, ListingOfTheVerticesAndTheirSums)
{
    const TUserFormatSettingsScope english(EnglishUserFormatSettings());
    TOrvGeometricVertices list(nullptr, QStringLiteral("Outline"), nullptr, nullptr);
    AddAll(list, {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {0, 1, 0}});
    list.ExecuteSum();
    TOrvvarList sl;
    list.Vlist(sl);
    // The vertex keys without an index are checked against the first vertex. NbPoints is 0 because
    // these vertices came through AddNew, not as loose points. Coordinates are listed with two
    // decimals and single figures with four.
    const struct
    {
        const char* key;
        const char* value;
    } lines[] = {
        {"Start", "0.00 | 0.00 | 0.00"},
        {"Zend", "2.00 | 0.00 | 0.00"},
        {"Module", "2.0000"},
        {"Azimuth360", "90.0000"},
        {"ModuleFmt", "2.00"},
        {"RefNo", "1"},
        {"Area", "2.0000"},
        {"Perimeter", "6.0000"},
        {"Centroid", "1.00 | 0.50 | 0.00"},
        {"PerimeterPt[2]", "2.00 | 1.00 | 0.00"},
        {"PerimPtIn[3]", "-1"},
        {"NbPoints", "0"},
        {"NbPointsEP", "4"},
        {"PointsEP[3]", "0.00 | 1.00 | 0.00"},
        {"Points22[3]", "0.00 | 1.00 | 0.00"},
    };
    // The default of "?" makes a missing key fail visibly in place of looking like an empty value.
    for (const auto& line : lines)
        EXPECT_EQ(sl.GetVarS(QString::fromUtf8(line.key), QStringLiteral("?")), QString::fromUtf8(line.value))
            << line.key;
}
