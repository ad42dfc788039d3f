#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/host/wall_clock.h"
#include "engine/scene/singleton.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

/// Sends the six extra events about ads and runs. It stays idle for the launch unless the player has
/// consented and the record is enabled at the moment that the record arrives.
class SolvaneAnalytics : public Component, public Singleton<SolvaneAnalytics> {
public:
    using Parameters = std::vector<std::pair<std::string, std::string>>;

    void LogEvent(std::string eventName, const Parameters& parameters) const;

private:
    void Wake() override { ClaimInstance(OnDuplicate::StaySilent); }
    void Start() override { remote.OnFetched.Subscribe(this, &SolvaneAnalytics::Init); }
    void Init();
    void ListenForAdsEvents();
    void ListenForGameEvents();

    void LogInterOpportunity() const { LogInterstitial("inter_opportunity"); }
    void LogInterImpression() const { LogInterstitial("inter_triggered"); }
    void LogRewardedImpression() const;
    void OnGameStart();
    void OnGameEnd() const;
    void OnRevive() const;
    void LogInterstitial(std::string eventName) const;
    void LogProgress(std::string eventName, int score) const;

    bool isReady = false;
    /// Of the last run. A revive does not restart it.
    LocalTime startTime = WallClock::LocalNow();
    /// Of the last run. By the end of a completed level, the stored number is already the next one's.
    int startLevel = 1;
    TKRemoteConfig<TKRC_ExtraEvents> remote{false};
};

}  // namespace coilrun
