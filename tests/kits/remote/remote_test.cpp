/*
 * Follows remote records and test cohorts from the SDK's answer to the readers, events and flags
 * that depend on them. Readers serve defaults, or a cached record if asked to, until the SDK has
 * finished starting. The cohort puller runs over several frames and announces its flags in a fixed
 * order. Most tests therefore check a value both before and after that point, which makes the
 * order of the start-up calls matter.
 */
#include "kits/remote/ab_test_action_sender.h"
#include "kits/remote/cohorts.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"
#include "support/sdk_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using RemoteTest = SdkTest;

TEST_F(RemoteTest, OnlyACachingReaderRemembersTheLastLaunchsRecord) {
    {
        StartSdk(R"({"TKRC_DefaultGameMode": {"gameMode": 2, "disableChallenges": true}})");
        TKRemoteConfig<TKRC_DefaultGameMode> reader(true);
        bool sawFetched = false;
        // The handler reads the value itself, proving that the new record is in place before the
        // event is raised.
        reader.OnFetched.Subscribe(
            this, [&] { sawFetched = reader.HasBeenFetched() && reader.Value().disableChallenges; });
        EXPECT_EQ(reader.Value().gameMode, TKRC_GameModeEnum::levels);
        FinishSdkInitialization();
        EXPECT_TRUE(sawFetched);
    }
    // The cache holds the full record, including disableGameModes, which was never sent.
    EXPECT_EQ(Preferences::GetString("RemoteConfigCacheTest_TKRC_DefaultGameMode"),
              R"({"gameMode":2,"disableGameModes":false,"disableChallenges":true})");

    Relaunch();
    const TKRemoteConfig<TKRC_DefaultGameMode> caching(true);
    const TKRemoteConfig<TKRC_DefaultGameMode> plain(false);
    EXPECT_EQ(caching.Value().gameMode, TKRC_GameModeEnum::versus);
    EXPECT_EQ(plain.Value().gameMode, TKRC_GameModeEnum::levels);
    InitializeSdk();
    // The remembered versus serves only until the SDK is ready; then the reader returns to the
    // default, levels.
    EXPECT_EQ(caching.Value().gameMode, TKRC_GameModeEnum::levels);
}

TEST_F(RemoteTest, AnUnreadableCacheIsLoggedAndGivesDefaults) {
    // "{}" is readable and just gives defaults, so two of the three are logged. In the last text a
    // single bad field discards the whole record: the period is 15, not 2.
    for (const char* text : {"{}", "not json", R"({"spawnLinePeriod": 2, "animationDuration": "x"})"}) {
        Preferences::SetString("RemoteConfigCacheTest_TKRC_BonusBlock", text);
        EXPECT_EQ(TKRemoteConfig<TKRC_BonusBlock>(true).Value().spawnLinePeriod, 15) << text;
    }
    EXPECT_EQ(Logged("TKRemoteConfig : "), 2);
}

TEST_F(RemoteTest, AClonedOwnersReaderFetchesByItself) {
    struct Owner : Component {
        TKRemoteConfig<TKRC_DistanceMode> remote{false};
    };
    StartSdk(R"({"TKRC_DistanceMode": {"enabled": true}})");
    Owner& original = Make<Owner>();
    const Owner& early = original.Object().Clone(nullptr).Require<Owner>();
    // Destroying the original before the answer arrives means the clone cannot get its value
    // through the original's subscription.
    original.Object().DestroyNow();
    FinishSdkInitialization();
    EXPECT_TRUE(early.remote.Value().enabled);
    EXPECT_TRUE(early.Object().Clone(nullptr).Require<Owner>().remote.HasBeenFetched());
}

TEST_F(RemoteTest, CohortsArriveAfterTheReadersAndRaiseTheirFlagsInOrder) {
    StartSdk(R"({"QXBossLevelCohort": {"Step": 9}, "QXLootBoxCohort": {"CooldownMinute": 150}})");
    Make<ABTestConfigPuller>();
    const TKRemoteConfig<TKRC_ExtraEvents> reader;
    std::vector<ABTests> flags;
    ABTestActions::OnABTestInitialize.Subscribe(this, [&](ABTests flag) {
        // Code reacting to a flag may read remote settings at once, so the readers must have
        // fetched before the first flag is raised.
        EXPECT_TRUE(reader.HasBeenFetched());
        flags.push_back(flag);
    });
    EXPECT_EQ(QXBossLevelCohort::GetConfig().Step, 5);

    RunFrames(5);
    EXPECT_THAT(flags, ElementsAre(ABTests::PlayerConnectionLost, ABTests::DailyRace, ABTests::BossLevel,
                                   ABTests::WeeklyRace, ABTests::WinStreak, ABTests::LootBox, ABTests::Near));
    EXPECT_EQ(QXBossLevelCohort::GetConfig().Step, 9);
    EXPECT_EQ(Logged("BossLevelCohort: True"), 2);
    // 150 minutes count as 2 whole hours; the remainder is dropped.
    EXPECT_EQ(QXLootBoxCohort::GetConfig().CooldownHour(), 2);
    EXPECT_TRUE(QXNoConnectionUICohort::GetConfig().UsedDefault);
}

TEST_F(RemoteTest, AFetchedConnectionCohortReplacesItsEarlyDefaults) {
    StartSdk(R"({"QXNoConnectionUICohort": {"TestActive": true}})");
    Make<ABTestConfigPuller>();
    EXPECT_TRUE(QXNoConnectionUICohort::GetConfig().UsedDefault);
    RunFrames(5);
    EXPECT_FALSE(QXNoConnectionUICohort::GetConfig().UsedDefault);
    EXPECT_TRUE(QXNoConnectionUICohort::GetConfig().TestActive);
}

TEST_F(RemoteTest, AnActionButtonSendsOnceForEachClickAndOnlyWhileEnabled) {
    int sent = 0;
    ABTestActions::OnABTestAction.Subscribe(this, [&] { ++sent; });
    auto& button = Make<UIButton>();
    auto& sender = button.Object().Add<Button_ABTestActionSender>();
    Wake();
    // Enabling again after a pause must not add a second subscription, which would send twice for
    // one click. The exchange resets the count for each pass.
    for (const bool enabled : {true, false, true}) {
        sender.SetEnabled(enabled);
        button.onClick.Raise();
        EXPECT_EQ(std::exchange(sent, 0), enabled ? 1 : 0);
    }
}

TEST_F(RemoteTest, TheScenesMasksSayWhichTestsAreActiveOrForced) {
    EXPECT_FALSE(ABTestActions::IsABTestActive(ABTests::Near));
    // The mask holds two tests: others stay inactive, and being active does not make a test
    // forced.
    Make<SDKManager>().ActiveTests = ABTests::Near | ABTests::LootBox;
    Wake();
    EXPECT_TRUE(ABTestActions::IsABTestActive(ABTests::Near));
    EXPECT_FALSE(ABTestActions::IsABTestActive(ABTests::WinStreak));
    EXPECT_FALSE(ABTestActions::IsABTestForced(ABTests::Near));
}

TEST_F(RemoteTest, EveryShippedRecordIsReadable) {
    LaunchSdk({});
    AnswerConsent(true);
    FinishSdkInitialization();
    // Only the types of the tuple's elements matter here; the fold adds 1 for each type that has a
    // record. Requiring more than zero keeps the final log check from passing merely because
    // nothing was loaded.
    const auto countShipped = [](const auto&... record) {
        return (static_cast<int>(Tamrisk::GetItem<std::decay_t<decltype(record)>>().has_value()) + ...);
    };
    EXPECT_GT(std::apply(countShipped, AllRemoteSettings{}), 0);
    EXPECT_GT(std::apply(countShipped, AllCohorts{}), 0);
    EXPECT_EQ(Logged("is ignored"), 0);
}

}  // namespace
}  // namespace coilrun
