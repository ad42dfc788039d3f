/*
 * Checks polygon geometry twice over: first as plain calculations on a unit square, then on shapes
 * that are moved, turned and scaled in the world and seen through a camera. The plain tests need
 * no scene, while the placed ones take theirs, and the camera, from the button fixture. Expected
 * values are small enough to work out by hand from the square's corners.
 */
#include "kits/button/button_fixture.h"
#include "kits/button/shapes/shape_components.h"
#include "support/near.h"

namespace coilrun {
namespace {

// Centred on the origin with sides of 1, so its corners lie at plus and minus 0.5. Most numbers
// below follow from that.
const Polygon2D square(EPolygonPrimitive::Square);

std::vector<Vec2> SquareAt(Vec2 centre) {
    std::vector<Vec2> points = square.Vertices();
    for (Vec2& point : points) point += centre;
    return points;
}

TEST(Polygon2D, ContainsItsEdgesOnlyWithToleranceAndNothingWhenWoundBackward) {
    EXPECT_TRUE(square.ContainsAsConvex({0.49f, -0.49f}));
    EXPECT_FALSE(square.ContainsAsConvex({0.5f, 0}));
    EXPECT_TRUE(square.ContainsAsConvex({0.5f, 0}, 0.001f));

    Polygon2D backward;
    // Negating x mirrors the square onto itself but reverses the order of its corners, and the
    // convex test relies on that order.
    for (const Vec2 vertex : square.Vertices()) backward.AddVertex({-vertex.x, vertex.y});
    EXPECT_FALSE(backward.ContainsAsConvex({0, 0}));
}

TEST(Polygon2D, CollisionTellsNowFromSoonAndGivesTheWayOut) {
    struct Case {
        Vec2 other;
        Vec2 velocity;
        bool now;
        bool soon;
        Vec2 wayOut;
    };
    // The way out moves the first polygon along the axis of least overlap: at (0.1, -0.7) the
    // squares share 0.9 across but only 0.3 in height, so it goes up by 0.3. The velocity belongs
    // to the first polygon too: 1.25 closes the gap of 1 and overlaps by 0.25, hence -0.25.
    for (const Case& c :
         {Case{{0.8f, 0}, {0, 0}, true, true, {-0.2f, 0}}, Case{{0.1f, -0.7f}, {0, 0}, true, true, {0, 0.3f}},
          Case{{2, 0}, {1.25f, 0}, false, true, {-0.25f, 0}}, Case{{2, 0}, {-5, 0}, false, false, {0, 0}}}) {
        std::vector<Vec2> other = SquareAt(c.other);
        // A repeated vertex must change nothing.
        other.push_back(other.back());
        const auto result = Polygon2D::PolygonCollision(square.Vertices(), other, c.velocity);
        EXPECT_EQ(result.Intersect, c.now);
        EXPECT_EQ(result.WillIntersect, c.soon);
        EXPECT_THAT(result.MinimumTranslationVector, Near(c.wayOut));
    }
}

TEST(Polygon2D, RaysEnterFromOutsideButMeetThePerimeterFromEitherSide) {
    const Ray fromOutside{{-2, 0.25f, 0}, {1, 0, 0}};
    const Polygon2D::Hit entry = square.Raycast(fromOutside).value();
    EXPECT_FLOAT_EQ(entry.distance, 1.5f);
    EXPECT_THAT(entry.point, Near(Vec2(-0.5f, 0.25f)));
    // The normal of an entry points into the polygon, along the ray, not back towards its origin.
    EXPECT_THAT(entry.normal, Near(Vec2(1, 0)));
    // The edge is 1.5 away, beyond the limit of 1 given here.
    EXPECT_FALSE(square.Raycast(fromOutside, 1));

    const Ray fromInside{{0, 0, 0}, {0, 1, 0}};
    EXPECT_FALSE(square.Raycast(fromInside));
    EXPECT_THAT(square.RaycastPerimeter(fromInside).value().point, Near(Vec2(0, 0.5f)));
}

TEST(Polygon2D, MeasuresAndPushesPointsBackIn) {
    Vec2 toPolygon{};
    // The nearest corner is (0.5, 0.5), which is 3 and 4 away along the axes and so 5 in a
    // straight line. The vector runs from the point to the polygon.
    EXPECT_FLOAT_EQ(square.DistancePointToPolygon({3.5f, 4.5f}, &toPolygon), 5);
    EXPECT_THAT(toPolygon, Near(Vec2(-3, -4)));
    EXPECT_EQ(square.DistancePointToPolygon({0.2f, 0}), 0);

    const std::vector<Vec2> strays{{2, 0}, {-1, 0}, {0, -0.75f}};
    // Each axis takes its largest correction: x needs -1.5 for the first point and only 0.5 for
    // the second, y needs 0.25 for the third. A margin of 0.5 widens the bounds to 1 on every
    // side, which leaves just the first point outside, by 1.
    EXPECT_THAT(square.ComputePushVectorToKeepInsideBounds(strays), Near(Vec2(-1.5f, 0.25f)));
    EXPECT_THAT(square.ComputePushVectorToKeepInsideBounds(strays, 0.5f), Near(Vec2(-1, 0)));
    EXPECT_THAT(square.ComputePushVectorAlongDirectionToGetInsidePolygon(strays, {-2, 0}), Near(Vec2(-3, 0)));
}

TEST(Polygon2D, AnEmptyOneGivesHarmlessAnswers) {
    const Polygon2D empty;
    EXPECT_FALSE(empty.Overlaps(square.Vertices()));
    EXPECT_FALSE(square.Overlaps({}));
    EXPECT_FALSE(empty.Raycast({}));
    EXPECT_EQ(empty.ComputeSize(), Vec2(0));
    EXPECT_EQ(Polygon2D::ComputeCenter({}), Vec2(0));
    EXPECT_EQ(empty.DistancePointToPolygon({1, 1}), 0);
}

using PlacedShapeTest = ButtonFixture;

TEST_F(PlacedShapeTest, APolygonAnswersInItsOwnPlane) {
    SceneObject& plane = Create();
    plane.SetPosition({10, 0, 5});
    plane.SetLocalScale(4);
    plane.SetLocalAngle(90);
    Polygon2DWithTransform large(EPolygonPrimitive::Square);
    large.polygonXYPlaneTransform = plane;
    // The corner (-0.5, -0.5) is scaled to (-2, -2), turned to (2, -2) and then moved by (10, 0,
    // 5).
    EXPECT_THAT(large.GetVertex(0), Near(Vec3(12, -2, 5)));

    Polygon2DWithTransform straddling;
    // Spans 11.5 to 12.5 in x while the large square ends at 12, so half of it sticks out. Pushing
    // it back takes 0.5 in the world, which is 0.125 in the large square's own units and, after
    // the quarter turn, lies along its y axis.
    for (const Vec2 vertex : SquareAt({12, 0})) straddling.AddVertex({vertex, 0});
    EXPECT_TRUE(large.Overlaps(straddling, &camera));
    EXPECT_TRUE(large.ContainsAtLeastAPointAsConvex(straddling, &camera));
    EXPECT_FALSE(large.ContainsAsConvex(straddling, &camera));
    EXPECT_THAT(large.ComputeLocalPushVectorToKeepInsideBounds(straddling, &camera), Near(Vec2(0, 0.125f)));

    const Polygon2D::Hit hit = large.RaycastPerimeter({{0, 1, 0}, {1, 0, 0}}, nullptr).value();
    // Distance and point come back in world units: the near edge is at x = 8, although the polygon
    // itself is only 1 wide before scaling.
    EXPECT_NEAR(hit.distance, 8, 1e-3f);
    EXPECT_THAT(hit.point, Near(Vec2(8, 1)));
}

TEST_F(PlacedShapeTest, ACameraProjectsOntoATiltedPlaneAlongItsLineOfSight) {
    Polygon2DWithTransform tilted(EPolygonPrimitive::Square);
    tilted.polygonXYPlaneTransform = Create();
    tilted.polygonXYPlaneTransform->SetRotation(glm::angleAxis(glm::radians(60.0f), Vec3(0, 1, 0)));
    // Along the line of sight, x = 1 meets a plane tilted by 60 degrees at 1 / cos 60 = 2. Without
    // a camera the point drops at right angles onto the plane, at cos 60 = 0.5.
    EXPECT_THAT(tilted.ProjectIntoLocalSpace({1, 0, 0}, &camera), Near(Vec2(2, 0)));
    EXPECT_THAT(tilted.ProjectIntoLocalSpace({1, 0, 0}, nullptr), Near(Vec2(0.5f, 0)));
}

TEST_F(PlacedShapeTest, ARectanglesFootprintIgnoresItsTurn) {
    auto& shape = Make<RectangleShape>();
    shape.SetLocalSize({1, 0.5f});
    shape.Object().SetPosition({0, 2.5f, 0});
    shape.Object().SetLocalScale(2);
    shape.Object().SetLocalAngle(30);
    Wake();

    const Rect pixels = shape.GetScreenAlignedRectangle(nullptr);
    // The size of 1 by 0.5 is doubled by the scale and drawn at 192 pixels a unit, giving 384 by
    // 192 in spite of the turn. Pixels count down from the top here, whereas viewport shares count
    // up from the bottom, so the same centre reads 480 and 0.75.
    EXPECT_THAT(pixels.Centre(), Near(Vec2(540, 480)));
    EXPECT_THAT(pixels.Size(), Near(Vec2(384, 192)));
    const Rect shares = shape.GetViewportAlignedRectangle(nullptr);
    EXPECT_THAT(shares.Centre(), Near(Vec2(0.5f, 0.75f)));
    EXPECT_NEAR(shares.height, 0.1f, 1e-5f);
    EXPECT_THAT(shape.GetScreenAlignedVertices(nullptr)[1], Near(Vec3(-1, 3, 0)));
}

}  // namespace
}  // namespace coilrun
