/*
 * Exercises the ad service against a simulated ad SDK and a host whose clock the tests move by
 * hand. Opportunities are reported through one helper, which also closes any ad and checks the
 * answer, so the tests can simply state when an interstitial is due. The second fixture adds the
 * in-game ad break, which stops time, shows the ad and counts the player back in.
 */
#include "support/ads_test.h"

#include "engine/core/time.h"
#include "engine/ui/label.h"
#include "kits/ads/in_game_ads_caller.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

class AdServiceTest : public SdkTest {
protected:
    AdServiceTest() {
        InitializeSdk();
        ads = AddAdService();
    }

    Callback<bool> Answer() {
        return [this](bool answer) { answers.push_back(answer); };
    }

    /// Reports an opportunity after a wait, and answers whether an interstitial came of it.
    bool OpportunityAfter(double seconds) {
        host.Advance(seconds);
        ads->NotifyInterstitialPlacementOpportunity(Answer());
        const bool shown = InterstitialIsUp();
        if (shown) CloseInterstitial();
        // Expects exactly one answer, equal to whether an ad came up, and empties the list for the
        // next opportunity.
        EXPECT_THAT(std::exchange(answers, {}), ElementsAre(shown));
        return shown;
    }

    Ref<UniAds::AdsManager> ads;
    std::vector<bool> answers;
};

TEST_F(AdServiceTest, InterstitialsKeepTheirSpacingAndOnlyTheInstallsFirstWaitsLonger) {
    RunFrames();
    EXPECT_TRUE(sdkScreens->bannerVisible);
    // The first interstitial after an install needs 60 seconds and later ones 30. A refused
    // opportunity does not restart the clock: 59 + 1 and 29 + 1 both succeed.
    EXPECT_FALSE(OpportunityAfter(59));
    EXPECT_TRUE(OpportunityAfter(1));
    EXPECT_FALSE(OpportunityAfter(29));
    EXPECT_TRUE(OpportunityAfter(1));
    SetAdsEnabled(false);
    EXPECT_FALSE(OpportunityAfter(100));

    Relaunch();
    InitializeSdk();
    ads = AddAdService();
    RunFrames();
    // Thirty seconds are enough after a relaunch, so the long first wait is remembered across
    // launches.
    EXPECT_TRUE(OpportunityAfter(30));
}

TEST_F(AdServiceTest, AnyEndedVideoRestartsTheCountOfOpportunities) {
    ads->interstitialFrequency = 3;
    RunFrames();
    // The 100 seconds rule out the spacing as a reason, leaving the count of three. The skipped
    // video comes after two opportunities and sets the count back, so three more are needed.
    EXPECT_FALSE(OpportunityAfter(100));
    EXPECT_FALSE(OpportunityAfter(0));
    ads->ShowRewardedAd({});
    SkipVideo();
    EXPECT_FALSE(OpportunityAfter(0));
    EXPECT_FALSE(OpportunityAfter(0));
    EXPECT_TRUE(OpportunityAfter(0));
}

TEST_F(AdServiceTest, AVideoIsAnsweredOnceAfterItsEvent) {
    RunFrames();
    // The event notes false and the answer true, so the list shows which came first. Reporting the
    // end a second time must add neither.
    UniAds::AdsManager::onRewardedAdEnd.Subscribe(this, [&] { answers.push_back(false); });
    ads->ShowRewardedAd(Answer());
    FinishVideo();
    AdsCallManager::Instance()->Caller()->NotifyRewardAdEnd(true);
    EXPECT_THAT(answers, ElementsAre(false, true));
}

TEST_F(AdServiceTest, WithoutACallerNothingIsAvailableAndAVideoAnswersFalse) {
    RunFrames();
    AdsCallManager::Instance()->Select(nullptr);
    EXPECT_EQ(Logged("UniTamriskAdsCaller : Terminate"), 1);
    EXPECT_FALSE(OpportunityAfter(100));
    EXPECT_FALSE(ads->RewardedAdAvailable());
    // Without a caller the answer still comes, at once, so code waiting for it is not left
    // hanging.
    ads->ShowRewardedAd(Answer());
    EXPECT_THAT(answers, ElementsAre(false));
}

TEST_F(AdServiceTest, TheLastSelectorThatAppliesWins) {
    const auto addCaller = [](bool invert) {
        auto& caller = Make<AdsCaller>();
        caller.Object().Add<AdsCallerSelector_ByRuntimePlatform>().invert = invert;
        return &caller;
    };
    // The inverted selector applies and the plain one does not, so the plain one must leave the
    // choice alone although it was added later.
    const AdsCaller* everywhere = addCaller(true);
    addCaller(false);
    RunFrames();
    EXPECT_EQ(AdsCallManager::Instance()->Caller(), everywhere);
}

class AdBreakTest : public AdServiceTest {
protected:
    // Members are initialized before this body runs, so the ad break already exists and wakes in
    // the same frame as the service.
    AdBreakTest() { RunFrames(); }

    /// The texts that the timer shows until time runs again.
    std::vector<std::string> RunCountdown() {
        std::vector<std::string> shown;
        // The frame limit ends the test even if time never runs again. Frames that repeat a text
        // are folded into one entry.
        for (int frame = 0; frame < 600 && Time::Scale() == 0; ++frame) {
            RunFrames();
            const std::string text(adBreak.timerText->Text());
            const bool visible = adBreak.timerText->Object().ActiveSelf() && !text.empty();
            if (visible && (shown.empty() || shown.back() != text)) shown.push_back(text);
        }
        return shown;
    }

    InGameAdsCaller& adBreak = AddAdBreak();
};

TEST_F(AdBreakTest, StopsTheRunForTheAdAndCountsItBackIn) {
    host.Advance(60);
    RunFrames();
    adBreak.ShowInterstitial();
    // Time has stopped and the title is up, but the ad itself is still to come; the next wait
    // brings it.
    RunFor(0.9f);
    EXPECT_EQ(Time::Scale(), 0);
    EXPECT_EQ(adBreak.titleText->Text(), "Ad Break");
    EXPECT_FALSE(InterstitialIsUp());
    RunFor(5);
    CloseInterstitial();

    const double closedAt = Time::RealElapsed();
    EXPECT_THAT(RunCountdown(), ElementsAre("3", "2", "1", "Go"));
    // Measured in real time, because scaled time stands still during the countdown.
    EXPECT_NEAR(Time::RealElapsed() - closedAt, 3.35, 0.1);
    RunFor(0.6f);
    EXPECT_FALSE(adBreak.screen->ActiveSelf());
}

TEST_F(AdBreakTest, ABreakDuringTheLastOnesFadeStillEnds) {
    for (int round = 0; round < 2; ++round) {
        // The second round starts as soon as time runs again, while the first screen is still
        // fading out. That fade must not cut the new break short.
        adBreak.ShowInterstitial();
        EXPECT_THAT(RunCountdown(), ElementsAre("3", "2", "1", "Go"));
    }
}

TEST_F(AdBreakTest, WithoutAnAdThereIsNoBreak) {
    SetAdsEnabled(false);
    adBreak.ShowInterstitial();
    EXPECT_EQ(Time::Scale(), 1);
    EXPECT_FALSE(adBreak.screen->ActiveSelf());
}

}  // namespace
}  // namespace coilrun
