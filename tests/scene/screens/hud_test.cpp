#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/geometry.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/bot.h"
#include "playtest/endless_run.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

Rect OnScreen(Vec2 centre, Vec2 size) {
    const Camera& camera = *Camera::Main();
    return Rect::Between(Vec2(camera.WorldToScreenPoint({centre - size / 2.0f, 0})),
                         Vec2(camera.WorldToScreenPoint({centre + size / 2.0f, 0})));
}

/// What of the board a player must read or avoid from a height on: blocks and the heads of rivals, on the
/// screen.
std::vector<Rect> Pieces(float fromY) {
    std::vector<Rect> pieces;
    for (const Block* block : BlockManager::Instance()->Blocks()) {
        if (block->Position().y + block->Extent() > fromY)
            pieces.push_back(OnScreen(block->Position(), Vec2(2 * block->Extent())));
    }
    for (const AI* ai : AIManager::Instance()->AIs()) {
        const Ball* head = ai->snake->MainBall();
        if (head && head->Position().y > fromY)
            pieces.push_back(OnScreen(head->Position(), Vec2(2 * board::ballRadius)));
    }
    return pieces;
}

/// The lowest edge of the strip that hides the board, in pixels from the bottom.
float FloorOfTheStrip() {
    float floor = Camera::Main()->PixelRect().height;
    for (const Image* veil : Scene::Main().FindAll<Image>()) {
        if (veil->Object().Name() == "Veil" && veil->Object().ActiveInHierarchy() && !veil->bottomColor)
            floor = std::min(floor, veil->Object().Require<UIRect>().ScreenBounds().y);
    }
    return floor;
}

/// The parts of a figure on the run's screen that show now.
std::vector<Rect> Figure(std::string_view name) {
    std::vector<Rect> parts;
    for (const UIRect* figure : Scene::Main().FindAll<UIRect>()) {
        if (figure->Object().Name() != name) continue;
        for (const UIRect* part : figure->Object().GetAllInChildren<UIRect>()) {
            const auto* graphic = part->Object().Get<Graphic>();
            if (graphic && graphic->Enabled() && part->Size().x * part->Size().y > 0)
                parts.push_back(part->ScreenBounds());
        }
    }
    return parts;
}

/// Fails when a piece shows under one of the figures.
void ExpectClear(const std::vector<Rect>& figures, const std::vector<Rect>& pieces, float floorOfTheStrip) {
    for (const Rect& figure : figures) {
        for (const Rect& piece : pieces) {
            const Rect seen = piece.Intersection(Rect::Between({0, 0}, {1e6f, floorOfTheStrip}));
            ASSERT_FALSE(seen.width > 0 && seen.height > 0 && seen.Overlaps(figure));
        }
    }
}

/// A block that shows little below the strip does not show at all, so that it comes out from under it whole.
void ExpectNoSliverAtTheEdge(float floorOfTheStrip) {
    const Camera& camera = *Camera::Main();
    for (const Block* block : BlockManager::Instance()->Blocks()) {
        const float top = camera.WorldToScreenPoint({0, block->Position().y + block->Extent(), 0}).y;
        const float bottom = camera.WorldToScreenPoint({0, block->BottomY(), 0}).y;
        const float shown = (floorOfTheStrip - bottom) / (top - bottom);
        if (shown <= 0 || shown >= 0.3f) continue;
        for (const SpriteRenderer* image : block->Object().GetAllInChildren<SpriteRenderer>())
            ASSERT_EQ(image->color.a, 0) << shown << " of the block shows";
    }
}

void StartChallenge(Player& player) {
    player.Relaunch(Seed(3));
    player.Wait(1);
    player.Tap("Menu.Challenges");
    player.Wait(0.5);
    player.Tap("Challenge.0");
    player.Wait(0.5);
    player.Tap("ChallengePopUp.Start");
    player.Wait(1.5);
    player.Tap("Screen");
}

TEST(HudTest, NoBlockOrRivalShowsUnderAFigureNorAnyAheadUnderTheRouletteAtAnyShape) {
    Player player;
    for (const glm::ivec2 screen : {glm::ivec2(1080, 2520), glm::ivec2(1080, 1920), glm::ivec2(1440, 1920)}) {
        for (const std::string_view mode : {"Mode.Endless", "Mode.Versus", "Mode.Levels", "Challenge.0"}) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", mode, screen.x, screen.y));
            player.host.display = Display::OfPhone(screen);
            mode.starts_with("Mode.") ? StartRun(player, 3, mode) : StartChallenge(player);
            Bot bot(player, Bot::Style::Careful);
            int framesWithRoulette = 0;
            for (int frame = 0; frame < 20 * 60 && bot.Step(); ++frame) {
                // The roulette runs for a bonus block; here it runs without one, early in the run.
                if (frame == 3 * 60) BonusBlockManager::Instance()->Trigger();
                framesWithRoulette += BonusBlockManager::IsShuffling();

                const float floor = FloorOfTheStrip();
                const std::vector<Rect> all = Pieces(-infinity);
                for (const std::string_view figure : {"Score", "Level bar", "Mission", "Progress"})
                    ASSERT_NO_FATAL_FAILURE(ExpectClear(Figure(figure), all, floor))
                        << figure << ", frame " << frame;
                ASSERT_NO_FATAL_FAILURE(ExpectNoSliverAtTheEdge(floor)) << "frame " << frame;
                // What the head has passed may go under it.
                const BallSnake& snake = *BallSnakeManager::Player();
                const float head = snake.Position_Visual().y - board::ballRadius;
                // The camera eases the head up above the panel as it opens, which a faster climb outruns.
                ASSERT_NO_FATAL_FAILURE(ExpectClear(Figure("Roulette"), Pieces(head), floor))
                    << "frame " << frame << ", climbing at " << snake.BaseVerticalSpeedWithModifiers()
                    << ": the rules' speeds (assets/skins/rules.json) and the camera's easing "
                       "(src/scene/board/board.cpp) must leave the head time to clear it";
            }
            EXPECT_GT(framesWithRoulette, 2 * 60);
            ASSERT_EQ(player.host.errors, std::vector<std::string>());
        }
    }
}

}  // namespace
}  // namespace coilrun
