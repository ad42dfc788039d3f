/*
 * Drives the SDK's public calls from launch to shutdown of an app on a headless host, with the
 * test answering for the player. Records are read into `Tuning`, while ad and consent screens wait
 * in `sdkScreens` until a test closes or answers them. Answers to callbacks gather in `answers`,
 * whose order shows when each call was answered. Most tests depend on the launch being finished
 * first, and those about consent step through it by hand.
 */
#include "sdk/tamrisk.h"

#include <fstream>

#include "engine/host/application.h"
#include "engine/storage/resources.h"
#include "sdk/ads/ads_manager.h"
#include "sdk/analytics/analytics_recorder.h"
#include "sdk/analytics/product_analytics.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::IsEmpty;

// The key in the records is the type's name, "Tuning". The defaults of 7 and 1.5 appear in none of
// the records here, so a default can be told from a value that was read.
struct Tuning {
    bool on = false;
    int count = 7;
    float speed = 1.5f;

    void VisitFields(FieldVisitor& visit) {
        visit("on", on);
        visit("count", count);
        visit("speed", speed);
    }
};

class TamriskTest : public SdkTest {
protected:
    Callback<bool> Answer() {
        return [this](bool answer) { answers.push_back(answer); };
    }
    // Empty as long as the file does not exist, which is how the tests see that nothing was
    // written.
    std::optional<std::string> AnalyticsFile() const {
        return ReadFile(folder.Path() / AnalyticsRecorder::fileName);
    }

    std::vector<bool> answers;
};

TEST_F(TamriskTest, WaitsForConsentOnceAndThenReportsInSubscriptionOrder) {
    std::string calls;
    LaunchSdk({.records = R"({"Tuning": {"on": true}})"});
    Tamrisk::SubscribeOnInitFinishedEvent([&] { calls += 'a'; });
    Tamrisk::SubscribeOnInitFinishedEvent([&] { calls += 'b'; });
    // With no answer given, half a second of frames must not get the launch past the privacy
    // screen.
    RunFrames(30);
    EXPECT_TRUE(Application::IsSuspended());

    AnswerConsent(false);
    // One frame after the answer the game runs again, but the launch is not finished: no handler
    // has been called and no record can be had.
    RunFrames();
    EXPECT_FALSE(Application::IsSuspended());
    EXPECT_EQ(calls, "");
    EXPECT_FALSE(Tamrisk::GetItem<Tuning>());
    RunFrames(5);
    // Subscribing after the launch has finished calls the handler at once, as no frame runs before
    // the check.
    Tamrisk::SubscribeOnInitFinishedEvent([&] { calls += 'c'; });
    EXPECT_EQ(calls, "abc");
    EXPECT_TRUE(Tamrisk::GetItemOrDefault<Tuning>().on);

    Relaunch();
    LaunchSdk({});
    // The stored refusal counts as an answer, so the second launch does not ask again.
    EXPECT_FALSE(sdkScreens->consentAnswer);
    FinishSdkInitialization();
}

TEST_F(TamriskTest, TheDataFoldersRecordsWin) {
    // The file's count of 2 beats the 3 handed over at launch. Neither gives a speed, so that
    // field keeps its default.
    std::ofstream(folder.Path() / "remote.json") << R"({"cohort": "B", "records": {"Tuning": {"count": 2}}})";
    EXPECT_EQ(Tamrisk::GetPlayerCohortName(), "Default");
    InitializeSdk(R"({"Tuning": {"count": 3}})");
    EXPECT_EQ(Tamrisk::GetPlayerCohortName(), "B");
    EXPECT_EQ(Tamrisk::GetItemOrDefault<Tuning>().count, 2);
    EXPECT_EQ(Tamrisk::GetItemOrDefault<Tuning>().speed, 1.5f);
}

TEST_F(TamriskTest, UnreadableRecordsAreLoggedOnceAndGiveDefaults) {
    const auto withTuning = [](std::string_view text) {
        return fmt::format(R"({{"records": {{"Tuning": {}}}}})", text);
    };
    // Among these, 2147483648 is one more than an int holds and 1e300 is beyond a float. One bad
    // field spoils the record: with "on" as a number, the good count of 1 is dropped for 7. The
    // last text is valid JSON and is refused for its 100'000 trailing spaces.
    for (const std::string& text : std::vector<std::string>{
             "", "{", "[]", R"({"records": 3})", R"({"cohort": 3})", std::string(5000, '['), withTuning("4"),
             withTuning(R"({"count": 1, "on": 1})"), withTuning(R"({"count": "1"})"),
             withTuning(R"({"count": 1.5})"), withTuning(R"({"count": 2147483648})"),
             withTuning(R"({"speed": 1e300})"), withTuning("{}") + std::string(100'000, ' ')}) {
        // Names the text in a failure, cut short because some are thousands of characters long.
        SCOPED_TRACE(text.substr(0, 60));
        Relaunch();
        // Cleared after the relaunch, so that lines from earlier rounds and from the end of the
        // last app are not counted.
        host.log.clear();
        std::ofstream(folder.Path() / "remote.json") << text;
        InitializeSdk();
        EXPECT_FALSE(Tamrisk::GetItem<Tuning>());
        EXPECT_EQ(Tamrisk::GetItemOrDefault<Tuning>().count, 7);
        // The item is asked for twice above, yet the complaint is logged once.
        EXPECT_EQ(Logged("is ignored"), 1);
    }
}

TEST_F(TamriskTest, AFolderInPlaceOfTheRecordsIsLoggedAndGivesDefaults) {
    std::filesystem::create_directory(folder.Path() / "remote.json");
    // The records given at launch do hold a Tuning, but they do not stand in for a file that is
    // there and cannot be read.
    InitializeSdk(R"({"Tuning": {}})");
    EXPECT_FALSE(Tamrisk::GetItem<Tuning>());
    EXPECT_EQ(Logged("is ignored"), 1);
}

TEST_F(TamriskTest, AVideoSuspendsTheGameAndPaysOnlyWhenWatched) {
    InitializeSdk();
    Tamrisk::ShowRewardedVideo(Answer());
    EXPECT_FALSE(Application::HasFocus());
    // The callback waits for the video to close; showing it answers nothing.
    EXPECT_THAT(answers, IsEmpty());
    SkipVideo();
    Tamrisk::ShowRewardedVideo(Answer());
    FinishVideo();
    EXPECT_THAT(answers, ElementsAre(false, true));
    EXPECT_TRUE(Application::HasFocus());
}

TEST_F(TamriskTest, OneScreenCoversTheGameAtATime) {
    InitializeSdk();
    Tamrisk::ShowInterstitial(Answer());
    EXPECT_FALSE(Tamrisk::InterstitialCanBeShown());
    // While the first ad is up, this call and the next are answered false at once, and the privacy
    // screen does not open. The first ad's own true comes last, when it closes.
    Tamrisk::ShowInterstitial(Answer());
    Tamrisk::ShowRewardedVideo(Answer());
    Tamrisk::ShowGDPRSettings();
    EXPECT_FALSE(sdkScreens->consentAnswer);
    CloseInterstitial();
    EXPECT_THAT(answers, ElementsAre(false, false, true));
    EXPECT_FALSE(Application::IsSuspended());
}

TEST_F(TamriskTest, AvailabilityAndTheBannerFollowTheSupplyOfAds) {
    int unavailable = 0;
    Quorvex::AdsManager::OnRewardedVideoNotAvailableEvent.Subscribe(this, [&] { ++unavailable; });
    StartSdk();
    Tamrisk::SubscribeOnRewardedVideoLoaded(Answer());
    // Asked for before the launch has finished, the banner is remembered and appears once it has.
    Tamrisk::ShowBanner();
    EXPECT_FALSE(sdkScreens->bannerVisible);
    FinishSdkInitialization();
    EXPECT_TRUE(sdkScreens->bannerVisible);

    SetAdsEnabled(false);
    EXPECT_FALSE(sdkScreens->bannerVisible || Tamrisk::InterstitialCanBeShown());
    // An optional tells an answer of false from no answer at all.
    std::optional<bool> paid;
    Tamrisk::ShowRewardedVideo([&](bool answer) { paid = answer; });
    EXPECT_EQ(paid, false);
    SetAdsEnabled(true);
    // The subscriber hears false on subscribing, true after the launch, then false and true as the
    // supply goes and returns.
    EXPECT_THAT(answers, ElementsAre(false, true, false, true));
    EXPECT_EQ(unavailable, 2);
}

TEST_F(TamriskTest, RecordsEarlyEventsOnceAcceptedAndStopsWhenConsentIsWithdrawn) {
    LaunchSdk({});
    // Raised before the player has answered, so it is held back, and no file exists until consent
    // is given.
    ProductAnalytics::NewProgressionEvent(ProgressionStatus::Complete, "Game", 12);
    EXPECT_FALSE(AnalyticsFile());
    AnswerConsent(true);
    Tamrisk::ShowGDPRSettings();
    AnswerConsent(false);
    Tamrisk::TrackCustomEvent("late");
    EXPECT_THAT(RecordedEventNames(), ElementsAre("Complete:Game"));
    EXPECT_THAT(*AnalyticsFile(), ::testing::EndsWith(R"("name":"Complete:Game","properties":{"score":12}})"
                                                      "\n"));
}

TEST_F(TamriskTest, EventsFromBeforeARefusalAreNeverRecorded) {
    LaunchSdk({});
    // The refusal discards this waiting event for good; the later consent does not bring it back.
    Tamrisk::OnGameStarted();
    AnswerConsent(false);
    Tamrisk::ShowGDPRSettings();
    AnswerConsent(true);
    EXPECT_THAT(recordedEvents, IsEmpty());
    EXPECT_FALSE(AnalyticsFile());
}

}  // namespace
}  // namespace coilrun
