/*
 * Sets up a real run played by the bot and keeps it going for as long as a caller asks for frames.
 * `Run::Frame` feeds the snake before the bot steps, and `CrowdedFrame` first fills the view up to
 * six rivals. Both act on the game's global managers, so a `Run` has to exist before the free
 * functions are called.
 */
#include "play_run.h"

#include "engine/core/random.h"
#include "framework/continue/continue_manager.h"
#include "framework/score/score_manager.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/grid.h"
#include "gameplay/board/spawner.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "playtest/endless_run.h"
#include "progression/achievements/achievement_manager.h"

namespace coilrun {
namespace {

BallSnake& Snake() {
    return *BallSnakeManager::Player();
}

}  // namespace

Run::Run(std::string_view modeTab, bool returning, glm::ivec2 screen) {
    player.host.wantsPicture = true;
    player.host.display = Display::OfPhone(screen);
    if (returning) player.Store(std::string(AchievementManager::PlayCount.key), 1);
    StartRun(player, 1, modeTab);
    ScoreManager::Instance()->saveBestScore = false;
    bot.emplace(player, Bot::Style::Careful);
}

void Run::Frame() {
    // A snake of 9 balls gets 30 more, while one of 10 is left as it is.
    if (Snake().BallCount() < 10) Snake().Give(30);
    Check(bot->Step(), "the run has ended");
}

void KeepSixRivals() {
    const Spawner& view = *Spawner::Instance();
    while (AIManager::Instance()->AICount() < 6) {
        // A random height below the view's top picks the row, and a second draw the column. An
        // occupied cell is drawn again, so the loop ends only if the rows in reach have room.
        const float y = view.Top() - Random::Play().Range(0.0f, view.ExtentY());
        const Coordinates cell{view.grid->WorldPositionToCoordinates({0, y}).i, Random::Play().Range(0, 5)};
        if (view.grid->GetItem(cell)) continue;
        AI& rival = AIFactory::Instance()->CreateAI();
        rival.Object().SetPosition({view.grid->CoordinatesToWorldPosition(cell), 0});
        rival.snake->startBallCount = 8;
        PlacementManager::Instance()->NotifySpawnAI(true);
    }
}

void CrowdedFrame(Run& run) {
    // Rivals are replaced before the frame runs, so each measured frame starts with at least six.
    KeepSixRivals();
    ContinueManager::Instance()->Continue();
    run.Frame();
}

}  // namespace coilrun
