#pragma once

#include <cstddef>
#include <optional>
#include <string>

namespace coilrun {

struct OzkSignalsConstants {
    /// The most entries that a list of ads holds.
    static constexpr std::size_t SESSION_CAPACITY = 20;
    static constexpr int MILLIS_PER_SECOND = 1000;
};

/// One entry of the ad history.
struct OzkAdData {
    /// The impression id.
    std::optional<std::string> Id;
    /// "fs" or "rv".
    std::optional<std::string> Placement;
    std::optional<std::string> AdNetwork;
    /// The load CPM, or the impression's revenue for an ad that is known only by its close.
    std::optional<double> Cpm;
    std::optional<std::string> CreativeId;
    std::optional<std::string> ReviewCreativeId;
    bool IsShown = false;
    std::optional<bool> IsClicked;
    /// Seconds on screen.
    std::optional<int> Duration;
    std::optional<bool> IsSkipped;
    /// Of the last update.
    std::optional<std::string> Date;

    /// Fills what is missing from a later entry of the same ad, and takes over its date and its shown flag.
    void Update(const OzkAdData& data) {
        if (!AdNetwork) AdNetwork = data.AdNetwork;
        if (!Cpm) Cpm = data.Cpm;
        if (!CreativeId) CreativeId = data.CreativeId;
        if (!ReviewCreativeId) ReviewCreativeId = data.ReviewCreativeId;
        if (!IsClicked) IsClicked = data.IsClicked;
        if (!Duration) Duration = data.Duration;
        if (!IsSkipped) IsSkipped = data.IsSkipped;
        IsShown = data.IsShown;
        Date = data.Date;
    }
};

/// An interstitial ("full screen") or a rewarded video.
enum class OzkPlacement { Fs, Rv };

/// A figure that is kept once for each placement.
template <class T>
struct PerPlacement {
    T fs{};
    T rv{};

    T& operator[](OzkPlacement placement) { return placement == OzkPlacement::Fs ? fs : rv; }
};

using OzkAdsAmount = PerPlacement<double>;
using OzkAdsClick = PerPlacement<bool>;
using OzkAdsCount = PerPlacement<int>;
using OzkAdsIndex = PerPlacement<int>;

/// Those of the latest load requests.
struct OzkImpressionIds : PerPlacement<std::optional<std::string>> {
    std::optional<std::string> CurrentAdId;
};

}  // namespace coilrun
