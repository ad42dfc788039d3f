/*
 * Turns the player's height into lines climbed, and rewrites the label only when that count grows.
 */
#include "gameplay/distance/distance_meter.h"

#include "engine/ui/label.h"
#include "gameplay/board/spawner.h"
#include "gameplay/modes/endless_mode_manager.h"
#include "gameplay/snake/ball_snake.h"

namespace coilrun {

void DistanceMeter::Wake() {
    text = Object().GetInChildren<Label>(true);
}

void DistanceMeter::OnEnable() {
    text->Object().SetActive(EndlessModeManager::ModeEnabled() && distanceModeConfig.Value().enabled);
    previousPos = 0;
    text->SetText("0m");
}

void DistanceMeter::Update() {
    const BallSnake* player = BallSnakeManager::Player();
    if (!player || !Game::Instance()->IsGameStarted() || !text->Object().ActiveSelf()) return;
    // Truncation counts a line once it is fully climbed: with cells 2 high, a y of 7.9 gives 3.
    const int line = TruncateToInt(player->Position_Visual().y / Spawner::Instance()->cellSize.y);
    // Until the next enabling the figure can only rise.
    if (line <= previousPos) return;
    previousPos = line;
    text->Format("{}m ", line);
}

}  // namespace coilrun
