#pragma once

#include <vector>

#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"
#include "kits/skin/skin_user.h"
#include "progression/offers/placement_pop_up.h"

namespace coilrun {

class LockedBlock_Reference;

/// Shows a skin through a preview user of one layer.
class UISkinDisplay : public Component {
public:
    Ref<SkinUserBase> skinUser;

    void DisplaySkin(Skin* skin) { skinUser->SetSkin(0, skin); }
};

/// The offer pop-up with a skin as its central piece.
class UnlockSkinPopUp : public PlacementPopUp {
public:
    Ref<UISkinDisplay> display;

    void Show(Skin* skin);
};

/// Offers a random skin that is still locked in the block shop, for one rewarded video.
class UnlockSkinPopUpLogic : public Component {
public:
    Ref<UnlockSkinPopUp> popUp;
    /// The entries that are active below it at start are the ones offered.
    Ref<SceneObject> skinsButtonsParent;
    /// Games ended since launch.
    int currentGameCount = 0;

    /// The one that woke last.
    static UnlockSkinPopUpLogic* Instance() { return instance; }

    int GameDelay() const { return config.Value().gameCountDelay; }
    int GameStep() const { return config.Value().gameCountStep; }
    bool IsBeingDisplayed() const { return popUp->IsBeingDisplayed(); }
    void NotifyGameEnd() { currentGameCount = SaturatingAdd(currentGameCount, 1); }

    bool ShouldDisplay() const;
    /// With no locked skin left it shows nothing, and is not due again until the next launch.
    void Show();
    /// Null when every skin is unlocked.
    LockedBlock_Reference* GetLockedSkin() const;
    /// Gives the skin that is on offer.
    void UnlockSKin();

private:
    void Wake() override { instance = *this; }
    void Start() override;

    static inline Ref<UnlockSkinPopUpLogic> instance;

    TKRemoteConfig<TKRC_SkinUnlockPlacement> config{false};
    std::vector<Ref<LockedBlock_Reference>> skinsButton;
    Ref<LockedBlock_Reference> currentSkinButton;
    bool allSkinUnlocked = false;
};

}  // namespace coilrun
