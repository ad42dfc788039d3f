#pragma once

#include <string_view>

#include "progression/upgrades/bonus.h"

namespace coilrun {

class Image;
class Label;
class PlacementPopUp;

/// Shows one upgrade on an offer card, and gives a level of it for the video.
class PermananetBonusPopUp : public Component {
public:
    Ref<PlacementPopUp> popUp;
    Ref<Image> bonusIcon;
    Ref<Label> bonusText;

    /// Call once, before the first `Show`.
    void Init();
    void Show(Bonus& bonus);

private:
    void OnRewardClaim() { currentBonus->Trigger(); }

    Ref<Bonus> currentBonus;
};

/// Decides when an upgrade is offered after a game, and goes round the upgrades that are not full.
class PermanentBonusPopUpLogic : public Component, public Singleton<PermanentBonusPopUpLogic> {
public:
    static constexpr std::string_view bonusIndexKey = "Solvane_PermanentBonusPopUpBOnusIndex";

    Ref<PermananetBonusPopUp> popUp;
    /// Games ended since launch.
    int currentGameCount = 0;

    static BonusManager::BonusList Bonuses() { return BonusManager::Instance()->Bonuses(); }
    static bool AllBonusAcquired();

    void NotifyGameEnd() { currentGameCount = SaturatingAdd(currentGameCount, 1); }
    bool ShouldDisplay() const;
    /// Shows nothing when every upgrade is full.
    void Show();

private:
    void Wake() override { ClaimInstance(); }
    void Start() override { popUp->Init(); }

    static Bonus* PickBonus();

    TKRemoteConfig<TKRC_PermanentBonusPopUp> config{false};
};

}  // namespace coilrun
