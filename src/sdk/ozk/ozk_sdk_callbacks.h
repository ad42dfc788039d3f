#pragma once

#include <string>
#include <string_view>

#include "sdk/ozk/ozk_event.h"

namespace coilrun {

struct OzkAdInfo {
    std::string Name;
    std::string Id;
    std::string AdFormat;
    double Revenue = 0;
    std::string CreativeId;

    std::string ToString() const;
};

struct OzkErrorInfo {
    int Code = -1;
    std::string Message;

    std::string ToString() const;
};

/// The events that interstitials and rewarded ads have alike; each `Format` gets lists of its own.
template <class Format>
struct OzkAdEvents {
    static inline OzkEvent<const OzkAdInfo&> OnAdLoaded;
    static inline OzkEvent<const OzkErrorInfo&> OnAdLoadFailed;
    static inline OzkEvent<const OzkAdInfo&> OnAdDisplayed;
    static inline OzkEvent<const OzkAdInfo&> OnAdClicked;
    /// Its handlers run on the plugin's thread.
    static inline OzkEvent<const OzkAdInfo&> OnAdImpression;
};

/// What the plugin reports. Handlers run on the main thread, in a later frame, except those of impressions.
struct OzkSdkCallbacks {
    /// Told whether the plugin was initialised successfully.
    static inline OzkEvent<bool> OnSdkInitialized;

    struct Interstitial : OzkAdEvents<Interstitial> {
        static inline OzkEvent<const OzkAdInfo&> OnAdHidden;
    };

    struct Rewarded : OzkAdEvents<Rewarded> {
        /// Told whether to reward the user.
        static inline OzkEvent<bool, const OzkAdInfo&> OnAdHidden;
    };

    /// Dispatches one of the plugin's texts, on its thread. Throws `std::exception` when the text is not
    /// JSON.
    static void ForwardEvent(std::string_view eventPropsStr);
};

}  // namespace coilrun
