#include "features/back_to_menu/interstitial_placements.h"

#include "framework/continue/continue_manager.h"
#include "framework/run_fixture.h"
#include "support/ads_test.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

class InterstitialPlacementsTest : public RunFixture {
protected:
    InterstitialPlacementsTest() {
        Make<ContinueManager>();
        Make<ContinueOpportunity_OnGameOver>();
        Record(UniAds::AdsManager::onInterstitialOpportunity, "opportunity");
    }

    /// Goes through a run, and answers the steps at which an opportunity was reported, once for each.
    template <class... Placements>
    std::vector<std::string> StepsWithAnOpportunity() {
        (Make<Placements>(), ...);
        std::vector<std::string> steps;
        const auto note = [&](const char* step) { steps.insert(steps.end(), TakeHeard().size(), step); };
        RunFrames(2);
        note("first load");
        game->GameStart();
        game->GameOver();
        note("game over");
        // The run is over then, but the player is still looking at it.
        RunFor(5.1f);
        note("offer ran out");
        game->Restart();
        note("restart");
        RunFrames(2);
        note("next frame");
        game->Restart();
        RunFrames(2);
        note("reload of the menu");
        return steps;
    }
};

TEST_F(InterstitialPlacementsTest, AtGameOver) {
    AddAdService();
    EXPECT_THAT(StepsWithAnOpportunity<InterstitialPlacementAtGameOver>(), ElementsAre("game over"));
}

TEST_F(InterstitialPlacementsTest, AtTheConfirmation) {
    AddAdService();
    EXPECT_THAT(StepsWithAnOpportunity<InterstitialPlacementOnGameOverConfirmed>(), ElementsAre("restart"));
}

TEST_F(InterstitialPlacementsTest, AtEveryLoadButTheFirst) {
    AddAdService();
    EXPECT_THAT(StepsWithAnOpportunity<InterstitialPlacementOnRestart>(),
                ElementsAre("restart", "reload of the menu"));
}

TEST_F(InterstitialPlacementsTest, AFrameAfterAStartedRun) {
    AddAdService();
    EXPECT_THAT(StepsWithAnOpportunity<InterstitialPlacementOnRestartAfterGameWasStarted>(),
                ElementsAre("next frame"));
}

TEST_F(InterstitialPlacementsTest, WithoutAnAdServiceNoneDoesAnything) {
    EXPECT_THAT(
        (StepsWithAnOpportunity<InterstitialPlacementAtGameOver, InterstitialPlacementOnGameOverConfirmed,
                                InterstitialPlacementOnRestart,
                                InterstitialPlacementOnRestartAfterGameWasStarted>()),
        IsEmpty());
}

}  // namespace
}  // namespace coilrun
