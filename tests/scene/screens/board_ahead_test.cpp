#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "gameplay/board/geometry.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/bot.h"
#include "playtest/endless_run.h"
#include "playtest/state.h"
#include "scene/screens/menu_sight.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

/// The least board that a player must see above the head to react in time: what the camera asks for, less
/// half a unit that its easing may leave it short.
constexpr float leastAhead = board::aheadInPlay - 0.5f;

/// From the menu into play, by the controls that lead there.
void Start(Player& player, const std::vector<std::string_view>& taps) {
    for (const std::string_view tap : taps) {
        player.Tap(tap);
        player.Wait(tap == "DailyRace.Start" ? 3.3 : 0.6);
    }
}

TEST(BoardAheadTest, EveryModeShowsEnoughBoardAheadOfTheHeadAtEveryShapeAndTheMenuItsSnakeAboveTheHint) {
    struct Mode {
        std::string_view name;
        std::vector<std::string_view> taps;
        bool ads = false;
    };
    const std::vector<Mode> modes{
        {"Endless", {"Mode.Endless", "Screen"}},
        {"Levels", {"Mode.Levels", "Screen"}},
        {"Color", {"Mode.Color", "Screen"}},
        {"Versus", {"Mode.Versus", "Screen"}},
        // Fast, and with the deepest strip.
        {"Overdrive", {"Menu.Challenges", "Overdrive", "ChallengePopUp.Start", "Screen"}},
        {"a race", {"Menu.DailyRace", "DailyRace.Start", "Ad.Close"}, true},
    };
    Player player;
    for (const glm::ivec2 screen : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(540, 720)}) {
        for (const Mode& mode : modes) {
            SCOPED_TRACE(fmt::format("{} at {}x{}", mode.name, screen.x, screen.y));
            player.host.display = Display::OfPhone(screen);
            LaunchToTheMenu(player, mode.ads);
            const BallSnake& snake = *BallSnakeManager::Player();
            EXPECT_GT(ScreenRow(snake.BottomY()), TopOfTheHint());
            // The head and four balls show, each clear of the one before it.
            ASSERT_GE(snake.BallCount(), 5);
            for (int ball = 1; ball < 5; ++ball) {
                EXPECT_GT(glm::distance(snake.Balls()[ball - 1]->Position(), snake.Balls()[ball]->Position()),
                          0.3f)
                    << "ball " << ball;
            }

            Start(player, mode.taps);
            ASSERT_EQ(ReadState(player, "run")["run"], "Play");
            Bot bot(player, Bot::Style::Careful);
            float least = infinity;

            // Once the camera has taken its place in play.
            for (int frame = 0; frame < 15 * 60 && bot.Step(); ++frame) {
                // The roulette at the foot keeps the head higher while it runs.
                if (frame == 4 * 60) BonusBlockManager::Instance()->Trigger();
                if (frame < 90 || !snake.MainBall()) continue;
                const Json view = ReadState(player, "view")["view"];
                const float head = ReadState(player, "head")["head"][1];
                ASSERT_LT(view[0].get<float>(), head) << "frame " << frame;
                // The banner shows with ads, and the board only above it.
                const float bottomOfTheScreen = Camera::Main()->ScreenToWorldPoint({}).y;
                ASSERT_EQ(view[0].get<float>() > bottomOfTheScreen + 0.5f, mode.ads) << "frame " << frame;
                least = std::min(least, view[1].get<float>() - head);
            }
            EXPECT_GE(least, leastAhead);

            EXPECT_LT(least, infinity);
        }
    }
}

TEST(BoardAheadTest, AtTheTopSpeedTooTheHeadHasTheBoardAheadInView) {
    Player player;
    for (const glm::ivec2 screen : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(540, 720)}) {
        SCOPED_TRACE(fmt::format("at {}x{}", screen.x, screen.y));
        player.host.display = Display::OfPhone(screen);
        LaunchToTheMenu(player, false);
        Start(player, {"Mode.Endless", "Screen"});
        BallMovementManager& movement = *BallMovementManager::Instance();
        const float startSpeed = movement.GetInitialSpeed();
        movement.SetInitialSpeed(movement.verticalSpeedMax);
        Bot bot(player, Bot::Style::Careful);
        float least = infinity;
        const float start = ReadState(player, "head")["head"][1];
        float head = start;
        int frame = 0;
        for (; frame < 10 * 60 && bot.Step(); ++frame) {
            if (!BallSnakeManager::Player()->MainBall()) continue;
            head = ReadState(player, "head")["head"][1];
            if (frame >= 90)
                least = std::min(least, ReadState(player, "view")["view"][1].get<float>() - head);
        }
        EXPECT_GE(least, leastAhead);
        // Blocks hold it back now and then, but it climbs faster than it ever could at the start speed: on a
        // few seeds in a hundred by less than a fifth.
        EXPECT_GT((head - start) / (frame * Player::frameSeconds), startSpeed)
            << "the climb at the top speed, " << movement.verticalSpeedMax << ", against the start speed, "
            << startSpeed << ": the normal rules' MaxSpeed and InitialSpeed in assets/skins/rules.json must "
            << "stand far enough apart to tell";
    }
}

}  // namespace
}  // namespace coilrun
