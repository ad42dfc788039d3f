#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/label.h"
#include "kits/activation/activator.h"
#include "kits/skin/skin_item_applicator.h"
#include "kits/skin/skin_selector.h"
#include "kits/ui/menu_button.h"

namespace coilrun {

/// Shows a locked skin with its mission, as group 1 of its activator. It closes when it is disabled.
class AchievementPopUp : public Component {
public:
    Ref<Activator> activator;
    /// Takes the entry's skins; the pop-up's applicators read it.
    Ref<SkinUserBase> skinUser;

    bool IsOpen() const { return open; }
    SkinSelector* CurrentAchievementSkinSelector() const { return currentAchievementSkinSelector; }
    /// Does nothing while it is open.
    void Open(SkinSelector& skinSelector);
    void Close();

private:
    void Wake() override { Close(); }
    void OnDisable() override { Close(); }

    Ref<SkinSelector> currentAchievementSkinSelector;
    bool open = false;
};

class AchievementPopUpManager : public Component, public Singleton<AchievementPopUpManager> {
public:
    Ref<AchievementPopUp> popUp;

private:
    void Wake() override { ClaimInstance(); }
};

class CloseAchievementPopUpButton : public UniUI::MenuButton {
public:
    Ref<AchievementPopUp> popUp;

private:
    void OnClick() override { popUp->Close(); }
};

/// Shows the mission of the skin's achievement, or nothing for a skin without one.
class SkinItemApplicator_AchievementMissionText : public SkinItemApplicatorBase {
public:
    Ref<Label> textComponent;

private:
    void OnSkinChange() override;
};

}  // namespace coilrun
