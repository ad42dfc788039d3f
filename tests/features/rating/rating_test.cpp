/*
 * Follows the request for a rating from a counted opportunity through the box to its end, and on
 * to the interstitial opportunity. The fixture builds the box with five stars and a cross, and
 * records two events: the end, with whether the player was asked, and the interstitial. If the box
 * is not opened the two come together; after the box the second trails by about half a second.
 * Notified opportunities open the box only once a day has passed on the host's clock, while Ask
 * opens it directly.
 */
#include "engine/host/application.h"
#include "features/rating/rate_manager.h"
#include "features/rating/rate_pop_up.h"
#include "framework/continue/continue_manager.h"
#include "framework/run_fixture.h"
#include "support/ads_test.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;

constexpr double hour = 3600;

class RatingTest : public RunFixture {
protected:
    // The members declared further down already exist here, since their initialisers run before
    // this body.
    RatingTest() {
        AddAdService();
        Make<InterstitialPlacementAfterRateOpportunity>();
        Make<OpenRatePopUp>().popUp = box;
        box.activator = ActivatorOf(2);
        stars.popUp = box;
        for (int i = 0; i < 5; ++i) AddStar();
        SceneObject& cross = Control();
        cross.Add<UIButton>();
        close = cross.Add<CloseRatePopUp>();
        close->popUp = box;
        // The canvas starts switched off and belongs to group 1, so it shows when the activator
        // selects that group.
        box.activator->activationGroups[1].gameObjects = {canvas};
        canvas->SetActive(false);
        Record(RateManager::afterRateOpportunity, "end");
        Record(UniAds::AdsManager::onInterstitialOpportunity, "interstitial");
        RunFrames();
    }

    void AddStar() {
        SceneObject& control = Control();
        control.Add<UIToggle>();
        auto& star = control.Add<Star>();
        star.stars = stars;
        star.selectStarButton = control.Add<SelectStarButton>();
        star.selectStarButton->star = star;
        stars.stars.emplace_back(star);
    }

    /// How many opportunities it takes until the box opens, which is then closed; 0 when 30 are not enough.
    int OpportunitiesUntilAsked() {
        for (int count = 1; count <= 30; ++count) {
            manager.NotifyRateOpportunity();
            if (!box.IsOpen()) continue;
            box.Close();
            return count;
        }
        return 0;
    }

    void Ask() {
        manager.AskToRate();
        RunFrames();
    }

    RateManager& manager = Make<RateManager>();
    RatePopUp& box = Make<RatePopUp>();
    Stars& stars = canvas->Add<Stars>();
    Ref<CloseRatePopUp> close;
};

TEST_F(RatingTest, ItAsksOnceForEachVersionAndNeverAfterARating) {
    host.Advance(25 * hour);
    EXPECT_EQ(OpportunitiesUntilAsked(), 10);
    EXPECT_EQ(OpportunitiesUntilAsked(), 0);

    Preferences::SetString(RateManager::lastVersion_saveKey, "older");
    // Ten again, though thirty more were notified since the last question: a new version starts
    // the count afresh.
    EXPECT_EQ(OpportunitiesUntilAsked(), 10);

    manager.Rate();
    Preferences::SetString(RateManager::lastVersion_saveKey, "older");
    EXPECT_EQ(OpportunitiesUntilAsked(), 0);
}

TEST_F(RatingTest, ARunIsCountedWhenItEndsAndTheOpportunityIsTakenWhenItIsLeft) {
    Make<ContinueManager>();
    Make<ContinueOpportunity_OnGameOver>();
    Make<RateOpportunityOnGameOverConfirmed>();
    RunFrames();
    game->GameStart();
    game->GameOver();
    // Outlasts the five seconds of the continue offer, whose end makes the game over final and
    // counts the run.
    RunFor(5.1f);
    EXPECT_EQ(RateManager::OpportunityCount(), 1);
    EXPECT_THAT(TakeHeard(), IsEmpty());
    game->Restart();
    EXPECT_THAT(TakeHeard(), ElementsAre("end false", "interstitial"));
    EXPECT_EQ(RateManager::OpportunityCount(), 1);
}

TEST_F(RatingTest, ItWaitsForADayAfterARecordedFirstLaunch) {
    host.Advance(23.5 * hour);
    manager.NotifyRateOpportunity();
    EXPECT_THAT(TakeHeard(), ElementsAre("end false", "interstitial"));
    EXPECT_EQ(OpportunitiesUntilAsked(), 0);
    host.Advance(hour);
    // The refused opportunities were counted as well, so the first one after a full day asks.
    EXPECT_EQ(OpportunitiesUntilAsked(), 1);

    // Clears the mark of having asked, so that the missing launch time is what keeps the box
    // closed.
    Preferences::SetInt(RateManager::alreadyAsked_saveKey, 0);
    Preferences::DeleteKey(RateManager::firstLaunchTime_saveKey);
    EXPECT_EQ(OpportunitiesUntilAsked(), 0);
}

TEST_F(RatingTest, TheFirstStarPressedIsTheRatingAndFourOpenTheStore) {
    Ask();
    TapOn(*stars.stars[2]);
    EXPECT_TRUE(stars.stars[0]->Selected());
    EXPECT_FALSE(stars.stars[3]->Selected());
    // Comes too late to count: three stars stand, so no store opens and the player is not marked
    // as having rated.
    TapOn(*stars.stars[4]);
    RunFor(0.5f);
    EXPECT_THAT(TakeHeard(), ElementsAre("end true"));
    RunFor(0.15f);
    EXPECT_THAT(TakeHeard(), ElementsAre("interstitial"));
    EXPECT_THAT(host.openedAddresses, IsEmpty());
    EXPECT_FALSE(RateManager::AlreadyRated());

    Ask();
    TapOn(*stars.stars[3]);
    RunFor(0.6f);
    EXPECT_THAT(host.openedAddresses,
                ElementsAre(testing::EndsWith("/store/apps/details?id=org.example.coilrun")));
    EXPECT_TRUE(RateManager::AlreadyRated());
}

TEST_F(RatingTest, TheCrossWorksAfterTwoSecondsAndTheOpportunityEndsOnce) {
    Ask();
    RunFor(1.8f);
    TapOn(*close);
    EXPECT_TRUE(box.IsOpen());
    RunFor(0.3f);
    TapOn(*stars.stars[0]);
    // Both the star and the cross lead to an end, yet a single one is heard.
    TapOn(*close);
    EXPECT_FALSE(box.IsOpen());
    RunFor(1);
    EXPECT_THAT(TakeHeard(), ElementsAre("end true", "interstitial"));
}

TEST_F(RatingTest, ANewEndReplacesAPendingInterstitialOpportunity) {
    manager.AfterRateOpportunity(true);
    manager.AfterRateOpportunity(true);
    RunFor(1);
    // Each end is reported, but the second takes the place of the wait already running, so one
    // interstitial opportunity follows, not two.
    EXPECT_THAT(TakeHeard(), ElementsAre("end true", "end true", "interstitial"));
}

}  // namespace
}  // namespace coilrun
