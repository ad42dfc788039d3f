/*
 * Switches a group of tuning variants on and off together and checks that the values they touch
 * change and return. Variants are registered with a union, woken, and then activated through it.
 */
#include "gameplay/variants/tuning_variants.h"

#include "gameplay/board_fixture.h"
#include "kits/abtest/ab_tests.h"

namespace coilrun {
namespace {

class TuningVariantsTest : public BoardTest {
protected:
    template <class Variant>
    Variant& Add() {
        auto& variant = Make<Variant>();
        all.abTests.emplace_back(variant);
        return variant;
    }

    // The tuple holds copies of the values, so a result kept from before the switch does not
    // follow later changes.
    auto Tuning() const {
        return std::tuple(movement.verticalSpeedAccelerationStepValue, movement.verticalSpeed,
                          movement.verticalSpeedAccelerationStepCount,
                          movement.horizontalCentimeterToWorldUnit, FuryManager::FuryAvailable(),
                          fury.useVibrationWhenInFury);
    }

    ABTestUnion& all = Make<ABTestUnion>();
};

TEST_F(TuningVariantsTest, EachChangesItsTuningAndPutsItBack) {
    Add<ABTest_AccelerationUp>().ballMovementManager = movement;
    Add<ABTest_InitialSpeedUp>().ballMovementManager = movement;
    Add<ABTest_SnakeControlSpeed>().ballMovementManager = movement;
    Add<ABTest_FuryAvailable>().furyManager = fury;
    Add<ABTest_FuryVibration>().furyManager = fury;
    // Fury is turned off first, so that the variant that makes it available has something to
    // change and to put back.
    fury.SetInstanceFuryAvailable(false);
    Wake();
    const auto before = Tuning();

    all.SetActivateTest(true);
    // Eight and a half steps are left, which rounds to the even eight.
    EXPECT_EQ(Tuning(), std::tuple(25, 6.5f, 8, 1.0f, true, true));
    all.SetActivateTest(false);
    EXPECT_EQ(Tuning(), before);
}

TEST_F(TuningVariantsTest, ASnakeThatNeverSpeedsUpGetsNoSteps) {
    Add<ABTest_InitialSpeedUp>().ballMovementManager = movement;
    // The raised initial speed of 6.5 lies above this top speed of 5, so the room left is negative
    // and must count as no steps.
    movement.verticalSpeedMax = movement.verticalSpeed;
    Wake();
    all.SetActivateTest(true);
    EXPECT_EQ(movement.verticalSpeedAccelerationStepCount, 0);
}

}  // namespace
}  // namespace coilrun
