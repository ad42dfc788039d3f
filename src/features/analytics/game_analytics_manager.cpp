/*
 * Listens to runs, continues and ads, and turns each moment into an analytics event. `OnContinue`
 * marks the extra game and notes its starting score; the next `OnGameOver` uses both and clears
 * them, so the run after it starts afresh. The first-launch flag and the number of games played
 * are kept in the preferences and so outlast the scene.
 */
#include "features/analytics/game_analytics_manager.h"

#include <cstdint>
#include <string>
#include <utility>

#include "engine/storage/preferences.h"
#include "framework/continue/continue_manager.h"
#include "framework/score/score_manager.h"
#include "kits/abtest/ab_test_manager.h"
#include "kits/ads/ads_manager.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"
#include "sdk/analytics/product_analytics.h"

namespace coilrun {
namespace {

int RunScore() {
    return ScoreManager::Instance()->Score();
}

std::string SnakeSkinName() {
    // A missing skin or name item yields an empty string, so the event is still sent, ending in
    // its colon.
    const Skin* skin = SkinManager::Instance()->GetSkin(SkinManager::snakeLayer);
    const auto* name = skin ? skin->GetSkinItem<SkinItem_StringBase>("NameID") : nullptr;
    return name ? name->GetString(0, 1) : std::string();
}

}  // namespace

bool GameAnalyticsManager::FirstTimeAppLaunched() {
    // The default of 1 makes an install with nothing stored count as a first launch.
    return Preferences::GetInt(firstTimeAppLaunch_keySave, 1) == 1;
}

void GameAnalyticsManager::SetFirstTimeAppLaunched(bool value) {
    Preferences::SetInt(firstTimeAppLaunch_keySave, value ? 1 : 0);
}

int GameAnalyticsManager::GamePlayedCount() {
    return Preferences::GetInt(gamePlayedCount_keySave);
}

void GameAnalyticsManager::SetGamePlayedCount(int value) {
    Preferences::SetInt(gamePlayedCount_keySave, value);
}

void GameAnalyticsManager::SetCustomDimension01(std::string_view customDimension) {
    Log::Info("GameAnalyticsManager : SetCustomDimension01 : {}", customDimension);
}

void GameAnalyticsManager::OnAwake() {
    if (FirstTimeAppLaunched()) {
        // Cleared as soon as it has been read, so later launches skip the event.
        SetFirstTimeAppLaunched(false);
        ProductAnalytics::NewDesignEvent("First time app launched");
    }
    const ABTestManager* tests = ABTestManager::Instance();
    // Without a test manager or a running test, the dimension is set to an empty string.
    SetCustomDimension01(tests && tests->IsABTested() ? tests->ABTestName() : std::string());

    ContinueManager::onContinue.Subscribe(this, &GameAnalyticsManager::OnContinue);
    // The count goes up here and not in `OnGameOverConfirmed`, which only reads it. The addition
    // saturates, so a count at the top of the range stays there instead of wrapping.
    ContinueManager::onRunCredited.Subscribe(this,
                                             [] { SetGamePlayedCount(SaturatingAdd(GamePlayedCount(), 1)); });
    ContinueManager::onGameOverConfirmed.Subscribe(this, &GameAnalyticsManager::OnGameOverConfirmed);
    UniAds::AdsManager::onShowInterstitial.Subscribe(this, &GameAnalyticsManager::OnShowInterstitial);
    UniAds::AdsManager::onRewardedAdEnd.Subscribe(this, &GameAnalyticsManager::OnRewardedAdEnd);
}

void GameAnalyticsManager::OnGameStart() {
    ProductAnalytics::NewProgressionEvent(ProgressionStatus::Start, "Game");
}

void GameAnalyticsManager::OnGameOver() {
    // A continue at 40 points followed by an end at 65 reports 65 - 40 = 25; a run without a
    // continue subtracts 0. The difference is taken in 64 bits so that it cannot overflow before
    // it is narrowed.
    const int gained = SaturateToInt(std::int64_t{RunScore()} - std::exchange(extraLifeBeginScore, 0));
    const bool wasExtra = std::exchange(extraLife, false);
    ProductAnalytics::NewProgressionEvent(ProgressionStatus::Complete, wasExtra ? "ExtraGame" : "Game",
                                          gained);
}

void GameAnalyticsManager::OnContinue() {
    extraLife = true;
    // Noted at the moment of the continue, since `OnGameOver` reports only what the extra game
    // adds.
    extraLifeBeginScore = RunScore();
    ProductAnalytics::NewProgressionEvent(ProgressionStatus::Start, "ExtraGame");
}

// The count is credited with the run; its events tell of the moment, and a run credited at the next launch
// has none.
void GameAnalyticsManager::OnGameOverConfirmed() {
    ProductAnalytics::NewDesignEvent(fmt::format("Game played:{}", GamePlayedCount()),
                                     {{"Score", RunScore()}});
    ProductAnalytics::NewDesignEvent("Game played with:Snake skin:" + SnakeSkinName());
}

void GameAnalyticsManager::OnRewardedAdEnd(bool success) {
    if (success) ProductAnalytics::NewDesignEvent("Rewarded Video Watched");
}

void GameAnalyticsManager::OnShowInterstitial() {
    ProductAnalytics::NewDesignEvent("Interstitial Shown");
}

}  // namespace coilrun
