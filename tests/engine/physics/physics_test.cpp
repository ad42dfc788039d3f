/*
 * Checks moving circles against boxes, edges and triggers, and the queries that look into the
 * scene. Colliders are scene objects that the tests place, switch and resize; frames then move the
 * bodies, and contacts come back through events. A frame here is a sixtieth of a second and holds
 * two physics steps, which the expected distances and counts rely on.
 */
#include "engine/physics/physics.h"

#include "engine/physics/collider.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

class PhysicsTest : public EngineTest {
protected:
    // Centre and size are in world units, so a box reaches half its size to each side. The scene
    // owns the object; callers only borrow the reference.
    static BoxCollider& Box(Vec2 centre, Vec2 size, Symbol layer = "Wall") {
        auto& box = Make<BoxCollider>(size);
        box.Object().SetPosition({centre, 0});
        box.Object().SetLayer(layer);
        return box;
    }

    static CircleCollider& Mover(Vec2 position, Vec2 velocity) {
        auto& circle = Make<CircleCollider>(0.25f);
        circle.Object().SetPosition({position, 0});
        circle.Object().SetLayer("Mover");
        circle.Object().Add<DynamicBody>().velocity = velocity;
        return circle;
    }

    Physics physics{Scene::Main()};
};

TEST_F(PhysicsTest, AFastBodyStopsAtAThinWallOrAnEdge) {
    Box({3, 0}, {0.16f, 2});
    auto& edge = Make<EdgeCollider>();
    // The repeated point makes a piece of no length, which must not disturb the pieces around it.
    edge.SetPoints({{-3, -1}, {-3, 0.5f}, {-3, 0.5f}, {-3, 1}});
    // At 200 units a second a step covers about 1.67 units, ten times the wall's thickness, so
    // checking only end positions would miss it.
    auto& right = Mover({1, 0}, {200, 0});
    auto& left = Mover({-1, 0}, {-200, 0});
    RunFrames(10);
    // The wall's near face is at 3 - 0.08 = 2.92, and the circle's radius of 0.25 leaves its
    // centre at 2.67.
    EXPECT_NEAR(right.Object().Position().x, 2.67f, 0.02f);
    EXPECT_NEAR(left.Object().Position().x, -2.75f, 0.02f);
    EXPECT_NEAR(right.Object().Require<DynamicBody>().velocity.x, 0, 1e-3f);
}

TEST_F(PhysicsTest, AContactIsToldOnceAStepWithTheNormalPointingIntoTheReceiver) {
    auto& box = Box({0, 1}, {2, 1});
    // The circle's top is at 0.49 and the box begins at 0.5; a step of 0.05 closes the gap at
    // once.
    auto& mover = Mover({0, 0.24f}, {0, 6});
    std::vector<bool> began;
    box.onContact.Subscribe(this, [&](const Contact& contact) {
        EXPECT_EQ(&contact.other, &mover);
        EXPECT_FLOAT_EQ(contact.normal.y, 1);
        began.push_back(contact.began);
    });
    mover.onContact.Subscribe(this, [](const Contact& contact) { EXPECT_FLOAT_EQ(contact.normal.y, -1); });
    RunFrames(2);
    // Two frames make four steps, with one contact each, and only the first is marked as begun.
    EXPECT_THAT(began, ElementsAre(true, false, false, false));
}

TEST_F(PhysicsTest, AtASeamTheNearerSolidHearsFirstAndAReusedColliderHearsNothingStale) {
    for (const float x : {-0.01f, 0.01f}) {
        std::vector<float> told;
        auto& mover = Mover({x, 0.245f}, {0, 6});
        for (const float side : {-1.0f, 1.0f}) {
            // The handler puts the mover elsewhere in the middle of the step. The other box must
            // then not be told of a contact found before the move.
            Box({side, 1}, {2, 1}).onContact.Subscribe(this, [&, side] {
                told.push_back(side);
                mover.SetEnabled(false);
                mover.Object().SetPosition({0, -50, 0});
                mover.SetEnabled(true);
            });
        }
        RunFrames(2);
        // The boxes meet at x = 0, so a mover at -0.01 is nearer the left one, and told holds just
        // -1.
        EXPECT_THAT(told, ElementsAre(x * 100));
        // The handlers refer to locals of this pass, so their objects must go before it ends.
        Scene::Main().Clear();
    }
}

TEST_F(PhysicsTest, AWaivedContactIsDeliveredWithoutSlowingTheBody) {
    int contacts = 0;
    Box({0, 2}, {2, 2}).onContact.Subscribe(this, [&] { ++contacts; });
    auto& mover = Mover({0, 0}, {0, 6});
    mover.onDecideBlocking.Subscribe(this, [](const Contact&, bool& blocking) { blocking = false; });
    RunFrames(60);
    EXPECT_GT(contacts, 0);
    // One second at speed 6 ends at 6, beyond the box that spans 1 to 3.
    EXPECT_NEAR(mover.Object().Position().y, 6, 1e-3f);
}

TEST_F(PhysicsTest, ATriggerIsEnteredOnceAndLayersKeptApartNeverMeet) {
    physics.SetLayersCollide("Ghost", "Mover", false);
    Box({0, 1}, {2, 1}, "Ghost");
    auto& trigger = Box({50, 0}, {2, 1});
    trigger.SetTrigger(true);
    auto& mover = Mover({0, 0}, {0, 6});
    int entries = 0;
    trigger.onTriggerEnter.Subscribe(this, [&] { ++entries; });
    mover.onTriggerEnter.Subscribe(this, [&] { entries += 10; });
    RunFrames();
    trigger.Object().SetPosition({0, 3, 0});
    RunFrames(59);
    // Each side hears of the meeting once: 1 from the trigger and 10 from the mover.
    EXPECT_EQ(entries, 11);
    EXPECT_NEAR(mover.Object().Position().y, 6, 1e-3f);
}

TEST_F(PhysicsTest, AMovedTriggerIsMetAndHitWhereItIsAndNotWhereItWas) {
    auto& trigger = Make<CircleCollider>(0.25f);
    trigger.SetTrigger(true);
    trigger.Object().SetLayer("Item");
    int entries = 0;
    trigger.onTriggerEnter.Subscribe(this, [&] { ++entries; });
    Mover({-2, 0}, {6, 0});
    RunFrames();
    trigger.Object().SetPosition({3, 0, 0});
    RunFor(0.5f);
    // The mover is now near x = 1.1 and has crossed the origin, where the trigger used to be.
    EXPECT_EQ(entries, 0);
    RunFor(0.5f);
    EXPECT_EQ(entries, 1);

    RunFor(0.5f);
    trigger.Object().SetPosition({0, 9, 0});
    RunFrames();
    // A ray query must also find the trigger at its new place.
    EXPECT_TRUE(physics.Raycast({0, 0}, {0, 1}, 10, std::array{Symbol("Item")}));
}

TEST_F(PhysicsTest, ATriggerLeftBehindItsObjectIsStillRebuiltWhenItGrows) {
    auto& trigger = Make<CircleCollider>(0.25f);
    trigger.SetTrigger(true);
    trigger.Object().SetPosition({3, 5, 0});
    int entries = 0;
    trigger.onTriggerEnter.Subscribe(this, [&] { ++entries; });
    Mover({-2, 0}, {6, 0});
    RunFrames();
    // Far from the mover, the body stays behind; grown, it reaches the mover's way.
    trigger.Object().SetPosition({3, 1, 0});
    RunFrames();
    // At y = 1 a radius of 0.25 stays clear of the mover, whose top is at 0.25. Four times as
    // large, the trigger reaches down to 0.
    trigger.Object().SetLocalScale(4);
    RunFor(1.5f);
    EXPECT_EQ(entries, 1);
}

TEST_F(PhysicsTest, QueriesSeeTheSceneAsItIsNow) {
    Box({0, 2}, {1, 1}, "Other");
    Box({0, 9}, {1, 1});
    auto& near = Box({0, 5}, {1, 1});
    Wake();
    const Symbol walls[] = {"Wall"};
    // The box on the other layer is nearer but not asked for. The direction has length 3, yet the
    // distance is still in world units.
    EXPECT_FLOAT_EQ(physics.Raycast({0, 0}, {0, 3}, 20, walls)->distance, 4.5f);
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 1}, 4, walls));
    EXPECT_FALSE(physics.Raycast({0, 0}, {0, 0}, 20, walls));

    // No frame runs after these changes. Turned and halved, the box is 0.25 wide and 2 high, so it
    // spans -0.125 to 0.125 across and 4 to 6 upwards.
    near.SetSize({4, 0.5f});
    near.Object().SetLocalAngle(90);
    near.Object().SetLocalScale(0.5f);
    EXPECT_TRUE(near.OverlapPoint({0.1f, 5.9f}));
    EXPECT_FALSE(near.OverlapPoint({0.2f, 5}));
    EXPECT_TRUE(physics.OverlapsFixedSolid({0.3f, 5}, 0.25f));

    near.SetEnabled(false);
    EXPECT_FALSE(near.OverlapPoint({0, 5}));
    EXPECT_FALSE(physics.OverlapsFixedSolid({0.3f, 5}, 0.25f));
    // With the nearer wall off, the ray goes on to the one at 9, whose lower face is at 8.5.
    EXPECT_FLOAT_EQ(physics.Raycast({0, 0}, {0, 1}, infinity, walls)->point.y, 8.5f);
}

TEST_F(PhysicsTest, AnAbsurdVelocityLeavesTheBodyInTheWorld) {
    auto& fast = Mover({0, 0}, {0, infinity});
    // Infinity minus infinity is NaN, which must not reach the position.
    auto& broken = Mover({5, 0}, {0, infinity - infinity});
    RunFrames();
    // An endless speed is cut to 2 units a step, so two steps give 4.
    EXPECT_NEAR(fast.Object().Position().y, 4, 1e-3f);
    EXPECT_EQ(broken.Object().Position().y, 0);
}

TEST_F(PhysicsTest, PoolingCollidersAllocatesNothingOnceWarm) {
    auto& box = Box({0, 1}, {2, 1});
    Mover({0, 0.24f}, {0, 6});
    const auto cycle = [&] {
        // The round ends switched on, so the measured run starts just as the first one did.
        for (const bool active : {false, true, false, true}) {
            box.Object().SetActive(active);
            RunFrames();
        }
    };
    cycle();
    EXPECT_EQ(AllocationsDuring(cycle), 0U);
}

}  // namespace
}  // namespace coilrun
