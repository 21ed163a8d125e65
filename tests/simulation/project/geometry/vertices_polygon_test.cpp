#include "simulation/project/geometry/vertices_polygon.h"

#include <gtest/gtest.h>

#include <string>

namespace
{

struct TRoom
{
    double x0, y0, x1, y1;
};

// The bottom edges of the walls of rectangular rooms, each room's walls
// counter-clockwise (or clockwise): a wall shared by two rooms is there
// twice, in opposite directions.
void AddRooms(TOrvVerticesPolygon& polygon, const std::vector<TRoom>& rooms, bool clockwise = false)
{
    for (const TRoom& r : rooms) {
        aTOrvxyzValues corners{{r.x0, r.y0, 0}, {r.x1, r.y0, 0}, {r.x1, r.y1, 0}, {r.x0, r.y1, 0}};
        if (clockwise)
            ReverseKeepFirst(corners);
        for (std::size_t i = 0; i < corners.size(); ++i)
            polygon.AddNew(corners[i], corners[(i + 1) % corners.size()]);
    }
}

void ExpectPoints(const aTOrvxyzValues& actual, const aTOrvxyzValues& expected, const std::string& what)
{
    ASSERT_EQ(actual.size(), expected.size()) << what;
    for (std::size_t i = 0; i < expected.size(); ++i) {
        EXPECT_NEAR(actual[i].x, expected[i].x, 1e-9) << what << ", point " << i;
        EXPECT_NEAR(actual[i].y, expected[i].y, 1e-9) << what << ", point " << i;
    }
}

const std::vector<TRoom> Grid3x2{{0, 0, 1, 1}, {1, 0, 2, 1}, {2, 0, 3, 1},
                                 {0, 1, 1, 2}, {1, 1, 2, 2}, {2, 1, 3, 2}};

}  // namespace

TEST(VerticesPolygon, TracesTheOuterWallsOfRoomsAndSkipsTheSharedOnes)
{
    struct Case
    {
        const char* name;
        std::vector<TRoom> rooms;
        bool clockwise;
        bool shrink, findOrigin, findMinimum;
        aTOrvxyzValues expected;
    };
    const Case cases[] = {
        {"3 x 2 grid", Grid3x2, false, true, true, true, {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}},
        {"3 x 2 grid, walls clockwise",
         Grid3x2,
         true,
         true,
         true,
         true,
         {{0, 0, 0}, {3, 0, 0}, {3, 2, 0}, {0, 2, 0}}},
        {"3 x 2 grid from the end of the first wall",
         Grid3x2,
         false,
         true,
         false,
         false,
         {{3, 0, 0}, {3, 2, 0}, {0, 2, 0}, {0, 0, 0}}},
        {"3 x 2 grid, every point",
         Grid3x2,
         false,
         false,
         true,
         true,
         {{0, 0, 0},
          {1, 0, 0},
          {2, 0, 0},
          {3, 0, 0},
          {3, 1, 0},
          {3, 2, 0},
          {2, 2, 0},
          {1, 2, 0},
          {0, 2, 0},
          {0, 1, 0}}},
        {"L of three rooms",
         {{0, 0, 1, 1}, {1, 0, 2, 1}, {0, 1, 1, 2}},
         false,
         true,
         true,
         true,
         {{0, 0, 0}, {2, 0, 0}, {2, 1, 0}, {1, 1, 0}, {1, 2, 0}, {0, 2, 0}}},
        // The origin is not on this outline: the minimum is not looked for.
        {"away from the origin",
         {{5, 5, 6, 6}, {6, 5, 7, 6}},
         false,
         true,
         true,
         true,
         {{7, 5, 0}, {7, 6, 0}, {5, 6, 0}, {5, 5, 0}}},
    };
    for (const Case& c : cases) {
        TOrvVerticesPolygon polygon;
        AddRooms(polygon, c.rooms, c.clockwise);
        polygon.FindPoints(c.shrink, c.findOrigin, 0.075, c.findMinimum);
        ExpectPoints(polygon.PerimeterXY(), c.expected, c.name);
        EXPECT_EQ(polygon.NbPoints(), static_cast<int>(c.expected.size())) << c.name;
    }
}

TEST(VerticesPolygon, MinimumIsLookedForOnceTheOriginIsFound)
{
    // The plan origin (4, 1) lies on the outline; then the perimeter starts
    // at the first point whose x and y are both below those of every point
    // kept before it.
    TOrvVerticesPolygon polygon;
    AddRooms(polygon, {{0, 0, 2, 1}, {2, 0, 4, 1}});
    polygon.SetOrigin({-4, -1, 0});
    polygon.FindPoints(false, true, 0.075, false);
    ExpectPoints(polygon.PerimeterXY(), {{4, 1, 0}, {2, 1, 0}, {0, 1, 0}, {0, 0, 0}, {2, 0, 0}, {4, 0, 0}},
                 "at the origin");
    polygon.FindPoints(false, true, 0.075, true);
    ExpectPoints(polygon.PerimeterXY(), {{0, 0, 0}, {2, 0, 0}, {4, 0, 0}, {4, 1, 0}, {2, 1, 0}, {0, 1, 0}},
                 "at the minimum");
}

TEST(VerticesPolygon, SegmentEndsMeetWithinEpsilon)
{
    // Walls drawn with gaps of 0.05 at two corners.
    TOrvVerticesPolygon polygon;
    polygon.AddNew({0, 0, 0}, {4, 0, 0});
    polygon.AddNew({4.05, 0, 0}, {4, 3, 0});
    polygon.AddNew({4, 3.05, 0}, {0, 3, 0});
    polygon.AddNew({0, 3, 0}, {0, 0, 0});
    polygon.FindPoints(true, true, 0.075, true);
    // Each point is the end of the wall that leaves it.
    ExpectPoints(polygon.PerimeterXY(), {{0, 0, 0}, {4.05, 0, 0}, {4, 3.05, 0}, {0, 3, 0}}, "joined");

    // Closer than the gaps: the walk meets a dead end at once and traces nothing.
    polygon.FindPoints(false, false, 0.01, false);
    EXPECT_EQ(polygon.NbPoints(), 0);
}

TEST(VerticesPolygon, OpenAndLoneSegments)
{
    TOrvVerticesPolygon open;
    open.AddNew({0, 0, 0}, {1, 0, 0});
    open.AddNew({1, 0, 0}, {1, 1, 0});
    open.AddNew({1, 1, 0}, {0, 1, 0});
    open.FindPoints(false, false, 0.075, false);
    ExpectPoints(open.PerimeterXY(), {{1, 0, 0}, {1, 1, 0}, {0, 1, 0}}, "open chain");

    TOrvVerticesPolygon lone;
    lone.AddNew({0, 0, 0}, {1, 0, 0});
    lone.FindPoints(true, true, 0.075, true);
    EXPECT_EQ(lone.NbPoints(), 0);  // no step, no point

    TOrvVerticesPolygon none;
    none.FindPoints(true, true, 0.075, true);
    EXPECT_EQ(none.NbPoints(), 0);
}
