#pragma once

#include <string>
#include <string_view>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// Decides when to ask for a rating: once for each version of the app, after enough games and enough time,
/// and never again once the player has been sent to the store.
class RateManager : public Component, public Singleton<RateManager> {
public:
    struct RateProperties {
        /// Counted since the last change of version.
        int opportunityCountBeforeCanRate = 10;
        /// The number of stars from which the store page opens.
        int goodPreRating = 4;
        float timeToWaitAfterFirstLaunch_hours = 24;
    };

    static constexpr std::string_view opportunityCount_saveKey = "RateManager_OpportunityCount";
    static constexpr std::string_view lastVersion_saveKey = "RateManager_LastVersion";
    static constexpr std::string_view alreadyAsked_saveKey = "RateManager_AlreadyAsked";
    static constexpr std::string_view alreadyRated_saveKey = "RateManager_AlreadyRated";
    static constexpr std::string_view firstLaunch_saveKey = "RateManager_FirstLaunch";
    static constexpr std::string_view firstLaunchTime_saveKey = "RateManager_FirstLaunchTime_Hours";

    /// The box should open.
    static inline Event<> onAskToRate;
    /// Ends every opportunity, and tells whether the box was shown.
    static inline Event<bool> afterRateOpportunity;

    RateProperties android;
    /// Every opportunity asks.
    bool debug_forceCanRate = false;

    const RateProperties& CurrentRateProperties() const { return android; }

    void NotifyRateOpportunity() const;
    /// The two halves of an opportunity: the game is counted when it ends, and the box may open when the
    /// player leaves its final screen.
    void CountRateOpportunity() const;
    void TakeRateOpportunity() const;
    void AskToRate() const;
    void AfterRateOpportunity(bool rateBoxShown) const;
    /// The box has closed.
    void NotifyHandleAskRateEnd() const { AfterRateOpportunity(true); }
    /// Opens the store page.
    void Rate() const;
    static std::string RateUrl();

    static int OpportunityCount();
    static void SetOpportunityCount(int value);
    static std::string LastVersion();
    static void SetLastVersion(std::string_view value);
    static bool AlreadyAsked();
    static void SetAlreadyAsked(bool value);
    static bool AlreadyRated();
    static void SetAlreadyRated(bool value);
    static bool FirstLaunch();
    static void SetFirstLaunch(bool value);
    static float FirstLaunchTimeSince1970_Hours();
    static void SetFirstLaunchTimeSince1970_Hours(float value);
    /// On the local wall clock.
    static float TimeSince1970_Hours();
    /// 0 when the first launch is not on record.
    static float TimeSinceFirstLaunch_Hours();

private:
    void Wake() override;
    bool CanRate() const;
};

/// Makes each confirmed game over a rate opportunity: counted at the confirmation, taken when it is left.
class RateOpportunityOnGameOverConfirmed : public Component {
    void Wake() override;
};

/// Hands the end of each rate opportunity on as an interstitial opportunity: at once, or just after the box.
class InterstitialPlacementAfterRateOpportunity : public Component {
public:
    float afterRateDelay_android = 0.1f;

private:
    void Wake() override;
    void AfterRateOpportunity(bool rateBoxShown);
    void DelayedInterstitialPlacementOpportunity();

    TaskId pending{};
};

}  // namespace coilrun
