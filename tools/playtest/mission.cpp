/*
 * Turns the goal of the current challenge into what breaking a block is worth. The constructor
 * reads the goal and the score once, so a Mission is a snapshot that goes stale as the score
 * moves.
 */
#include "playtest/mission.h"

#include "framework/score/score_manager.h"
#include "gameplay/pieces/block.h"
#include "kits/skin/skin_user.h"
#include "progression/challenges/counting_goals.h"
#include "progression/challenges/event_goals.h"
#include "scene/challenges/mission.h"

namespace coilrun {
namespace {

/// Balls that are not spent on points while the goal is still far off.
constexpr int reserve = 15;

template <class Goal>
const Goal* Asked() {
    return SkinManager::Instance()->GetSkinItem<Goal>(goalItem);
}

}  // namespace

Mission::Mission() : wantsToDie(Asked<SkinItem_ChallengeGoal_DieQuick>()) {
    const int score = ScoreManager::Instance()->Score();
    if (const auto* goal = Asked<SkinItem_ChallengeGoal_Score>()) pointsToGo = goal->score - score;
    if (const auto* goal = Asked<SkinItem_ChallengeGoal_ScoreXInYTime>()) pointsToGo = goal->score - score;
    if (const auto* goal = Asked<SkinItem_ChallengeGoal_BreakBlock>()) wantedBlockValue = goal->blockValue;
}

float Mission::Reward(const Block& block, int ballsLeft) const {
    const auto value = static_cast<float>(block.Value());
    if (wantedBlockValue > 0 && block.StartValue() >= wantedBlockValue) return value + 10;
    const bool inReach = pointsToGo < block.Value() + ballsLeft;
    // With 30 points to go, a block of 20 that leaves 11 balls is in reach, as 30 < 31. It earns
    // 24, just more than the 20 balls it costs.
    return pointsToGo > 0 && (inReach || ballsLeft >= reserve) ? 1.2f * value : 0;
}

}  // namespace coilrun
