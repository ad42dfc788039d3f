/*
 * Starts the game with a stored test cohort and checks that the cohort's variant changes its own
 * tuning value or unlocks and leaves the others at their usual figures. One player goes through
 * all the cohorts, so what one run saves is still there in the next.
 */
#include <gtest/gtest.h>

#include "engine/storage/preferences.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "kits/abtest/ab_test_manager.h"
#include "playtest/endless_run.h"

namespace coilrun {
namespace {

// The name is stored after the old run has quit and before the new one starts, so the start finds
// it in place.
void StartInCohort(Player& player, const std::string& cohortName) {
    player.Quit();
    player.Store(std::string(ABTestManager::cohortName_keySave), cohortName);
    StartEndlessRun(player, 1);
}

int UnlockedSkins() {
    return static_cast<int>(std::ranges::count_if(Preferences::All(), [](const auto& entry) {
        return entry.first.starts_with("LockActivator_Unlocked") && Preferences::GetInt(entry.first) == 1;
    }));
}

TEST(TestVariantsTest, AStoredCohortNameStartsItsVariantAndNoOther) {
    Player player;
    StartInCohort(player, "InitialSpeedUp");
    // This cohort raises the speed from 6 to 6.5 and leaves the step at 50; the next one halves
    // the step and leaves the speed at 6.
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeed, 6.5f);
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeedAccelerationStepValue, 50);
    StartInCohort(player, "AccelerationUp");
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeed, 6);
    EXPECT_EQ(BallMovementManager::Instance()->verticalSpeedAccelerationStepValue, 25);
    EXPECT_LE(UnlockedSkins(), 3);

    // The block shop's skins stay unlocked outside the cohort.
    StartInCohort(player, "UnlockAllSnakeSkins");
    StartInCohort(player, "");
    EXPECT_EQ(UnlockedSkins(), 13);
    EXPECT_EQ(player.host.errors, std::vector<std::string>());
}

}  // namespace
}  // namespace coilrun
