/*
 * Offers one upgrade at a time in a pop-up, taking turns among the bonuses and passing over full
 * ones. ShouldDisplay decides whether an offer is due, and Show picks the bonus and fills in its
 * icon and text. The position in the rotation is stored in the preferences, so it carries on after
 * a restart.
 */
#include "progression/upgrades/upgrade_offer.h"

#include <algorithm>

#include "engine/ui/label.h"
#include "progression/offers/offer_schedule.h"
#include "progression/offers/placement_pop_up.h"

namespace coilrun {

void PermananetBonusPopUp::Init() {
    popUp->Init();
    popUp->OnRewardClaimed.Subscribe(this, &PermananetBonusPopUp::OnRewardClaim);
}

void PermananetBonusPopUp::Show(Bonus& bonus) {
    popUp->Show();
    currentBonus = bonus;
    bonusIcon->sprite = bonus.Visual();
    bonusText->SetText(bonus.Description());
}

bool PermanentBonusPopUpLogic::AllBonusAcquired() {
    return std::ranges::all_of(Bonuses(), [](const Bonus* bonus) { return bonus->IsFull(); });
}

bool PermanentBonusPopUpLogic::ShouldDisplay() const {
    const TKRC_PermanentBonusPopUp& record = config.Value();
    return record.enabled && !AllBonusAcquired() &&
           OfferIsDue(currentGameCount, record.gameCountDelay, record.gameCountStep);
}

void PermanentBonusPopUpLogic::Show() {
    if (Bonus* bonus = PickBonus()) popUp->Show(*bonus);
}

Bonus* PermanentBonusPopUpLogic::PickBonus() {
    const BonusManager::BonusList bonuses = Bonuses();
    const int count = static_cast<int>(bonuses.size());
    // Whatever is stored becomes a valid index: with three bonuses, -1 gives 0 and 4 gives 1.
    int index = std::max(Preferences::GetInt(bonusIndexKey), 0) % count;
    // With all of them full, this comes round to where it began.
    for (int skipped = 0; skipped < count && bonuses[index]->IsFull(); ++skipped) index = (index + 1) % count;

    // The turn moves on from the bonus picked, not from the stored index: with 0 stored and bonus
    // 0 full, bonus 1 is offered and 2 is stored. This happens at the pick, before the player has
    // claimed anything.
    const int next = (index + 1) % count;
    Preferences::SetInt(bonusIndexKey, next);
    Log::Info("WWWW {}", next);
    return bonuses[index]->IsFull() ? nullptr : bonuses[index].Get();
}

}  // namespace coilrun
