#include <filesystem>
#include <fstream>

#include <gtest/gtest.h>

#include "engine/core/json.h"
#include "engine/storage/resources.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/player.h"
#include "scene/screens/menu_sight.h"

namespace coilrun {
namespace {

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

TEST(MenuSnakeTest, HangsClearOfTheHintOnEveryCoverWithBigBallsAndInAWindowReshapedBehindThePrivacyQuestion) {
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
    LaunchToTheMenu(player, false);
    const Hanging fresh = onTheMenu("at 540x720", 5);
    // A challenge's cover has a hint of its own.
    for (const std::string_view tap : {"Menu.Challenges", "Overdrive", "ChallengePopUp.Start"}) {
        player.Tap(tap);
        player.Wait(0.6);
    }
    onTheMenu("on a challenge's cover at 540x720", 5);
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
        LaunchToTheMenu(player, false);
        ASSERT_FLOAT_EQ(BallSnakeManager::Player()->spacingScale, 1.35f);
        onTheMenu(fmt::format("Boulder at {}x{}", screen.x, screen.y), 3);
    }
}

}  // namespace
}  // namespace coilrun
