/*
 * Shows the upgrades as rows and sells levels for rewarded ads. A successful ad triggers the
 * upgrade, and the row redraws when it is enabled or when the upgrade's update event fires, not
 * from the click itself. The panel grows in while its rows pop up on the same timeline.
 */
#include "progression/upgrades/upgrade_screen.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/label.h"
#include "engine/ui/ui_button.h"
#include "kits/ads/ads_manager.h"
#include "progression/upgrades/bonus.h"

namespace coilrun {

void UIBonus::Wake() {
    bonus->OnUpdate.Subscribe(this, &UIBonus::Refresh);
    GetButton->onClick.Subscribe(this, &UIBonus::OnClick);
}

void UIBonus::Refresh() {
    const int level = bonus->Amount();
    // Level 3 of 12 fills a quarter of the bar.
    progressBarFill->fillAmount =
        InverseLerp(0, static_cast<float>(bonus->MaxAmount()), static_cast<float>(level));
    progressBarText->Format("{0}/{1}", level, bonus->MaxAmount());
    GetButton->SetInteractable(!bonus->IsFull());
}

void UIBonus::OnClick() {
    UniAds::AdsManager::Instance()->ShowRewardedAd(Bind(&UIBonus::OnRewardAdEnd));
}

void UIBonus::OnRewardAdEnd(bool success) {
    if (success) bonus->Trigger();
}

void UIBonusMenu::Wake() {
    startButton->onClick.Subscribe(this, [] { Game::Instance()->GameStart(); });
}

void UpgradeSnakePopUp::Show() {
    const Tween timeline = Grow();
    float delay = 0;
    for (UIRect* row : bonuses) {
        delay += 0.1f;
        // Zeroed at once, so that a row stays hidden until its turn: the third starts 0.3 into the
        // timeline.
        row->Object().SetLocalScale(0.0f);
        timeline.Insert(delay, TweenScale(row->Object(), 1.0f, moveSeconds).SetEase(Ease::OutBack));
    }

    if (Preferences::GetInt(firstDisplayKey) == 1) return;
    Preferences::SetInt(firstDisplayKey, 1);
    // Not on the timeline: hiding the panel early must not leave the button unseen for good.
    TweenFade(*startButton, 1, moveSeconds).From(0.0f).SetDelay(2);
}

}  // namespace coilrun
