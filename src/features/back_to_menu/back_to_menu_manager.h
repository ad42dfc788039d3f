#pragma once

#include <functional>

#include "engine/scene/component.h"

namespace coilrun {

class PermanentBonusPopUpLogic;
class RatePopUp;
class UnlockSkinPopUpLogic;

/// Makes one placement each time a started run returns to the menu, and counts the run for the offers that
/// pace themselves by games. The placement takes its turn after whatever the end of the run brought up.
class BackToMenuManager : public Component {
public:
    enum class PlacementType { INTERSTITIAL, SKIN, BOSS_LEVEL, PERMANENT_BONUS };

    Ref<UnlockSkinPopUpLogic> skinLogic;
    Ref<PermanentBonusPopUpLogic> bonusLogic;
    /// Whether something covers the menu, which an offer waits out. Optional.
    std::function<bool()> menuIsCovered;
    /// Even an interstitial waits for this box. Optional.
    Ref<RatePopUp> ratePopUp;

    PlacementType GetPlacement() const;

private:
    void Start() override;
    void OnBackToMenu();
    Routine PlaceInTurn(PlacementType placement);
    bool MustWait(PlacementType placement) const;
    void Place(PlacementType placement) const;
};

}  // namespace coilrun
