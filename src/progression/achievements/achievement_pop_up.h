#pragma once

#include "engine/scene/singleton.h"
#include "engine/ui/label.h"
#include "kits/skin/skin_item_applicator.h"
#include "kits/skin/skin_selector.h"
#include "kits/ui/menu_button.h"
#include "progression/shops/skin_details_pop_up.h"

namespace coilrun {

/// Shows a locked skin with its mission.
class AchievementPopUp : public SkinDetailsPopUp {
public:
    SkinSelector* CurrentAchievementSkinSelector() const { return Entry(); }

private:
    // The same skin as last time is no change, but its mission may have moved on.
    void OnOpen() override { skinUser->NotifySkinChange(); }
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
