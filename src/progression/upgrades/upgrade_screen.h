#pragma once

#include <string_view>
#include <vector>

#include "progression/offers/growing_card.h"

namespace coilrun {

class Bonus;
class Label;
class UIButton;

/// A row of the upgrade screen: the level of one upgrade, and a button that buys the next for a video.
class UIBonus : public Component {
public:
    Ref<Bonus> bonus;
    Ref<Image> progressBarFill;
    Ref<Label> progressBarText;
    Ref<UIButton> GetButton;

private:
    void Wake() override;
    void OnEnable() override { Refresh(); }
    void Refresh();
    void OnClick();
    void OnRewardAdEnd(bool success);
};

/// Starts the run from the upgrade screen.
class UIBonusMenu : public Component {
public:
    Ref<UIButton> startButton;

private:
    void Wake() override;
};

/// The panel of the upgrade screen, which shows itself when enabled. The first time ever, the start button
/// comes late, so that the upgrades are read.
class UpgradeSnakePopUp : public GrowingCard {
public:
    static constexpr std::string_view firstDisplayKey = "UpgradeSnakePopUp_firstDisplay";

    Ref<CanvasGroup> startButton;
    /// The rows, which pop in one after another.
    std::vector<Ref<UIRect>> bonuses;

    void Show();
    void Hide() { Shrink(); }

private:
    void Wake() override { TurnRays(); }
    void OnEnable() override { Show(); }
};

}  // namespace coilrun
