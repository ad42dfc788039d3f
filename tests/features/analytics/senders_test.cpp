#include "features/analytics/game_analytics_manager.h"
#include "features/analytics/solvane_analytics.h"
#include "framework/analytics/uni_tamrisk_manager.h"
#include "framework/continue/continue_manager.h"
#include "framework/modes/game_mode_manager.h"
#include "framework/run_fixture.h"
#include "framework/score/score_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"
#include "progression/achievements/achievement_manager.h"
#include "support/ads_test.h"

namespace coilrun {
namespace {

using testing::Contains;
using testing::ElementsAre;
using testing::Not;
using namespace std::string_literals;

constexpr const char* extraEventsOn = R"({"TKRC_ExtraEvents": {"enabled": true}})";

class SendersTest : public RunFixture {
protected:
    SendersTest() {
        SceneObject& skin = Create();
        auto& name = skin.Add<SkinItem_String>();
        name.skinItemName = "NameID";
        name.value = "Mint";
        Make<SkinManager>().skins = {nullptr, skin.Add<Skin>()};
        Make<ContinueOpportunity_OnGameOver>();
        Make<GameAnalyticsManager>();
        Make<UniTamriskManager>();
        Make<SolvaneAnalytics>();
    }

    void Begin(std::string records) {
        StartSdk(std::move(records));
        RunFrames(10);
        recordedEvents.clear();
    }

    EventProperties PropertiesOf(std::string_view name) const {
        const auto event = std::ranges::find(recordedEvents, name, &AnalyticsEvent::name);
        return event == recordedEvents.end() ? EventProperties{{"missing", true}} : event->properties;
    }

    GameModeManager& modes = Make<GameModeManager>();
    ScoreManager& scores = Make<ScoreManager>();
    ContinueManager& continuing = Make<ContinueManager>();
    UniAds::AdsManager& ads = AddAdService();
};

TEST_F(SendersTest, ARunWithAContinueIsReportedStepByStep) {
    Preferences::SetInt(GameAnalyticsManager::gamePlayedCount_keySave, 6);
    AchievementManager::PlayCount.Set(21);
    Begin(extraEventsOn);
    game->GameStart();
    scores.AddScore(30);
    host.Advance(2);
    game->GameOver();
    continuing.Continue();
    scores.AddScore(12);
    host.Advance(1.5);
    game->GameOver();
    game->Restart();

    EXPECT_THAT(RecordedEventNames(),
                ElementsAre("Start:Game", "game_start", "level_start", "Complete:Game", "revive",
                            "Start:ExtraGame", "Complete:ExtraGame", "Game played:7",
                            "Game played with:Snake skin:Mint", "game_finish", "level_end"));
    EXPECT_EQ(PropertiesOf("Complete:Game"), (EventProperties{{"score", 30}}));
    EXPECT_EQ(PropertiesOf("Complete:ExtraGame"), (EventProperties{{"score", 12}}));
    EXPECT_EQ(PropertiesOf("Game played:7"), (EventProperties{{"Score", 42}}));
    const auto progress = [](std::string score, std::string duration) {
        return EventProperties{
            {"game_mode", "Classic"s}, {"level", "21"s}, {"score", score}, {"duration", duration}};
    };
    EXPECT_EQ(PropertiesOf("revive"), progress("30", "2.000"));
    EXPECT_EQ(PropertiesOf("level_end"), progress("42", "3.500"));
}

TEST_F(SendersTest, InTheLevelingModeTheLevelPlayedIsReported) {
    Begin(extraEventsOn);
    Preferences::SetInt(LevelManager::level_keySave, 4);
    modes.SetGameMode(LevelManager::levelingModeName);
    game->GameStart();
    EXPECT_EQ(PropertiesOf("level_start"), (EventProperties{{"game_mode", "Leveling"s}, {"level", "4"s}}));
    LevelManager::AdvanceLevel();
    game->Restart();
    EXPECT_THAT(PropertiesOf("level_end"), Contains(EventProperties::value_type("level", "4"s)));
}

TEST_F(SendersTest, AdsAreReportedButASkippedVideoIsNotWatched) {
    ads.debug_testInterstitial = true;
    Begin(extraEventsOn);
    ads.NotifyInterstitialPlacementOpportunity();
    CloseInterstitial();
    const EventProperties ready{{"available", "True"s}, {"ready", "True"s}, {"game_mode", "Classic"s}};
    EXPECT_EQ(PropertiesOf("inter_opportunity"), ready);
    EXPECT_EQ(PropertiesOf("inter_triggered"), ready);
    EXPECT_THAT(RecordedEventNames(), Contains("Interstitial Shown"));

    RunFor(1);
    ads.ShowRewardedAd({});
    SkipVideo();
    RunFor(1);
    EXPECT_EQ(PropertiesOf("reward_triggered"),
              (EventProperties{{"available", "True"s}, {"game_mode", "Classic"s}}));
    EXPECT_THAT(RecordedEventNames(), Not(Contains("Rewarded Video Watched")));
    ads.ShowRewardedAd({});
    FinishVideo();
    RunFrames();
    EXPECT_THAT(RecordedEventNames(), Contains("Rewarded Video Watched"));
}

TEST_F(SendersTest, WithoutTheirRecordThereAreNoExtraEvents) {
    Begin("{}");
    game->GameStart();
    EXPECT_THAT(RecordedEventNames(), Contains("Start:Game"));
    EXPECT_THAT(RecordedEventNames(), Not(Contains("level_start")));
}

TEST_F(SendersTest, AReloadOfTheSceneNeitherStopsNorDoublesTheExtraEvents) {
    Begin(extraEventsOn);
    Scene::Main().Load([](Scene& scene) {
        scene.Create("Modes").Add<GameModeManager>();
        scene.Create("Extra events").Add<SolvaneAnalytics>();
    });
    Scene::Main().RequestReload();
    RunFrames(3);
    Game::onGameStart.Raise();
    EXPECT_THAT(RecordedEventNames(), ElementsAre("level_start"));
}

TEST_F(SendersTest, TrackWritesOneLine) {
    UniTamriskManager::Track("UnlockSkin", {{"SnakeSkinName", "Mint"s}, {"None", {}}, {"Count", 3}});
    EXPECT_EQ(host.log.back().text,
              "UniTamriskManager : TrackEvent : UnlockSkin | SnakeSkinName = Mint | None =  | Count = 3");
}

TEST(ApplicationVersionInt, IsTheDigitsOrZero) {
    EXPECT_EQ(UniTamriskManager::GetApplicationVersionInt("1.4.2"), 142);
    for (const char* version : {"", ".", "1.4b", "-1.2", "1.0 ", "99999.99999.9"}) {
        EXPECT_EQ(UniTamriskManager::GetApplicationVersionInt(version), 0) << version;
    }
}

}  // namespace
}  // namespace coilrun
