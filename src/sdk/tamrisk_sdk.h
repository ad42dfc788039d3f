#pragma once

#include <optional>
#include <string>

#include "engine/scene/component.h"
#include "sdk/analytics/analytics_event.h"

namespace coilrun {

class SdkScreens;

/// What tools and tests may change about the SDK of one launch.
struct TamriskOptions {
    /// Takes the place of the shipped remote records: `{"TKRC_DistanceMode": {"enabled": true}}`.
    std::optional<std::string> records;
    /// Whether there are ads to show at first; `TamriskSdk::SetAdsEnabled` changes it later.
    bool adsEnabled = true;
    /// Serves the placeholder ads whatever the mediation settings say.
    bool fakeAds = false;
    Callback<const AnalyticsEvent&> onEventRecorded;
};

/// Runs the SDK for one launch, from the overlay scene: the consent step, and a few frames later the rest.
class TamriskSdk final : public Component {
public:
    /// Call once, before the game's scene is built, with screens that are awake in the overlay scene.
    static void Launch(SdkScreens& screens, TamriskOptions options = {});

    static bool IsInitialized();
    static void WhenInitialized(Callback<> callback);
    static void SetAdsEnabled(bool enabled);

    explicit TamriskSdk(TamriskOptions options) : options(std::move(options)) {}

private:
    void Wake() override;
    void Update() override;

    void OnConsentAnswered();
    Routine Initialize();

    TamriskOptions options;
};

}  // namespace coilrun
