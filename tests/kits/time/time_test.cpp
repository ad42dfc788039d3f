/*
 * Checks that named pauses stack and lift in the right order, that a pause holds the time scale at
 * 0 while real frame times stay available, and that the spike fixer spends real time in a frame.
 */
#include "engine/core/time.h"

#include <chrono>

#include "kits/time/spike_fixer_manager.h"
#include "kits/time/uni_time.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

using TimeKitTest = EngineTest;

TEST_F(TimeKitTest, TheGameRunsAgainOnlyWhenTheLastPauseIsLifted) {
    std::vector<bool> heard;
    UniTime::onPause.Subscribe(this, [&](bool paused) { heard.push_back(paused); });
    UniTime::Pause("Menu", true, false);
    UniTime::Pause("Ad", true, true);
    // The last argument lets one name hold several pauses: "Ad" now has two and needs two lifts,
    // while "Menu", paused twice without it, needs one.
    UniTime::Pause("Ad", true, true);
    UniTime::Pause("Menu", true, false);
    EXPECT_TRUE(UniTime::IsTheCurrentPauseName("Menu"));
    heard.clear();

    // The unknown name and the second "Menu" lift nothing and are not announced. The other two
    // each report that the game is still paused.
    for (const char* name : {"Unknown", "Menu", "Menu", "Ad"}) UniTime::Pause(name, false, false);
    EXPECT_EQ(UniTime::GetCurrentPauseName(), "Ad");
    EXPECT_EQ(Time::Scale(), 0);
    UniTime::Pause("Ad", false, false);
    EXPECT_THAT(heard, ElementsAre(true, true, false));
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeKitTest, APauseHoldsTimeStillButOffersRealFramesUntilItsKeeperGoes) {
    UniTime::SetPaused(true);
    // Someone else restarts time, and the pause must win by the next frames.
    Time::SetScale(1);
    RunFrames(2);
    EXPECT_EQ(Time::Delta(), 0);
    EXPECT_NEAR(UniTime::DeltaTime(), 1.0 / 60, 1e-4);
    // A gap of five seconds must not reach the callers whole: the step is capped at 0.1.
    host.Advance(5);
    RunFrames();
    EXPECT_LE(UniTime::DeltaTime(), 0.1f);
    UniTime::Instance()->Object().DestroyNow();
    EXPECT_EQ(Time::Scale(), 1);
}

TEST_F(TimeKitTest, TheSpikeFixerPadsAFrameAlthoughTheHostsClockStandsStill) {
    Make<SpikeFixerManager>();
    const auto before = std::chrono::steady_clock::now();
    RunFrames();
    // Measured on the real clock because the host's does not move by itself, and from below only,
    // since a wait may run long.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(7));
}

}  // namespace
}  // namespace coilrun
