/*
 * Checks how touch zones decide whether a point on the screen lies in them. Rectangles given in
 * screen units are first converted to pixels on their own, without a scene. Then one zone of each
 * kind is laid over the same square, so that a single pair of points serves for all of them,
 * through a controller or by asking the zone directly. The remaining tests cover inversion, planes
 * that the camera cannot see properly and the outlines drawn while editing.
 */
#include "engine/physics/collider.h"
#include "engine/render/debug_lines.h"
#include "engine/ui/canvas.h"
#include "engine/ui/ui_rect.h"
#include "kits/button/button_fixture.h"
#include "kits/button/shapes/shape_components.h"
#include "kits/button/zones/screen_rectangle_zone.h"
#include "kits/button/zones/shape_zones.h"
#include "support/near.h"

namespace coilrun {
namespace {

using Unit = EScreenScalarUnit;
using Docking = EScreenDocking;

TEST(ScreenUnits, RectanglesAreScaledAndDocked) {
    // Starts at x = 100 rather than 0, so a conversion that forgets the viewport's own origin
    // fails.
    const Rect viewport{100, 0, 1000, 800};
    const Rect offset{10, 20, 100, 50};
    const Rect tenth{0, 0, 10, 10};
    // Docking to the right or top measures the offset from that side to the rectangle's far edge:
    // 1100 - 10 - 100 = 990 and 800 - 20 - 50 = 730. Plain percent takes each axis from its own
    // dimension, so 10 gives 100 by 80, while the other units use one dimension for both axes.
    const std::vector<std::pair<ScreenRectangle, Rect>> cases{
        {{offset, Unit::Pixel, Docking::BottomLeft}, {110, 20, 100, 50}},
        {{offset, Unit::Pixel, Docking::BottomRight}, {990, 20, 100, 50}},
        {{offset, Unit::Pixel, Docking::TopLeft}, {110, 730, 100, 50}},
        {{offset, Unit::Pixel, Docking::TopRight}, {990, 730, 100, 50}},
        {{offset, Unit::Pixel, Docking::Center}, {540, 355, 100, 50}},
        {{tenth, Unit::ScreenPercent}, {100, 0, 100, 80}},
        {{tenth, Unit::ScreenHeightPercent}, {100, 0, 80, 80}},
        {{tenth, Unit::ScreenWidthPercent}, {100, 0, 100, 100}},
        {{tenth, Unit::ScreenMaxDimensionPercent}, {100, 0, 100, 100}},
        {{tenth, Unit::ScreenMinDimensionPercent}, {100, 0, 80, 80}}};
    for (const auto& [rectangle, expected] : cases) {
        const Rect pixels = rectangle.GetScreenRectangleInPixel(viewport);
        EXPECT_THAT(pixels.Min(), Near(expected.Min()));
        EXPECT_THAT(pixels.Size(), Near(expected.Size()));
    }
    // One percent of the width is 10 pixels, added to the viewport's centre at 100 + 500.
    EXPECT_FLOAT_EQ(
        ScreenScalarUtility::GetScreenPointCoordinateInPixel(
            1, Unit::ScreenPercent, EScreenScalarUseOrientation::Width, Docking::Center, viewport),
        610);
}

/// Every kind of zone, each covering the unit square at the centre of the screen: 192 pixels a side.
class ZoneTest : public ButtonFixture {
protected:
    ZoneTest() {
        onScreen.screenRectangle = {{0, 0, 192, 192}, Unit::Pixel, Docking::Center};
        // Polygon, collider, rectangle shape and transformed rectangle all hang on the same plane,
        // so moving or turning it affects four zones at once.
        polygon.polygon.polygonXYPlaneTransform = plane;
        collider.physicsShapeComponent = plane.Add<BoxCollider>();
        shape.rectangleShape = plane.Add<RectangleShape>();
        SceneObject& canvas = Create();
        canvas.Add<UIRect>();
        canvas.Add<Canvas>();
        onCanvas.uiRectangle = canvas.AddChild("Pad").Add<UIRect>();
        onCanvas.uiRectangle->SetSizeDelta({192, 192});
        RunFrames();
    }

    // The square reaches 96 pixels from the centre. The first point is 90 away on both axes and
    // the second 100 on one, so an error in size of a few pixels shows.
    static constexpr Vec2 inside{540 + 90, 960 - 90};
    static constexpr Vec2 outside{540 + 100, 960};

    // Has to be declared before rectangle, which is added to it during initialisation.
    SceneObject& plane = Create();
    TouchZone_ScreenRectangle& onScreen = Make<TouchZone_ScreenRectangle>();
    TouchZone_UIRectangle& onCanvas = Make<TouchZone_UIRectangle>();
    TouchZone_PhysicsShape2D& collider = Make<TouchZone_PhysicsShape2D>();
    TouchZone_RectangleShape& shape = Make<TouchZone_RectangleShape>();
    TouchZone_TransformedPolygon& polygon = Make<TouchZone_TransformedPolygon>();
    TouchZone_TransformedRectangle& rectangle = plane.Add<TouchZone_TransformedRectangle>();
};

TEST_F(ZoneTest, EachKindLetsOnlyAFingerInsideItPressTheButton) {
    TouchButtonController& controller = ControllerOf(button);
    const std::vector<TouchZoneBase*> zones = Scene::Main().FindAll<TouchZoneBase>();
    // Guards the loop: if a zone were not found, its kind would go untested without a failure.
    ASSERT_EQ(zones.size(), 6U);
    for (TouchZoneBase* zone : zones) {
        SCOPED_TRACE(zone->Describe());
        controller.touchZones = {zone};
        Tap(outside);
        EXPECT_EQ(Events(), "");
        Tap(inside);
        EXPECT_EQ(Events(), "down click up");
    }

    camera.DestroyNow();
    // Without a camera no zone holds the point, not even the one given in plain screen pixels.
    for (const TouchZoneBase* zone : zones) EXPECT_FALSE(zone->ContainsScreenPoint(inside));
}

TEST_F(ZoneTest, InvertingSwapsInsideAndOutside) {
    collider.invertZone = shape.invertZone = onCanvas.invertZone = true;
    for (const TouchZoneBase* zone : std::array<TouchZoneBase*, 3>{&collider, &shape, &onCanvas}) {
        EXPECT_FALSE(zone->ContainsScreenPoint(inside));
        EXPECT_TRUE(zone->ContainsScreenPoint(outside));
    }
}

TEST_F(ZoneTest, APlaneBehindTheCameraOrSeenEdgeOnHoldsNothing) {
    // Inverted, this zone would normally hold the outside point. It must not do so here, since a
    // plane that cannot be hit is neither inside nor outside, and inverting that answer would let
    // any finger through.
    collider.invertZone = true;
    const auto expectNothing = [this] {
        EXPECT_FALSE(collider.ContainsScreenPoint(outside));
        EXPECT_FALSE(polygon.ContainsScreenPoint(inside));
        EXPECT_FALSE(rectangle.ContainsScreenPoint(inside));
        EXPECT_FALSE(shape.Project(inside));
    };
    plane.SetPosition({0, 0, -20});
    expectNothing();
    plane.SetPosition({0, 0, 0});
    // Both signs, so that the plane is seen edge-on with its front turned to either side.
    for (const float degrees : {90.0f, -90.0f}) {
        plane.SetRotation(glm::angleAxis(glm::radians(degrees), Vec3(0, 1, 0)));
        expectNothing();
    }
}

TEST_F(ZoneTest, OutlinesAreDrawnWhileEditing) {
    EXPECT_TRUE(DebugLines::Lines().empty());
    const Color before = DebugLines::CurrentColor();
    // The second shape, next to the rectangle that the constructor put on the plane.
    Make<PolygonShape>();
    Scene::Main().SetEditing(true);
    RunFrames();

    // Three zones and two shapes.
    ASSERT_EQ(DebugLines::Lines().size(), 5U * 4);
    for (const DebugLines::Line& line : DebugLines::Lines()) {
        // Every end of a line is a corner of the unit square. Together with the length of 1 this
        // rules out diagonals and lines without length.
        EXPECT_THAT(glm::abs(Vec2(line.from)), Near(Vec2(0.5f)));
        EXPECT_NEAR(glm::distance(line.from, line.to), 1, 1e-3f);
        EXPECT_EQ(line.color, colors::red);
    }
    // Drawing in red must put the previous colour back for whoever draws next.
    EXPECT_EQ(DebugLines::CurrentColor(), before);
}

}  // namespace
}  // namespace coilrun
