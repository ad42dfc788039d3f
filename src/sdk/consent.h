#pragma once

#include <optional>
#include <string_view>

#include "engine/core/event.h"

namespace coilrun {

/// The player's answer to the privacy question, kept between launches.
class Consent {
public:
    /// 1 accepted, 0 declined; anything else counts as not asked yet.
    static constexpr std::string_view key = "Tamrisk.AnalyticsConsent";

    /// Raised each time the player answers.
    static inline Event<bool> onAnswered;

    static std::optional<bool> Answer();
    static bool Given() { return Answer().value_or(false); }

    /// Covers the game with the privacy screen. While another screen covers it, `onClosed` is called at once.
    static void Ask(Callback<> onClosed = {});
};

}  // namespace coilrun
