/*
 * Starts real runs under stored cohort names and checks which tuning and which unlocked skins
 * result. Each start quits, stores the name and launches again with the same seed, so the cohort
 * is what differs between runs. One player serves them all, and its store carries over, which the
 * last check relies on.
 */
#include <set>

#include <gmock/gmock.h>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/variants/tuning_variants.h"
#include "kits/abtest/ab_test_manager.h"
#include "playtest/endless_run.h"
#include "progression/shops/grid_shop.h"
#include "scene/worn_rules.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

using testing::IsSubsetOf;

void StartInCohort(Player& player, const std::string& cohortName) {
    player.Quit();
    player.Store(std::string(ABTestManager::cohortName_keySave), cohortName);
    StartEndlessRun(player, Seed(1));
}

std::set<std::string> UnlockedSkins() {
    // Unlocks are read from the stored preferences, not from the shop's buttons, so the two can be
    // compared. A key counts only when its value is 1, and what follows the prefix is the skin's
    // name.
    constexpr std::string_view prefix = "LockActivator_Unlocked_";
    std::set<std::string> names;
    for (const auto& entry : Preferences::All()) {
        if (entry.first.starts_with(prefix) && Preferences::GetInt(entry.first) == 1)
            names.insert(entry.first.substr(prefix.size()));
    }
    return names;
}

/// The shipped skins of the kinds that pass.
std::set<std::string> Skins(bool (*kept)(ESkinLockType)) {
    std::set<std::string> names;
    for (const auto* lock : Scene::Main().FindAll<SkinGridButton_StateActivator>(true)) {
        if (kept(lock->SkinLockedByType())) names.insert(SkinNameID(*lock->skinSelector));
    }
    return names;
}

TEST(ABVariantsTest, AStoredCohortNameStartsItsVariantAndNoOther) {
    Player player;
    StartInCohort(player, "AccelerationUp");
    // Taken from the worn rules rather than written as a number, so retuning them does not break
    // the test.
    const float rulesSpeed = WornRule("InitialSpeed");
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeed, rulesSpeed);
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeedAccelerationStepValue, 25);
    // A subset, as a free skin need not have been stored as unlocked yet; a skin of another kind
    // must not be.
    EXPECT_THAT(UnlockedSkins(),
                IsSubsetOf(Skins([](ESkinLockType type) { return type == ESkinLockType::Free; })));

    // The cohort's start speed is its own, not a step over the rules'.
    StartInCohort(player, "InitialSpeedUp");
    const float cohortSpeed = Scene::Main().Find<ABTest_InitialSpeedUp>(true)->initalSpeed;
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeed, cohortSpeed);
    EXPECT_GT(cohortSpeed, rulesSpeed)
        << "the InitialSpeedUp cohort would start slower than the others: its "
           "initalSpeed (src/gameplay/variants/tuning_variants.h) must stay above "
           "NormalRules' InitialSpeed (assets/skins/rules.json)";
    // Back from 25 to 50: the previous cohort's acceleration must not leak into this one.
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeedAccelerationStepValue, 50);

    // The block shop's skins stay unlocked outside the cohort.
    StartInCohort(player, "UnlockAllSnakeSkins");
    StartInCohort(player, "");
    // Equality this time: the unlocking cohort opened every kind but the achievement skins, and
    // the later start under another name took none away.
    EXPECT_EQ(UnlockedSkins(), Skins([](ESkinLockType type) { return type != ESkinLockType::Achievement; }));
    EXPECT_EQ(player.host.errors, std::vector<std::string>());
}

}  // namespace
}  // namespace coilrun
