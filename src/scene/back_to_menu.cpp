#include "scene/back_to_menu.h"

#include "engine/host/screen.h"
#include "engine/ui/pointers.h"
#include "features/back_to_menu/back_to_menu_manager.h"
#include "features/rating/rate_pop_up.h"
#include "progression/challenges/challenge_manager.h"
#include "progression/offers/skin_offer.h"
#include "progression/upgrades/upgrade_offer.h"
#include "scene/stage.h"

namespace coilrun {

void BuildBackToMenu(const Stage& stage) {
    auto& manager = stage.System("Back to menu").Add<BackToMenuManager>();
    manager.skinLogic = stage.systems.GetInChildren<UnlockSkinPopUpLogic>(true);
    manager.bonusLogic = stage.systems.GetInChildren<PermanentBonusPopUpLogic>(true);
    manager.ratePopUp = stage.systems.GetInChildren<RatePopUp>(true);
    // The menu keeps clear of the screen's edge, while every page, pop-up and ad shields all of it.
    manager.menuIsCovered = [screen = &stage.screen.Get<PointerTarget>()] {
        // The challenge list opens only after the restart, and no boss level can start from there.
        if (ChallengeManager::Instance()->AwayFromNormalGame()) return true;
        return Pointers::HitTest({Screen::Size().x - 1, Screen::Size().y / 2}).target != screen;
    };
}

}  // namespace coilrun
