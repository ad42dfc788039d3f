/*
 * Checks a curve made of points with handles, and the components that follow it: a filled surface,
 * an edge collider and a row of placed objects. Points are children of the curve's object and are
 * given in world positions, while the meshes built from them are in the object's own space.
 * Followers are updated by running frames, and gathering points, naming them and placing objects
 * happen while the scene is being edited. Expected values come from short straight or symmetric
 * curves that can be worked out by hand.
 */
#include "engine/physics/collider.h"
#include "engine/render/camera.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/render/mesh_renderer.h"
#include "kits/curves/bezier_curve.h"
#include "kits/curves/curve_followers.h"
#include "kits/curves/height_surface.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using Surface = BezierCurve_2DMesh_HeightSurface;

class CurveTest : public EngineTest {
protected:
    // Raised by 1 so that world and local heights differ and a mix-up of the two shows in the
    // tests.
    CurveTest() { curve.Object().SetPosition({0, 1, 0}); }

    /// In the world, with handles on either side.
    SceneObject& AddPoint(Vec2 position, Vec2 tangent = {1, 0}) {
        SceneObject& object = curve.Object().AddChild("Point");
        object.SetPosition({position, 0});
        // Handles are children of their point and placed relative to it, so they move along with
        // it.
        const auto handleAt = [&](Vec2 offset) {
            SceneObject& handle = object.AddChild("Handle");
            handle.SetLocalPosition({offset, 0});
            return &handle.Add<BezierTangentPoint>();
        };
        auto& point = object.Add<BezierPoint>();
        point.leftTangent = handleAt(-tangent);
        point.rightTangent = handleAt(tangent);
        curve.points.emplace_back(point);
        return object;
    }

    /// From (-3, 0) over (0, 2) to (3, 0).
    void AddHill() {
        for (const Vec2 position : {Vec2(-3, 0), Vec2(0, 2), Vec2(3, 0)}) AddPoint(position);
    }

    Surface& AddSurface() {
        curve.Object().Add<MeshRenderer>();
        auto& surface = curve.Object().Add<Surface>();
        surface.bezierCurve = curve;
        // Measured from the curve's object, which stands at height 1, so the base lies at -3 in
        // the world.
        surface.bottomHeight = -4;
        return surface;
    }

    static const Mesh& MeshOn(const SceneObject& object) {
        return *object.Require<MeshRenderer>().sharedMesh;
    }

    BezierCurve& curve = Create("Hill").Add<BezierCurve>();
};

TEST_F(CurveTest, PassesThroughItsPointsAlongTheirHandles) {
    AddHill();
    // With two segments, 0.125 is a quarter of the way through the first, whose control points are
    // (-3, 0), (-2, 0), (-1, 2) and (0, 2). There the last two weigh 0.140625 and 0.015625, and
    // twice their sum is the height of 0.3125.
    EXPECT_THAT(curve.GetPoint(0.125f), Near(Vec3(-2.25f, 0.3125f, 0)));
    EXPECT_THAT(curve.GetPoint(0.5f), Near(Vec3(0, 2, 0)));
    EXPECT_EQ(curve.GetPoint(7), Vec3(3, 0, 0));
    // The raw derivative, not a unit vector. Halfway through the second segment it is 0.75 times
    // (4, -4).
    EXPECT_THAT(curve.GetTangent(0.75f), Near(Vec3(3, -3, 0)));

    curve.verticesBySegment = 3;
    // Each segment lists both of its ends, so the shared point (0, 2) appears twice.
    EXPECT_THAT(curve.ComputeVertices(), ElementsAre(Vec3(-3, 0, 0), Vec3(-1.5f, 1, 0), Vec3(0, 2, 0),
                                                     Vec3(0, 2, 0), Vec3(1.5f, 1, 0), Vec3(3, 0, 0)));
    // The samples lie on two straight lines, each 3 across and 2 high and so sqrt(13) long.
    EXPECT_NEAR(curve.GetCurveLengthApproximation(3), 2 * std::sqrt(13.0f), 1e-4f);
}

TEST_F(CurveTest, DegenerateCurvesAndArgumentsGiveHarmlessAnswers) {
    // With no points at all, the curve answers with its object's position.
    EXPECT_EQ(curve.GetPoint(0.5f), Vec3(0, 1, 0));
    AddPoint({2, 2});
    EXPECT_EQ(curve.GetPoint(0.5f), Vec3(2, 2, 0));
    EXPECT_EQ(curve.GetTangent(0.5f), Vec3(0));
    EXPECT_TRUE(curve.ComputeVertices().empty());

    // An empty entry counts as a point at the world's origin.
    curve.points.emplace_back();
    // Too few to draw a segment, so both ends are used all the same.
    curve.verticesBySegment = 1;
    EXPECT_THAT(curve.ComputeVertices(), ElementsAre(Vec3(2, 2, 0), Vec3(0)));
    EXPECT_EQ(curve.GetCurveLengthApproximation(1), 0);
    for (const float odd : {-1.0f, 0.0f, std::nanf("")}) {
        EXPECT_EQ(curve.GetPoint(odd), Vec3(2, 2, 0));
        float end = 0;
        // The distance of 100 is longer than the curve, so the walk stops at the last point and
        // reports 1. A last argument of zero, below zero or not a number must not keep it from
        // ending.
        EXPECT_EQ(curve.GetPointAlongTheCurve(odd, 100, end, odd), Vec3(0));
        EXPECT_EQ(end, 1);
    }
}

TEST_F(CurveTest, TheSurfaceIsDrawnDownToItsBase) {
    Make<Camera>().Object().SetPosition({0, 0, -10});
    AddHill();
    AddSurface().vertexColorMode = Surface::EVertexColorMode::Gradient;
    RunFrames();

    const Picture& picture = Graphics::Compose();
    const auto corner = [&](std::size_t i) {
        return picture.vertices.at(static_cast<std::size_t>(picture.indices[i])).position;
    };
    float pixels = 0;
    for (std::size_t i = 0; i < picture.indices.size(); i += 3) {
        // Half the determinant is the triangle's signed area. A triangle wound the other way would
        // be subtracted, so the total also proves that all faces turn the same way.
        pixels += glm::determinant(glm::mat2(corner(i + 1) - corner(i), corner(i + 2) - corner(i))) / 2;
    }
    // 6 by 3 below the hill and 6 in it, at 192 pixels a unit.
    EXPECT_NEAR(pixels / (192 * 192), 24, 0.01f);
    // Vertices run from the curve down to the base, and the gradient fades from opaque to clear in
    // that direction.
    EXPECT_EQ(picture.vertices.front().color.a, 255);
    EXPECT_EQ(picture.vertices.back().color.a, 0);
    EXPECT_EQ(MeshOn(curve.Object()).name, "Hill_HeightSurface");
}

TEST_F(CurveTest, ASkinAddsARowOnEitherSideAndAFlipTurnsTheFaces) {
    AddPoint({0, 1});
    AddPoint({3, 1});
    curve.verticesBySegment = 2;
    Surface& surface = AddSurface();
    surface.vertexColorMode = Surface::EVertexColorMode::Gradient;
    surface.skinColor = colors::red;
    // The same surface serves both passes, so the second also shows that changed settings are
    // picked up in the next frame.
    for (const bool below : {false, true}) {
        surface.skinThickness = below ? -1 : 1;
        surface.flip = below;
        RunFrames();
        const Mesh& mesh = MeshOn(curve.Object());
        // Two columns in three rows. Vertices 0, 2 and 4 are therefore the first of each row, from
        // the top down.
        ASSERT_EQ(mesh.vertices.size(), 6U);
        // A positive thickness puts the extra row above the curve, a negative one below it. Either
        // way the two upper rows are 1 apart, and the skin colour goes to the topmost.
        EXPECT_EQ(Vec3(mesh.vertices[0].y, mesh.vertices[2].y, mesh.vertices[4].y),
                  below ? Vec3(0, -1, -4) : Vec3(1, 0, -4));
        EXPECT_THAT(mesh.colors, ElementsAre(colors::red, colors::red, colors::white, colors::white,
                                             colors::clear, colors::clear));
        EXPECT_THAT(mesh.normals, testing::Each(Near(Vec3(0, 0, below ? 1 : -1))));
    }
}

TEST_F(CurveTest, EachCopyOfASurfaceFollowsItsOwnCurveWithoutAllocating) {
    AddHill();
    AddSurface();
    RunFrames();
    SceneObject& copy = curve.Object().Clone(nullptr);
    // Lets the copy build its own mesh first, so that only updates are measured below.
    RunFrames(2);
    // Child 1 is the middle point of the hill. At world height 5 it is 4 above the curve's object,
    // while the original stays at 1. A mesh shared by both would show the same bounds.
    copy.Child(1).SetPosition({0, 5, 0});
    EXPECT_EQ(AllocationsDuring([&] {
                  RunFrames();
                  float end = 0;
                  curve.GetPointAlongTheCurve(0, curve.GetCurveLengthApproximation(20), end, 0.01f);
                  curve.GetTangent(end);
              }),
              0U);
    EXPECT_FLOAT_EQ(MeshOn(curve.Object()).bounds.max.y, 1);
    EXPECT_FLOAT_EQ(MeshOn(copy).bounds.max.y, 4);
}

TEST_F(CurveTest, ItsEdgeColliderStopsABall) {
    AddPoint({-3, 2});
    AddPoint({3, 2});
    curve.Object().Add<EdgeCollider>();
    curve.Object().Add<BezierCurve_2DCollider>();
    SceneObject& ball = Create();
    ball.SetPosition({0, 6, 0});
    ball.Add<CircleCollider>(0.5f);
    ball.Add<DynamicBody>().velocity = {0, -20};
    RunFor(1);
    // The ball comes to rest its radius of 0.5 above the curve at 2. At 20 units a second it would
    // be far below by now had it passed through.
    EXPECT_THAT(ball.Position(), Near(Vec3(0, 2.5f, 0), 0.03f));
}

TEST_F(CurveTest, WhileEditingItGathersNamesAndDrawsItsPoints) {
    AddHill();
    // Leaves the children in place, so the list can be refilled from them. Outside editing it has
    // to stay empty.
    curve.points.clear();
    curve.autoName = true;
    // A colour of its own lets the curve's lines be counted apart from the others that are drawn.
    curve.gizmo.curveColor = colors::red;
    const auto& edge = curve.Object().Add<EdgeCollider>();
    curve.Object().Add<BezierCurve_2DCollider>();
    RunFrames();
    EXPECT_TRUE(curve.points.empty());

    Scene::Main().SetEditing(true);
    RunFrames();
    // Names count from 1, so the third child is "3".
    EXPECT_EQ(curve.Object().Child(2).Name(), "3");
    EXPECT_EQ(edge.Points().size(), 20U);
    // The curve's 20 vertices are joined by 19 lines.
    EXPECT_EQ(std::ranges::count(DebugLines::Lines(), colors::red, &DebugLines::Line::color), 19);
}

TEST_F(CurveTest, WhileEditingObjectsAreSpreadOrSpacedAlongIt) {
    AddPoint({0, 0});
    AddPoint({3, 0});
    auto& row = Make<BezierCurve_PlaceTransforms>();
    row.bezierCurve = curve;
    const SceneObject& first = row.Object().AddChild("First");
    Scene::Main().SetEditing(true);
    RunFrames();
    // A single child has nothing to be spread between and goes to the start.
    EXPECT_EQ(first.Position(), Vec3(0));

    const SceneObject& second = row.Object().AddChild("Second");
    const SceneObject& third = row.Object().AddChild("Third");
    RunFrames();
    // The handles divide the line evenly, so the middle one of three lands exactly halfway, at
    // 1.5.
    EXPECT_THAT(second.Position(), Near(Vec3(1.5f, 0, 0)));

    row.placementMode = BezierCurve_PlaceTransforms::EPlacementMode::Spacing;
    row.spacing.spacing = 2;
    RunFrames();
    // Spacing is measured by walking along the curve in small steps, hence the wider tolerance.
    EXPECT_THAT(second.Position(), Near(Vec3(2, 0, 0), 0.03f));
    // The third object would belong at 4, but the curve ends at 3 and holds it there.
    EXPECT_EQ(third.Position(), Vec3(3, 0, 0));
    EXPECT_EQ(row.GetPercent(2), 1);
}

}  // namespace
}  // namespace coilrun
