#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/board/geometry.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/bot.h"
#include "playtest/endless_run.h"
#include "playtest/state.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

/// The least board that a player must see above the head to react in time: what the camera asks for, less
/// half a unit that its easing may leave it short.
constexpr float leastAhead = board::aheadInPlay - 0.5f;

void Launch(Player& player, bool ads) {
    player.Relaunch(Seed(2), ads);
    // Until the remote records have brought the race.
    player.Wait(3.2);
}

/// From the menu into play, by the controls that lead there.
void Start(Player& player, const std::vector<std::string_view>& taps) {
    for (const std::string_view tap : taps) {
        player.Tap(tap);
        player.Wait(tap == "DailyRace.Start" ? 3.3 : 0.6);
    }
}

/// The lowest row of the menu's hint, in pixels from the bottom.
float TopOfTheHint() {
    float top = 0;
    for (const UIRect* rect : Scene::Main().FindAll<UIRect>()) {
        if (rect->Object().Name() != "Hint") continue;
        for (const UIRect* part : rect->Object().GetAllInChildren<UIRect>())
            top = std::max(top, part->ScreenBounds().Max().y);
    }
    return top;
}

float ScreenRow(float worldY) {
    return Camera::Main()->WorldToScreenPoint({0, worldY, 0}).y;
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
            Launch(player, mode.ads);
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

/// A copy of the program whose catalogue has one snake skin more, "Boulder", of balls drawn 2.2 times as
/// large and spaced 1.35 times as far as the plain ones.
std::filesystem::path ProgramWithBigBalls() {
    namespace fs = std::filesystem;
    const fs::path program = LocateProgramFolder();
    const fs::path copy = fs::path(testing::TempDir()) / "coilrun with big balls";
    fs::remove_all(copy);
    // Everything but the snakes' catalogue is the program's own.
    const auto link = [](const fs::path& from, const fs::path& to, const fs::path& except) {
        fs::create_directories(to);
        for (const fs::directory_entry& entry : fs::directory_iterator(from)) {
            if (entry.path().filename() != except)
                fs::create_symlink(fs::canonical(entry.path()), to / entry.path().filename());
        }
    };
    link(program, copy, "assets");
    link(program / "assets", copy / "assets", "skins");
    link(program / "assets" / "skins", copy / "assets" / "skins", "snakes.json");
    Json skins = ParseJson(ReadFile(program / "assets" / "skins" / "snakes.json").value());
    skins.push_back({{"name", "Boulder"},
                     {"parent", "FreeSnake"},
                     {"string NameID", "Boulder"},
                     {"float BallScale", 2.2},
                     {"float BallSpacingScale", 1.35}});
    std::ofstream(copy / "assets" / "skins" / "snakes.json") << skins.dump(2);
    return copy;
}

/// Its balls as they show, in pixels from the bottom: each one's centre and how far down it is drawn.
struct Hanging {
    std::vector<Vec2> centres;
    float lowest = infinity;
};

Hanging Hang(const BallSnake& snake) {
    Hanging hanging;
    for (const Ref<Ball>& ball : snake.Balls()) {
        const Vec2 centre = Camera::Main()->WorldToScreenPoint(ball->Position());
        if (hanging.centres.empty() || glm::distance(centre, hanging.centres.back()) > 0.5f)
            hanging.centres.push_back(centre);
        hanging.lowest = std::min(hanging.lowest, ScreenRow(ball->Position().y - ball->DrawnRadius()));
    }
    return hanging;
}

TEST(BoardAheadTest,
     TheMenusSnakeHangsClearOfTheHintWithBigBallsAndInAWindowReshapedBehindThePrivacyQuestion) {
    Player player;
    const auto onTheMenu = [](std::string_view shown, int leastBalls) {
        SCOPED_TRACE(shown);
        const BallSnake& snake = *BallSnakeManager::Player();
        const Hanging hanging = Hang(snake);
        EXPECT_GT(hanging.lowest, TopOfTheHint());
        EXPECT_GE(hanging.centres.size(), leastBalls);
        // Each at least three quarters of its spacing below the one before it, else they read as a heap.
        const float leastStep = 0.75f * snake.Spacing() * Camera::Main()->PixelsPerUnit() - 1;
        for (std::size_t ball = 1; ball < hanging.centres.size(); ++ball)
            EXPECT_GT(glm::distance(hanging.centres[ball - 1], hanging.centres[ball]), leastStep)
                << "ball " << ball;
        return hanging;
    };

    player.host.display = Display::OfPhone({540, 720});
    Launch(player, false);
    const Hanging fresh = onTheMenu("at 540x720", 5);
    player.Quit();
    {
        Player reshaping;
        reshaping.host.display = Display::OfPhone({540, 960});
        reshaping.Launch();
        reshaping.Wait(0.5);
        reshaping.host.display = Display::OfPhone({540, 720});
        reshaping.Wait(0.5);
        reshaping.Tap("Consent.Accept");
        reshaping.Wait(1.5);
        EXPECT_NEAR(onTheMenu("reshaped from 540x960 before the menu", 5).centres[0].y, fresh.centres[0].y,
                    2);
    }

    player.host.programFolder = ProgramWithBigBalls();
    player.Store("LockActivator_Unlocked_Boulder", 1);
    player.Store("Snake_SelectedSkin", "Boulder");
    for (const glm::ivec2 screen : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(540, 720)}) {
        player.host.display = Display::OfPhone(screen);
        Launch(player, false);
        ASSERT_FLOAT_EQ(BallSnakeManager::Player()->spacingScale, 1.35f);
        onTheMenu(fmt::format("Boulder at {}x{}", screen.x, screen.y), 3);
    }
}

TEST(BoardAheadTest, AtTheTopSpeedTooTheHeadHasTheBoardAheadInView) {
    Player player;
    for (const glm::ivec2 screen : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(540, 720)}) {
        SCOPED_TRACE(fmt::format("at {}x{}", screen.x, screen.y));
        player.host.display = Display::OfPhone(screen);
        Launch(player, false);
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
