/*
 * Offers a random locked skin for a rewarded video. `UnlockSkinPopUpLogic::Show` draws an entry
 * and remembers it, the pop-up displays its skin, and the reward event unlocks that same entry.
 */
#include "progression/offers/skin_offer.h"

#include "engine/core/random.h"
#include "progression/offers/offer_schedule.h"
#include "progression/shops/block_shop.h"

namespace coilrun {

void UnlockSkinPopUp::Show(Skin* skin) {
    // The base class has this guard too, but only after `DisplaySkin` would have changed the card
    // on screen.
    if (IsBeingDisplayed()) return;
    display->DisplaySkin(skin);
    PlacementPopUp::Show();
}

bool UnlockSkinPopUpLogic::ShouldDisplay() const {
    // With a delay of 3 and a step of 5, games 3, 8 and 13 are due.
    return !allSkinUnlocked && config.Value().enabled &&
           OfferIsDue(currentGameCount, GameDelay(), GameStep());
}

void UnlockSkinPopUpLogic::Show() {
    // Drawing again would give another skin than the one on the card.
    if (IsBeingDisplayed()) return;
    currentSkinButton = GetLockedSkin();
    if (!currentSkinButton) {
        Log::Info("No more skin to unlock");
        // Learnt only when a draw finds nothing; from then on `ShouldDisplay` answers false.
        allSkinUnlocked = true;
        return;
    }
    popUp->Show(currentSkinButton->lockedBlock->skinSelector->GetSkin(SkinManager::snakeLayer));
}

LockedBlock_Reference* UnlockSkinPopUpLogic::GetLockedSkin() const {
    if (skinsButton.empty()) Log::Warning("Skins Button list is null or empty");
    std::vector<LockedBlock_Reference*> locked;
    for (LockedBlock_Reference* entry : skinsButton) {
        if (!entry->lockedBlock->lockActivator->Unlocked()) locked.push_back(entry);
    }
    // Null is answered before drawing, so the range holds at least one index.
    return locked.empty() ? nullptr : locked[Random::Play().Range(0, static_cast<int>(locked.size()))];
}

void UnlockSkinPopUpLogic::UnlockSKin() {
    if (currentSkinButton) currentSkinButton->lockedBlock->KillBlock();
}

void UnlockSkinPopUpLogic::Start() {
    popUp->Init();
    popUp->OnRewardClaimed.Subscribe(this, &UnlockSkinPopUpLogic::UnlockSKin);
    // Gathered once, so entries added under the parent later are not drawn.
    const auto entries = skinsButtonsParent->GetAllInChildren<LockedBlock_Reference>();
    skinsButton.assign(entries.begin(), entries.end());
}

}  // namespace coilrun
