#pragma once

#include <optional>
#include <vector>

#include "engine/scene/singleton.h"

namespace coilrun {

namespace Debugger {
class CustomDebugger;
}

/// A full-screen placeholder ad, as its screen needs to know it.
struct AdCard {
    /// Seconds until it can be closed.
    float closableAfter = 0;
    /// Seconds until closing it earns the reward; nothing for an ad without one.
    std::optional<float> rewardAfter;
    /// Tells the cards apart, so that each can carry another tip. Never negative.
    int number = 0;
    Callback<> onClick;
    /// To be called once, when the screen has gone, with the seconds it was up.
    Callback<float> onClosed;
};

/// What the SDK shows over the game, as a component of the overlay scene. The screens only draw and report:
/// the SDK decides, and suspends the game while one covers it.
class SdkScreens : public Component, public Singleton<SdkScreens> {
public:
    /// `current` is the answer in force, if any. `onAnswer` is to be called once, when the screen has gone.
    virtual void ShowConsent(std::optional<bool> current, Callback<bool> onAnswer) = 0;
    virtual void ShowAd(AdCard card) = 0;
    virtual void SetBannerVisible(bool visible) = 0;
    virtual void ShowDebugMenu(std::vector<Debugger::CustomDebugger*> pages, Callback<> onClosed) = 0;

protected:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
