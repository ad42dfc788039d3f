#include <gtest/gtest.h>

#include "framework/continue/continue_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "playtest/player.h"
#include "playtest/sight.h"

namespace coilrun {
namespace {

/// In a level that has just started, with the connection lost and balls to spare.
class ConnectionLostTest : public testing::Test {
protected:
    ConnectionLostTest() {
        player.records = R"({"QXNoConnectionUICohort": {"TestActive": true, "UsedDefault": true}})";
        player.Relaunch(1, true, {{"LevelingSavedBallCount", 900}});
        player.Wait(1);
        player.Tap("Screen");
    }

    bool BlockedAfter(double seconds) {
        player.Wait(seconds);
        return std::ranges::count(VisibleTexts(), "No connection") > 0;
    }

    Player player;
};

TEST_F(ConnectionLostTest, ARunThatIsOverIsStoppedOnlyIfItIsContinued) {
    // The screen is due 10 s into the run, and the offer to go on lasts 5 s.
    player.Wait(6);
    Game::Instance()->GameOver();
    EXPECT_FALSE(BlockedAfter(4.5));
    ContinueManager::Instance()->Continue();
    EXPECT_TRUE(BlockedAfter(0.5));
}

TEST_F(ConnectionLostTest, TheCountdownEndsWithItsRunOrItsLevel) {
    player.Wait(5);
    Game::Instance()->Restart();
    Game::Instance()->GameStart();
    EXPECT_FALSE(BlockedAfter(9.5));
    LevelManager::Instance()->NotifyLevelCompleted();
    EXPECT_FALSE(BlockedAfter(1));
}

}  // namespace
}  // namespace coilrun
