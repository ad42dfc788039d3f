/*
 * Ties a computer snake to the rest of the game. While enabled it is registered with the manager,
 * and each fixed step checks whether it has left the view and must go back to its pool. Its skin
 * is drawn when it is enabled, and the ball sprites of the listed skins are prepared at game
 * start.
 */
#include "gameplay/ai/ai.h"

#include <algorithm>

#include "engine/core/random.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/spawner.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_color_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "gameplay/versus/versus_mode_manager.h"
#include "kits/skin/skin.h"
#include "kits/skin/skin_user.h"

namespace coilrun {

void AI_Input::Press() {
    // Set before the notice, so that a listener that asks Pressed() hears true.
    pressed = true;
    NotifyOnDown();
}

Vec2 AI::Position_Visual() const {
    return snake->Position_Visual();
}

Vec2 AI::Position_Physical() const {
    return snake->Position_Physical();
}

void AI::OnEnable() {
    AIManager::Instance()->Register(*this);
}

void AI::OnDisable() {
    // Tolerates a manager that is already gone, as can happen while things are torn down.
    if (AIManager* manager = AIManager::Instance()) manager->Unregister(*this);
}

void AI::FixedStep() {
    if (snake->player || !snake->MainBall()) return;
    const AIManager& tuning = *AIManager::Instance();
    const Spawner& view = *Spawner::Instance();
    // The whole snake must be past the margin: with the top at 10 and an offset of 3, its lowest
    // point has to be above 13. Below the view its highest point is what counts.
    const bool escaped = snake->BottomY() > view.Top() + tuning.aikillY_OffsetFromTopScreen;
    if (!escaped && snake->TopY() >= view.Bottom() - tuning.aikillY_OffsetFromBottomScreen) return;
    DestroyPoolInstance();
    PlacementManager::Instance()->NotifyAICollect(escaped);
}

void AI_SelectSkin::OnEnable() {
    const Skin* playerSkin = SkinManager::Instance()->GetSkin(SkinManager::snakeLayer);
    const auto isCandidate = [&](const Skin* skin) { return skin != playerSkin; };
    const auto candidates = static_cast<int>(std::ranges::count_if(snakeSkins->skins, isCandidate));
    // A skin sets the size of the balls, so this draw is part of play.
    int skipped = Random::Play().Range(0, candidates);
    for (Skin* skin : snakeSkins->skins) {
        // The draw is the number of candidates to pass over, so 2 picks the third. The player's
        // skin stops the test before the countdown and uses up no count. Without candidates the
        // loop ends and the override stays as it was.
        if (isCandidate(skin) && skipped-- == 0)
            return ai->snake->skinOverride->SetSkin(SkinManager::snakeLayer, skin);
    }
}

void AI_PrepareSkins::OnGameStart() {
    // A skin lists a few sprites at most, so snakes this long show every one of them.
    constexpr int longest = 16;
    if (!VersusModeManager::ModeEnabled()) return;
    std::vector<Sprite> sprites;
    for (const Skin* skin : snakeSkins->skins) {
        for (const Sprite sprite : BallColorManager::Instance()->BallSprites(*skin, longest)) {
            // Skins may share sprites, and each is listed once.
            if (std::ranges::find(sprites, sprite) == sprites.end()) sprites.push_back(sprite);
        }
    }
    // Uses the size of the factory's model ball.
    Graphics::Prepare(sprites, BallFactory::Instance()->model->ballImage->size);
}

}  // namespace coilrun
