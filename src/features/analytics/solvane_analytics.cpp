/*
 * Waits for the remote record, then subscribes to ad and game events and sends each as a custom
 * event with text parameters. `Init` is the gate: until it passes, nothing is subscribed and
 * `LogEvent` drops whatever it is given. `OnGameStart` stores the time and level that the later
 * end and revive events report, so those describe the run that was started, not the state at
 * logging.
 */
#include "features/analytics/solvane_analytics.h"

#include "framework/modes/game_mode_manager.h"
#include "framework/score/score_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/ads/ads_manager.h"
#include "progression/achievements/achievement_manager.h"
#include "sdk/ads/ads_manager.h"

namespace coilrun {
namespace {

using Parameter = SolvaneAnalytics::Parameters::value_type;

Parameter Flag(std::string key, bool value) {
    return {std::move(key), std::string(FlagText(value))};
}

Parameter GameMode() {
    return {"game_mode", GameModeManager::Instance()->GameMode().Text()};
}

/// Outside the leveling mode, the number of games played stands in for the level.
Parameter Level(int levelPlayed) {
    // With the leveling mode off, `levelPlayed` is ignored: level 7 after 30 games is sent as
    // "30".
    const int level = LevelManager::ModeEnabled() ? levelPlayed : AchievementManager::PlayCount();
    return {"level", std::to_string(level)};
}

}  // namespace

void SolvaneAnalytics::LogEvent(std::string eventName, const Parameters& parameters) const {
    // The record is checked again at each event, so `isReady` alone is not enough to send.
    if (!isReady || !remote.Value().enabled) return;
    Tamrisk::TrackCustomEvent(std::move(eventName), EventProperties(parameters.begin(), parameters.end()));
}

void SolvaneAnalytics::Init() {
    // Returning here leaves the component without any ad or game subscriptions.
    if (!Tamrisk::AnalyticsConsentGiven() || !remote.Value().enabled) return;
    isReady = true;
    // Serves a run already under way when the record arrives: its end is logged with the stored
    // level instead of the default 1.
    startLevel = LevelManager::Level();
    // The record arrives once, so the sender of a reloaded scene could never take over.
    Object().KeepAcrossReloads();
    ListenForAdsEvents();
    ListenForGameEvents();
}

void SolvaneAnalytics::ListenForAdsEvents() {
    // These events come from one ads manager, while the availability flags sent with them are
    // asked of another, at the moment of logging.
    UniAds::AdsManager::onInterstitialOpportunity.Subscribe(this, &SolvaneAnalytics::LogInterOpportunity);
    UniAds::AdsManager::onShowInterstitial.Subscribe(this, &SolvaneAnalytics::LogInterImpression);
    UniAds::AdsManager::onShowRewarded.Subscribe(this, &SolvaneAnalytics::LogRewardedImpression);
}

void SolvaneAnalytics::ListenForGameEvents() {
    Game::onGameStart.Subscribe(this, &SolvaneAnalytics::OnGameStart);
    Game::onRestartAfterGameWasStarted.Subscribe(this, &SolvaneAnalytics::OnGameEnd);
    Game::onGameOverCancelled.Subscribe(this, &SolvaneAnalytics::OnRevive);
}

void SolvaneAnalytics::LogRewardedImpression() const {
    LogEvent("reward_triggered",
             {Flag("available", Quorvex::AdsManager::IsRewardedVideoAvailable()), GameMode()});
}

void SolvaneAnalytics::OnGameStart() {
    // Both are stored before the event is logged, since `LogProgress` measures from them later.
    startTime = WallClock::LocalNow();
    startLevel = LevelManager::Level();
    LogEvent("level_start", {GameMode(), Level(startLevel)});
}

void SolvaneAnalytics::OnGameEnd() const {
    // A restart in place has loaded the next run by now, and that has reset the score.
    const ScoreManager& scores = *ScoreManager::Instance();
    // A game that is still started holds the ended run's score as the current one; otherwise it
    // has moved to the previous score.
    LogProgress("level_end", Game::Instance()->IsGameStarted() ? scores.Score() : scores.PreviousScore());
}

void SolvaneAnalytics::OnRevive() const {
    LogProgress("revive", ScoreManager::Instance()->Score());
}

void SolvaneAnalytics::LogInterstitial(std::string eventName) const {
    LogEvent(std::move(eventName),
             {Flag("available", Quorvex::AdsManager::IsInterstitialLoaded()),
              Flag("ready", Quorvex::AdsManager::IsInterstitialReadyToShow()), GameMode()});
}

void SolvaneAnalytics::LogProgress(std::string eventName, int score) const {
    // Wall-clock seconds since the start of the run, sent with three decimals: 12.3456 becomes
    // "12.346". A revive reports the time so far, and the end event then covers the whole run.
    const std::chrono::duration<double> duration = WallClock::LocalNow() - startTime;
    LogEvent(std::move(eventName), {GameMode(),
                                    Level(startLevel),
                                    {"score", std::to_string(score)},
                                    {"duration", fmt::format("{:.3f}", duration.count())}});
}

}  // namespace coilrun
