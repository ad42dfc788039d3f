#pragma once

#include <mutex>
#include <optional>
#include <string>

#include "engine/core/event.h"
#include "sdk/signals/ozk_ads_signals_collector.h"
#include "sdk/signals/ozk_app_signals_collector.h"

namespace coilrun {

/// Follows the SDK's events, and hands the ad network one JSON text of figures at the start and whenever an
/// ad is requested or loaded. Without consent it sends the SDK's version, once, and collects nothing.
class OzkSignalsCollector : public Entity {
public:
    /// On the main thread. Only the first call counts.
    void Initialize(bool consent);

    /// These two from any thread.
    void SendSignals();
    std::optional<std::string> LastCollectedSignals() const;

private:
    enum class Then { Wait, Send };

    void RegisterEvents();
    template <class Info>
    void Follow(Event<const Info&>& event, OzkPlacement placement,
                void (OzkAdsSignalsCollector::*update)(OzkPlacement, const Info*), Then then = Then::Wait);

    bool isInitialized = false;
    // Both are there exactly when the player consented.
    std::optional<OzkAppSignalsCollector> appSignalsCollector;
    std::optional<OzkAdsSignalsCollector> adsSignalsCollector;

    mutable std::mutex mutex;
    std::optional<std::string> lastCollectedSignals;
};

/// The launch's one collector.
struct OzkPublisherSignals {
    static void Initialize(bool consent);
    /// Nothing before the first text was sent.
    static std::optional<std::string> GetLastCollectedSignals();
};

}  // namespace coilrun
