/*
 * Gives each listed snake a rank by its height on the board and shows it on that snake's label.
 * Spawns and removals move the ends of the range of ranks in play, and the ranks are then dealt
 * out again from the lowest snake upwards. While a versus game is being played, every fixed step
 * deals them again, so overtaking shows without a notification. The player's rank is also passed
 * to the score manager.
 */
#include "gameplay/versus/placement_manager.h"

#include <algorithm>
#include <string_view>

#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "gameplay/versus/versus_mode_manager.h"

namespace coilrun {
namespace {

std::string_view OrdinalSuffix(int number) {
    // The tens digit decides first: 12 and 112 both give 1 here and take "th", while 22 gives 2
    // and goes on to the switch for "nd".
    if (number % 100 / 10 == 1) return "th";
    switch (number % 10) {
        case 1: return "st";
        case 2: return "nd";
        case 3: return "rd";
        default: return "th";
    }
}

}  // namespace

// A new game starts with both ends at `placesCount`. From 100 and 100, a snake entering at the top
// makes the best 99, so the two on the board rank 100 and 99.
void PlacementManager::NotifySpawnAI(bool better) {
    if (better) {
        --bestPlacement;
    } else {
        ++worstPlacement;
    }
    UpdatePlacements();
}

void PlacementManager::NotifyAICollect(bool better) {
    if (better) {
        ++bestPlacement;
    } else {
        // A snake lost from the bottom takes the worst rank with it, so the lowest one left moves
        // up, for example from 100th to 99th.
        --worstPlacement;
    }
    UpdatePlacements();
}

void PlacementManager::FixedStep() {
    if (VersusModeManager::ModeEnabled() && GetGame().IsPlaying()) UpdatePlacements();
}

void PlacementManager::UpdatePlacements() {
    // The rivals race on behind the game-over screen, which must not change the place the player ended in.
    if (GetGame().IsGameOver()) return;
    // This is a reference to the snake manager's own list, so the sort reorders it for everyone.
    // Don't keep an index into that list across this call.
    std::vector<BallSnake*>& snakes = BallSnakeManager::Instance()->Snakes();
    std::ranges::sort(snakes, CompareSnakeByY);
    int placement = worstPlacement;
    for (const BallSnake* snake : snakes) {
        if (snake->placement) snake->placement->SetValue(placement);
        // Counts down even for a snake without a `Placement`, so the snakes above it still get the
        // right rank.
        --placement;
    }
}

bool PlacementManager::CompareSnakeByY(const BallSnake* a, const BallSnake* b) {
    return a->TopY() < b->TopY();
}

std::string PlacementManager::GetPlacementDisplay(int placement) {
    return fmt::format("{}{}", placement, OrdinalSuffix(placement));
}

void Placement::SetValue(int newValue) {
    // The value is stored before `OnValueChange` reads it, and an unchanged rank costs no text
    // update even though this is called every step.
    if (std::exchange(value, newValue) != newValue) OnValueChange();
}

void Placement::OnValueChange() {
    textComponent->SetText(PlacementManager::GetPlacementDisplay(value));
    if (!snake->player || Object().GetScene().Editing()) return;
    if (auto* scores = ScoreManager_Coilrun::Instance_Coilrun()) scores->SetPlacement(value);
}

}  // namespace coilrun
