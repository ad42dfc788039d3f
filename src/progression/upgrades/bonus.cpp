/*
 * Turns stored upgrade levels into the snake's ball count and the fury's two bonuses. Buying a
 * level raises the bonus's OnUpdate, on which the manager applies all three again and raises
 * OnBonusApplied. Loading a game applies them too, one frame later, provided that at least one of
 * the two remote records is enabled.
 */
#include "progression/upgrades/bonus.h"

#include <algorithm>

#include "engine/core/launch_state.h"
#include "gameplay/fury/fury_manager.h"
#include "gameplay/modes/challenge_status.h"
#include "gameplay/modes/color_mode_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "progression/achievements/achievement_manager.h"

namespace coilrun {
namespace {

struct Readers {
    TKRemoteConfig<TKRC_PermanentBonus> beforeGame{true};
    TKRemoteConfig<TKRC_PermanentBonusPopUp> popUp{true};
};

LaunchState<Readers> readers;

}  // namespace

int Bonus::Amount() const {
    return std::max(std::min(Preferences::GetInt(SaveKey()), maxAmount), 0);
}

void Bonus::Trigger() {
    if (IsFull()) return;
    // The level is below the maximum here, so adding one stays in range. It is stored before the
    // event because the manager's handler reads it back.
    Preferences::SetInt(SaveKey(), Amount() + 1);
    OnUpdate.Raise();
}

const TKRemoteConfig<TKRC_PermanentBonus>& BonusManager::BeforeGameRemoteConfig() {
    return readers->beforeGame;
}

const TKRemoteConfig<TKRC_PermanentBonusPopUp>& BonusManager::PopUpRemoteConfig() {
    return readers->popUp;
}

bool BonusManager::IsNewUser() {
    return AchievementManager::PlayCount() == 0;
}

void BonusManager::OnAwake() {
    // An object that fails to claim the instance must not subscribe, or one purchase would be
    // applied more than once.
    if (!ClaimInstance()) return;
    for (Bonus* bonus : Bonuses()) bonus->OnUpdate.Subscribe(this, &BonusManager::OnLevelBought);
}

void BonusManager::OnLoadGame() {
    if (!BeforeGameRemoteConfig().Value().enabled && !PopUpRemoteConfig().Value().enabled) return;
    // A frame later, when the fury has cleared its bonuses and the snake has been launched.
    CallAfter(NextFrame(), Bind(&BonusManager::ApplyBonuses));
}

void BonusManager::OnLevelBought() {
    // An upgrade must not cost the balls that were carried over from the last level.
    Apply(BallSnakeManager::Player()->BallCount());
}

void BonusManager::Apply(int ballsToKeep) {
    if (!ChallengeStatus::CustomChallengeInProgress() && !ColorModeManager::ModeEnabled()) {
        const int balls = SaturatingAdd(baseBallCount, extraBallsBonus->Amount());
        // With 3 extra levels the upgrade gives 8 balls. After a purchase a snake of 12 keeps its
        // 12, while on load, where ballsToKeep is 0, it gets 8.
        BallSnakeManager::Player()->SetBallAmount(std::max(balls, ballsToKeep));
    }
    // The fury's bonuses are outside the mode check, so they also apply in custom challenges and
    // the color mode.
    FuryManager& fury = *FuryManager::Instance();
    fury.SetBlockRedutionBonus(furyBlockReduction->Amount());
    fury.SetFuryDUrationBonus(static_cast<float>(furyDurationBonus->Amount()));
    OnBonusApplied.Raise();
}

}  // namespace coilrun
