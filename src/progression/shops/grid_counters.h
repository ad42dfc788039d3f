#pragma once

#include "engine/ui/label.h"
#include "progression/shops/grid_shop.h"

// What a locked entry of the grid shop shows. Each is refreshed when it is enabled.

namespace coilrun {

/// The price in balls.
class SkinGridButton_VirtualMoneyCounter : public Component {
public:
    Ref<Label> textComponent;
    Ref<SkinSelector> skinSelector;

private:
    void OnEnable() override {
        textComponent->Format("{}", SkinGridButton::GetSkinLockedCost(*skinSelector));
    }
};

/// Videos seen out of those needed, also refreshed after each one.
class SkinGridButton_RewardedCounter : public Component {
public:
    Ref<Label> textComponent;
    Ref<SkinGridButton> skinGridButton;

private:
    void Wake() override {
        skinGridButton->onRewardedSeen.Subscribe(this, &SkinGridButton_RewardedCounter::Refresh);
    }
    void OnEnable() override { Refresh(); }

    void Refresh() {
        textComponent->Format("{}/{}", skinGridButton->RewardedSeenCount(), skinGridButton->SkinLockedCost());
    }
};

/// How far the achievement has come.
class SkinGridButton_AchievementCounter : public Component {
public:
    Ref<Label> textComponent;
    Ref<SkinGridButton> skinGridButton;

private:
    void OnEnable() override {
        const int percent = skinGridButton->AchievementDonePercent();
        if (percent >= 100) return textComponent->SetText("Done");
        textComponent->Format("{}%", percent);
    }
};

/// Shows the group of the skin's lock type.
class SkinGridButton_LockedTypeActivator : public Component {
public:
    Ref<Activator> activator;
    Ref<SkinSelector> skinSelector;

private:
    void OnEnable() override {
        activator->SetSelectedIndex(static_cast<int>(SkinGridButton::GetSkinLockedByType(*skinSelector)));
    }
};

}  // namespace coilrun
