/*
 * Counts finished games, decides whether to raise the rating request, and passes the end of each
 * opportunity on to the interstitial logic. State lives in `Preferences`, so the count and the
 * flags outlast a launch. An opportunity is first counted and then taken, and
 * `afterRateOpportunity` follows either at once, when nothing is asked, or when the box reports
 * that it has closed.
 */
#include "features/rating/rate_manager.h"

#include <chrono>

#include "engine/host/application.h"
#include "engine/host/wall_clock.h"
#include "engine/storage/preferences.h"
#include "features/back_to_menu/interstitial_placements.h"
#include "framework/continue/continue_manager.h"
#include "kits/ads/ads_manager.h"
#include "sdk/utilities.h"

namespace coilrun {

void RateManager::NotifyRateOpportunity() const {
    CountRateOpportunity();
    TakeRateOpportunity();
}

void RateManager::CountRateOpportunity() const {
    const std::string_view version = Application::Version();
    int count = OpportunityCount();
    // A new version starts the count again and allows another request, but leaves `AlreadyRated`
    // alone. The current game is still counted, so the first one on a new version stores 1, and a
    // threshold of 10 is reached with the tenth.
    if (version != LastVersion()) {
        SetLastVersion(version);
        SetAlreadyAsked(false);
        count = 0;
    }
    SetOpportunityCount(SaturatingAdd(count, 1));
}

void RateManager::TakeRateOpportunity() const {
    // The debug flag bypasses all the conditions, including that of having rated already.
    const bool canRate = debug_forceCanRate || CanRate();
    Log::Info(
        "RateManager : NotifyRateOpportunity | opportunity Count = {} | version = {} | alreadyAsked = {} | "
        "alreadyRated = {} | canRate = {}",
        OpportunityCount(), Application::Version(), FlagText(AlreadyAsked()), FlagText(AlreadyRated()),
        FlagText(canRate));
    // Only the refusal ends the opportunity here. After a request, whoever shows the box must call
    // `NotifyHandleAskRateEnd`, or `afterRateOpportunity` is not raised.
    canRate ? AskToRate() : AfterRateOpportunity(false);
}

void RateManager::AskToRate() const {
    Log::Info("RateManager : AskToRate");
    // Stored before the event goes out, so the request is spent for this version whatever the
    // player does with the box.
    SetAlreadyAsked(true);
    onAskToRate.Raise();
}

void RateManager::AfterRateOpportunity(bool rateBoxShown) const {
    Log::Info("RateManager : AfterRateOpportunity : rateBoxShown = {}", FlagText(rateBoxShown));
    afterRateOpportunity.Raise(rateBoxShown);
}

void RateManager::Rate() const {
    // Being sent to the store counts as having rated; what happens there is not known here.
    SetAlreadyRated(true);
    const std::string rateUrl = RateUrl();
    Log::Info("RateManager : Rate | rateUrl = {}", rateUrl);
    Host::Current().OpenAddress(rateUrl);
}

std::string RateManager::RateUrl() {
    return "https://play.google.com/store/apps/details?id=" + EscapeForUrl(Application::Identifier());
}

int RateManager::OpportunityCount() {
    return Preferences::GetInt(opportunityCount_saveKey);
}

void RateManager::SetOpportunityCount(int value) {
    Preferences::SetInt(opportunityCount_saveKey, value);
}

std::string RateManager::LastVersion() {
    return Preferences::GetString(lastVersion_saveKey);
}

void RateManager::SetLastVersion(std::string_view value) {
    Preferences::SetString(lastVersion_saveKey, value);
}

bool RateManager::AlreadyAsked() {
    return Preferences::GetInt(alreadyAsked_saveKey) == 1;
}

void RateManager::SetAlreadyAsked(bool value) {
    Preferences::SetInt(alreadyAsked_saveKey, value ? 1 : 0);
}

bool RateManager::AlreadyRated() {
    return Preferences::GetInt(alreadyRated_saveKey) == 1;
}

void RateManager::SetAlreadyRated(bool value) {
    Preferences::SetInt(alreadyRated_saveKey, value ? 1 : 0);
}

bool RateManager::FirstLaunch() {
    // A missing key reads as 1, so an install with nothing stored counts as the first launch.
    return Preferences::GetInt(firstLaunch_saveKey, 1) == 1;
}

void RateManager::SetFirstLaunch(bool value) {
    Preferences::SetInt(firstLaunch_saveKey, value ? 1 : 0);
}

float RateManager::FirstLaunchTimeSince1970_Hours() {
    return Preferences::GetFloat(firstLaunchTime_saveKey, -1);
}

void RateManager::SetFirstLaunchTimeSince1970_Hours(float value) {
    Preferences::SetFloat(firstLaunchTime_saveKey, value);
}

float RateManager::TimeSince1970_Hours() {
    using Hours = std::chrono::duration<double, std::chrono::hours::period>;
    // Around 490,000 hours have passed since 1970, and at that size a `float` moves in steps of
    // 1/32 hour, nearly two minutes. That is fine for a wait of a day, but not for one of minutes.
    const auto hours = static_cast<float>(Hours(WallClock::LocalNow().time_since_epoch()).count());
    Log::Info("RateManager : TimeSince1970_Hours = {}", hours);
    return hours;
}

float RateManager::TimeSinceFirstLaunch_Hours() {
    const float firstLaunch = FirstLaunchTimeSince1970_Hours();
    // The missing time reads as -1 and gives 0 hours, so a positive wait is not met without a
    // record.
    if (firstLaunch <= 0) return 0;
    const float hours = TimeSince1970_Hours() - firstLaunch;
    Log::Info("RateManager : TimeSinceFirstLaunch_Hours = {}", hours);
    return hours;
}

void RateManager::Wake() {
    // An object that fails to claim the instance writes nothing, and after the first launch the
    // stored time stays as it is.
    if (!ClaimInstance() || !FirstLaunch()) return;
    SetFirstLaunch(false);
    SetFirstLaunchTimeSince1970_Hours(TimeSince1970_Hours());
}

bool RateManager::CanRate() const {
    const RateProperties& properties = CurrentRateProperties();
    // The time comes last because it writes to the log, which thus happens only when the other
    // conditions hold.
    return !AlreadyRated() && OpportunityCount() >= properties.opportunityCountBeforeCanRate &&
           !AlreadyAsked() && TimeSinceFirstLaunch_Hours() >= properties.timeToWaitAfterFirstLaunch_hours;
}

// The credited run must be counted before the screen is left, since `TakeRateOpportunity` judges
// by the stored count. Without a manager both events pass without effect.
void RateOpportunityOnGameOverConfirmed::Wake() {
    ContinueManager::onRunCredited.Subscribe(this, [] {
        if (const RateManager* manager = RateManager::Instance()) manager->CountRateOpportunity();
    });
    ContinueManager::onConfirmedGameOverLeft.Subscribe(this, [] {
        if (const RateManager* manager = RateManager::Instance()) manager->TakeRateOpportunity();
    });
}

void InterstitialPlacementAfterRateOpportunity::Wake() {
    RateManager::afterRateOpportunity.Subscribe(
        this, &InterstitialPlacementAfterRateOpportunity::AfterRateOpportunity);
}

void InterstitialPlacementAfterRateOpportunity::AfterRateOpportunity(bool rateBoxShown) {
    if (!UniAds::AdsManager::Instance()) return;
    // Drops a delayed report still waiting from an earlier opportunity, so that it does not come
    // on top of this one.
    Cancel(pending);
    if (!rateBoxShown) return DelayedInterstitialPlacementOpportunity();
    pending =
        CallAfter(Seconds(afterRateDelay_android),
                  Bind(&InterstitialPlacementAfterRateOpportunity::DelayedInterstitialPlacementOpportunity));
}

void InterstitialPlacementAfterRateOpportunity::DelayedInterstitialPlacementOpportunity() {
    Log::Info("InterstitialPlacementAfterRateOpportunity : DelayedInterstitialPlacementOpportunity");
    ReportInterstitialOpportunity();
}

}  // namespace coilrun
