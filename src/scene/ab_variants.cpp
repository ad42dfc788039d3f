/*
 * Puts the gameplay test variants on one scene object, giving them their cohort names and the
 * manager or shop they act on. The start speed needs two variants joined in a union: one acts on
 * the movement manager, the other carries the manager's speed over to the rules skin.
 */
#include "scene/ab_variants.h"

#include "gameplay/fury/fury_manager.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/variants/tuning_variants.h"
#include "kits/abtest/ab_tests.h"
#include "kits/skin/looked_up_item.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_selector.h"
#include "progression/shops/unlock_all_skins.h"
#include "scene/stage.h"

namespace coilrun {
namespace {

const LookedUpItem<SkinItem_Float> initialSpeed("InitialSpeed");

/// The normal rules set the start speed at every change of skins, so they have to learn a variant's.
class CopySpeedToNormalRules : public ABTestBase {
    void OnTestStart() override {
        const Skin& rules = *SkinManager::Instance()->GetSkin(SkinManager::rulesLayer);
        // Found at the start of the test and kept, so the end of the test writes to the same item.
        // An end without a start before it would have no item.
        item = initialSpeed.In(rules);
        Copy();
    }
    void OnTestEnd() override { Copy(); }
    // Reads whatever speed the manager holds at this moment, so the speed variant has to act
    // before this one, at the start and at the end alike.
    void Copy() { item->value = BallMovementManager::Instance()->GetInitialSpeed(); }

    Ref<SkinItem_Float> item;
};

// Returns the concrete type, so that the caller can set the field that differs from test to test.
template <class Test>
Test& AddVariant(SceneObject& variants, std::string cohortName) {
    auto& test = variants.Add<Test>();
    test.cohort.cohortName = std::move(cohortName);
    return test;
}

}  // namespace

void BuildABVariants(const Stage& stage, SkinSelectorsSpawner& blockShop) {
    SceneObject& variants = stage.System("Test variants");
    auto* movement = stage.systems.GetInChildren<BallMovementManager>(true);
    AddVariant<ABTest_AccelerationUp>(variants, "AccelerationUp").ballMovementManager = movement;
    // Added without a cohort name, because the union below carries the name for both of its parts.
    auto& speedUp = variants.Add<ABTest_InitialSpeedUp>();
    speedUp.ballMovementManager = movement;
    AddVariant<ABTestUnion>(variants, "InitialSpeedUp").abTests = {speedUp,
                                                                   variants.Add<CopySpeedToNormalRules>()};
    AddVariant<ABTest_SnakeControlSpeed>(variants, "SnakeControlSpeed").ballMovementManager = movement;

    auto* fury = stage.systems.GetInChildren<FuryManager>(true);
    AddVariant<ABTest_FuryAvailable>(variants, "FuryAvailable").furyManager = fury;
    AddVariant<ABTest_FuryParameters>(variants, "FuryParameters").furyManager = fury;
    AddVariant<ABTest_FuryVibration>(variants, "FuryVibration").furyManager = fury;

    AddVariant<ABTest_UnlockAllSnakeSkins>(variants, "UnlockAllSnakeSkins").skinSelectorsSpawner = blockShop;
}

}  // namespace coilrun
