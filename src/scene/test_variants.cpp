/*
 * Puts the tuning tests together on one object below `Systems`, giving each its cohort name and
 * the component it refers to. The managers are looked up once, here, so they must already be below
 * `Systems` when this is called.
 */
#include "scene/test_variants.h"

#include "gameplay/fury/fury_manager.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/variants/tuning_tests.h"
#include "kits/skin/skin_selector.h"
#include "progression/shops/unlock_all_skins.h"
#include "scene/stage.h"

namespace coilrun {
namespace {

// Returns the concrete type, so that the caller can set the test's own field in the same
// statement.
template <class Test>
Test& AddVariant(SceneObject& variants, std::string cohortName) {
    auto& test = variants.Add<Test>();
    test.cohort.cohortName = std::move(cohortName);
    return test;
}

}  // namespace

void BuildTestVariants(const Stage& stage, SkinSelectorsSpawner& blockShop) {
    SceneObject& variants = stage.System("Test variants");
    auto* movement = stage.systems.GetInChildren<BallMovementManager>(true);
    AddVariant<ABTest_AccelerationUp>(variants, "AccelerationUp").ballMovementManager = movement;
    AddVariant<ABTest_InitialSpeedUp>(variants, "InitialSpeedUp").ballMovementManager = movement;
    AddVariant<ABTest_SnakeControlSpeed>(variants, "SnakeControlSpeed").ballMovementManager = movement;

    // One lookup serves the three fury tests, which therefore share the same manager.
    auto* fury = stage.systems.GetInChildren<FuryManager>(true);
    AddVariant<ABTest_FuryAvailable>(variants, "FuryAvailable").furyManager = fury;
    AddVariant<ABTest_FuryParameters>(variants, "FuryParameters").furyManager = fury;
    AddVariant<ABTest_FuryVibration>(variants, "FuryVibration").furyManager = fury;

    AddVariant<ABTest_UnlockAllSnakeSkins>(variants, "UnlockAllSnakeSkins").skinSelectorsSpawner = blockShop;
}

}  // namespace coilrun
