/*
 * Checks the text of publisher signals and the stored history behind it. Analytics events, raised
 * by hand or by ads shown through the SDK, feed collectors; `Signals` reads back the text built
 * from them, and Preferences shows what was kept for later launches. Some tests drive a collector
 * directly to reach its limits. The fixture sets the wall clock before any test body runs, so
 * dates can be compared as exact text.
 */
#include <thread>

#include "engine/host/application.h"
#include "sdk/analytics/analytics_manager.h"
#include "sdk/ozk/ozk_sdk.h"
#include "sdk/ozk/recording_plugin.h"
#include "sdk/signals/ozk_publisher_signals.h"
#include "sdk/tamrisk.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using ::testing::AllOf;
using ::testing::HasSubstr;
using Sdk = AnalyticsManager;

class OzkSignalsTest : public SdkTest {
protected:
    OzkSignalsTest() {
        // The time is 45.6789 s past midnight, while the expected dates end in 45.678: the rest is
        // cut off, where rounding would give 45.679.
        host.SetWallClock(std::chrono::sys_days(std::chrono::year{2027} / 3 / 1) +
                          std::chrono::microseconds(45'678'900));
    }

    static std::string Signals() { return OzkSdk::LogSdkDebugInfo().value_or(""); }
    static AdLoadedEventAnalyticsInfo Loaded(int id) { return {{{.ImpressionId = std::to_string(id)}}}; }
};

TEST_F(OzkSignalsTest, TheFirstTextLeavesOutWhatIsNotKnownYet) {
    OzkPublisherSignals::Initialize(true);
    // The whole text is compared, so a field that appears too early fails the test as surely as a
    // wrong value. Only the first part goes through `fmt::format` and doubles its braces; the part
    // added after it is taken as it stands.
    EXPECT_EQ(
        Signals(),
        fmt::format(
            R"({{"engine_version":"{}","tamrisk_version":"1.0.0","plugin_version":"1.1.0","session_id":"{}",)"
            R"("session_start_date":"2027-03-01T00:00:45.678Z","app_open_count_since_install":0,)"
            R"("session_count_since_install":0,"zel_user_id":"{}",)",
            Application::Version(), AnalyticsSessionManager::Session().id,
            AnalyticsUserIdHelper::GetUserId()) +
            R"("game_count_since_install":0,"game_count":0,"perf_metrics":{"bad_frames":0,"terrible_frames":0},)"
            R"("game_count_success":0,"play_time":0,"total_time":0,"attribution":{},"fs_load_index":1,)"
            R"("rv_load_index":1,"fs_count_since_install":0,"rv_count_since_install":0,)"
            R"("fs_click_count_since_install":0,"rv_click_count_since_install":0,"rev_gen":{"fs":0.0,"rv":0.0},)"
            R"("rev_gen_since_install":{"fs":0.0,"rv":0.0},"count_req":0,"has_last_click":{"fs":0,"rv":0},)"
            R"("last_x_session_desc":[],"prev_x_session_desc":[],"first_x_session_desc":[],"has_skip_prior_rv":0})");
}

TEST_F(OzkSignalsTest, AnAdsLifeLeavesOneEntryThatTheNextLaunchReportsAsPrevious) {
    RecordingPlugin::Calls sends;
    RecordingPlugin::Install(sends);
    // This test raises events without launching the SDK, so the player's consent is stored by
    // hand.
    Preferences::SetInt(Consent::key, 1);
    OzkPublisherSignals::Initialize(true);
    const AdAnalyticsInfo ad{"id", "Net", "c\"1"};
    Sdk::OnRewardedVideoLoadRequestEvent.Raise(ad);
    // The stored entry has a Cpm of 2.0, so it takes the last number and not the 9.0.
    Sdk::OnRewardedVideoLoadedEvent.Raise({{ad}, 9.0, 2.0});
    Sdk::OnRewardedVideoShownEvent.Raise(ad);
    Sdk::OnRewardedVideoAdReviewEvent.Raise({"review"});
    // The small amount must come back as 0.00001, without an exponent. The banner's 5.0 on the
    // next line must be in neither total.
    Sdk::OnImpressionTrackedEvent.Raise({ad, 0.00001, ImpressionAdUnitFormat::RewardedVideo});
    Sdk::OnImpressionTrackedEvent.Raise({ad, 5.0, ImpressionAdUnitFormat::Banner});
    Sdk::OnRewardedVideoClickedEvent.Raise(ad);
    // Two seconds turn 45.678 into 47.678, which is the entry's date, so the date is not that of
    // the load or the click.
    host.Advance(2);
    // The entry is found by its id and keeps the network it was loaded with, "Net". The 29'999 ms
    // become 29 whole seconds, and the `false` is stored as IsSkipped true.
    Sdk::OnRewardedVideoClosedEvent.Raise({{"id", "Other"}, 29'999, false});
    Sdk::OnGameFinishedEvent.Raise({.status = true, .gameDuration = 12'999});
    // The store keeps the empty campaign as "" and the unset fields as null. The signals after the
    // relaunch name just the network and the cost.
    Sdk::ReportAttribution({"Service", "mmp"}, {.Network = "Ads", .Campaign = "", .CostAmount = 3});
    EXPECT_EQ(sends.size(), 3);

    EXPECT_EQ(
        Preferences::GetString("prev_ad_session_key"),
        R"([{"Id":"id","Placement":"rv","AdNetwork":"Net","Cpm":2.0,"CreativeId":"c\"1","ReviewCreativeId":"review",)"
        R"("IsShown":true,"IsClicked":true,"Duration":29,"IsSkipped":true,"Date":"2027-03-01T00:00:47.678Z"}])");
    EXPECT_EQ(Preferences::GetString("total_ads_revenue_key"), R"({"FsAmount":0.0,"RvAmount":0.00001})");
    EXPECT_EQ(Preferences::GetString("attribution_data_key"),
              R"({"Network":"Ads","Campaign":"","CostType":null,"CostAmount":3.0,"CostCurrency":null})");
    // A second request moves the current id and the interstitial's id to "next", while the
    // rewarded video keeps "id".
    Sdk::OnInterstitialLoadRequestEvent.Raise({"next"});
    EXPECT_THAT(
        Signals(),
        AllOf(HasSubstr(R"("mmp_id":"mmp","game_count_since_install")"),
              HasSubstr(R"("game_count_success":1,"play_time":12,"total_time":2,)"),
              HasSubstr(
                  R"("zel_impression_id":"next","zel_fs_impression_id":"next","zel_rv_impression_id":"id",)"
                  R"("count_req":2,"has_last_click":{"fs":0,"rv":1},)"),
              HasSubstr(R"("has_skip_prior_rv":1)")));

    // The data folder survives, so the totals since install go on from 0.00001 while those of the
    // session are back at 0.0.
    Relaunch();
    OzkPublisherSignals::Initialize(true);
    // The signals use other key names than the store, and write its true as 1.
    const std::string entry =
        R"([{"placement":"rv","crea_id":"c\"1","review_crea_id":"review","ad_network":"Net","cpm":2.0,)"
        R"("date":"2027-03-01T00:00:47.678Z","duration":29,"is_shown":1,"is_clicked":1,"is_skipped":1}])";
    // The one entry is both the previous session's and among the install's first, hence `{0}`
    // twice; the new session has no ads yet.
    EXPECT_THAT(Signals(),
                AllOf(HasSubstr(R"("prev_session_start_date":"2027-03-01T00:00:45.678Z")"),
                      HasSubstr(R"("attribution":{"network":"Ads","cost_amount":3.0})"),
                      HasSubstr(R"("rv_click_count_since_install":1,"rev_gen":{"fs":0.0,"rv":0.0},)"
                                R"("rev_gen_since_install":{"fs":0.0,"rv":0.00001})"),
                      HasSubstr(fmt::format(
                          R"("last_x_session_desc":[],"prev_x_session_desc":{0},"first_x_session_desc":{0})",
                          entry))));
}

TEST_F(OzkSignalsTest, TheSignalsFollowTheAdsThatTheSdkShows) {
    InitializeSdk();
    Tamrisk::ShowInterstitial({});
    // The click has to come before the close, which takes the card out of `sdkScreens->ad`.
    sdkScreens->ad->onClick();
    CloseInterstitial();
    // Both load indexes begin at 1, as the first test shows. Here the rewarded video, which was
    // not shown, stands at 2, and the interstitial, shown and closed once, at 3.
    EXPECT_THAT(Signals(),
                AllOf(HasSubstr(R"("install_date":"2027-03-01T00:00:45.678Z")"),
                      HasSubstr(R"("fs_load_index":3,"rv_load_index":2,"fs_count_since_install":1,)"
                                R"("rv_count_since_install":0,"fs_click_count_since_install":1)"),
                      HasSubstr(R"("duration":1,"is_shown":1,"is_clicked":1,"is_skipped":0)")));
}

TEST_F(OzkSignalsTest, NothingIsCollectedWhileTheConsentIsWithdrawn) {
    // Takes the text together with three stored values, so that a change in any one of them makes
    // two results differ.
    const auto collected = [] {
        return std::tuple(Signals(), Preferences::GetString("prev_ad_session_key"),
                          Preferences::GetString("first_ad_sessions_key"),
                          Preferences::GetInt("rv_click_count_key"));
    };
    const auto collectsAfterAnswering = [&](bool accept) {
        // Taken ahead of the answer, so a change that the answer itself causes would count as
        // well.
        const auto before = collected();
        // `InitializeSdk` stores a consent, so no privacy screen is up; `AnswerConsent` needs this
        // call to open one.
        Tamrisk::ShowGDPRSettings();
        AnswerConsent(accept);
        Tamrisk::ShowRewardedVideo({});
        sdkScreens->ad->onClick();
        FinishVideo();
        return collected() != before;
    };
    InitializeSdk();
    EXPECT_FALSE(collectsAfterAnswering(false));
    // The same steps with consent do leave a trace, which shows that the refusal made the
    // difference above.
    EXPECT_TRUE(collectsAfterAnswering(true));
    // Two videos were clicked and one click is counted: the one made without consent is not added
    // later.
    EXPECT_EQ(Preferences::GetInt("rv_click_count_key"), 1);
}

TEST_F(OzkSignalsTest, TheSessionKeepsItsLastTwentyAdsAndTheInstallItsFirst) {
    OzkAdsSignalsCollector ads;
    // Runs to 20 inclusive, so 21 ads meet two lists that hold 20. The session drops id 0 and
    // starts at "1"; the install's list fills up with 0 to 19 and turns "20" away.
    for (int id = 0; id <= 20; ++id) {
        const AdLoadedEventAnalyticsInfo info = Loaded(id);
        ads.UpdateAdLoadedInfo(OzkPlacement::Fs, &info);
    }
    // Closes an ad that is not the latest. It is matched by id, and the close alone marks it as
    // shown, in the install's list too.
    const AdClosedEventAnalyticsInfo closed{{"5"}};
    ads.UpdateAdCloseInfo(OzkPlacement::Fs, &closed);
    const OzkAdsSignals signals = ads.Snapshot();
    EXPECT_EQ(signals.ActiveSessionAds.size(), 20);
    EXPECT_EQ(signals.ActiveSessionAds.front().Id, "1");
    EXPECT_EQ(signals.FirstSessionsAds.back().Id, "19");
    EXPECT_TRUE(signals.FirstSessionsAds[5].IsShown);
}

TEST_F(OzkSignalsTest, ALoadRequestWithoutItsRecordIsCountedAndChangesNoId) {
    OzkAdsSignalsCollector ads;
    const AdAnalyticsInfo info{"id"};
    ads.UpdateLoadRequestInfo(OzkPlacement::Fs, &info);
    // The null record still raises the count to 2, but the current id stays that of the request
    // before.
    ads.UpdateLoadRequestInfo(OzkPlacement::Fs, nullptr);
    EXPECT_EQ(ads.Snapshot().LoadRequestCount, 2);
    EXPECT_EQ(ads.Snapshot().AdImpressionIds.CurrentAdId, "id");
}

TEST_F(OzkSignalsTest, UnreadableStoredHistoryReadsAsEmpty) {
    // One bad part discards the whole text: the readable entry "a" goes with its neighbour whose
    // Id is a number, and the FsAmount of 1 goes with an RvAmount that is text. Both readers get
    // every text, so each also meets the other's format.
    for (const char* text : {"", "{", "7", "[null]", R"([{"Id":"a"},{"Id":1}])", R"([{"Duration":1e30}])",
                             R"({"FsAmount":1,"RvAmount":"x"})"}) {
        Preferences::SetString("key", text);
        EXPECT_TRUE(OzkSignalsHelper::GetAdsSession("key").empty()) << text;
        EXPECT_EQ(OzkSignalsHelper::GetAdsRevenue("key").FsAmount, 0) << text;
    }
}

using OzkSignalsThreadedTest = OzkSignalsTest;

// The alias keeps the fixture but gives the test a suite name of its own, by which a test filter
// can pick it.
TEST_F(OzkSignalsThreadedTest, NoUpdateIsLostBetweenThreads) {
    constexpr int threadCount = 4;
    constexpr int rounds = 50;
    InitializeSdk();
    OzkAdsSignalsCollector ads;
    OzkAppSignalsCollector app;
    OzkSignalsCollector sender;
    sender.Initialize(true);
    // The collectors and the sender are shared by reference between the threads; the record is
    // each round's own.
    const auto work = [&] {
        for (int round = 0; round < rounds; ++round) {
            const AdLoadedEventAnalyticsInfo info = Loaded(round);
            ads.UpdateLoadRequestInfo(OzkPlacement::Rv, &info);
            ads.UpdateAdLoadedInfo(OzkPlacement::Rv, &info);
            ads.UpdateAdClickInfo(OzkPlacement::Rv, &info);
            app.UpdateInfo(GameFinishedParameters{.status = true});
            app.UpdateAttributionInfo({.Network = "Threads"});
            // Other threads may be adding ads at this moment, so the limit of 20 has to hold in
            // every snapshot and not just at the end.
            EXPECT_LE(ads.Snapshot().ActiveSessionAds.size(), 20);
            sender.SendSignals();
        }
    };
    std::vector<std::thread> threads;
    for (int i = 0; i < threadCount; ++i) threads.emplace_back(work);
    // Frames run here while the workers collect and send, so the main thread's work overlaps
    // theirs.
    RunFrames(20);
    // The workers use locals of this test, so they must end before it does. One more frame then
    // follows their last calls.
    for (std::thread& thread : threads) thread.join();
    RunFrames();

    // Each round makes one request, one click and one won game, so 4 threads of 50 rounds must
    // give 200 of each; a lost increment would give less.
    EXPECT_EQ(ads.Snapshot().LoadRequestCount, threadCount * rounds);
    EXPECT_EQ(ads.Snapshot().RewardedVideoClickCountSinceInstall(), threadCount * rounds);
    EXPECT_EQ(app.Snapshot().GameWonCount, threadCount * rounds);
    EXPECT_THAT(Preferences::GetString("attribution_data_key"), HasSubstr("Threads"));
}

}  // namespace
}  // namespace coilrun
