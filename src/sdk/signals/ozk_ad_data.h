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

/// Revenue.
struct OzkAdsAmount {
    double FsAmount = 0;
    double RvAmount = 0;

    auto& operator[](OzkPlacement placement) { return placement == OzkPlacement::Fs ? FsAmount : RvAmount; }
};

/// Whether the last shown ad was clicked.
struct OzkAdsClick {
    bool IsFsClicked = false;
    bool IsRvClicked = false;

    auto& operator[](OzkPlacement placement) {
        return placement == OzkPlacement::Fs ? IsFsClicked : IsRvClicked;
    }
};

/// Clicks.
struct OzkAdsCount {
    int FsCount = 0;
    int RvCount = 0;

    auto& operator[](OzkPlacement placement) { return placement == OzkPlacement::Fs ? FsCount : RvCount; }
};

/// The number in this session of the next ad to load.
struct OzkAdsIndex {
    int FsIndex = 1;
    int RvIndex = 1;

    auto& operator[](OzkPlacement placement) { return placement == OzkPlacement::Fs ? FsIndex : RvIndex; }
};

/// Those of the latest load requests.
struct OzkImpressionIds {
    std::optional<std::string> FsId;
    std::optional<std::string> RvId;
    std::optional<std::string> CurrentAdId;

    auto& operator[](OzkPlacement placement) { return placement == OzkPlacement::Fs ? FsId : RvId; }
};

}  // namespace coilrun
