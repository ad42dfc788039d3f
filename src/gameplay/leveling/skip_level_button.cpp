#include "gameplay/leveling/skip_level_button.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/ads/ads_manager.h"
#include "sdk/ads/ads_manager.h"

namespace coilrun {

void SkipLevelButton::Start() {
    Object().SetActive(false);
    if (remote.HasBeenFetched()) return OnRemoteFetched();
    remote.OnFetched.Subscribe(this, &SkipLevelButton::OnRemoteFetched);
}

void SkipLevelButton::OnRemoteFetched() {
    if (!remote.Value().isActive) return;
    ShowButton(false);
    Object().SetActive(true);
    button->onClick.Subscribe(this, &SkipLevelButton::Skip);
    Tamrisk::SubscribeOnRewardedVideoLoaded(Bind(&SkipLevelButton::ShowButton));
    Quorvex::AdsManager::OnRewardedVideoNotAvailableEvent.Subscribe(this, [this] { ShowButton(false); });
    StartShine();
}

void SkipLevelButton::ShowButton(bool show) {
    button->Object().SetActive(show);
}

void SkipLevelButton::StartShine() {
    const auto sweep = [this] {
        return TweenAnchoredX(shine->Object().Require<UIRect>(), 250, 0.6f)
            .From(-250.0f)
            .SetEase(Ease::OutSine);
    };
    Tween::Sequence(*this).Append(sweep()).AppendInterval(0.5f).Append(sweep()).AppendInterval(2).SetLoops(
        Tween::forever);
}

void SkipLevelButton::Skip() {
    UniAds::AdsManager::Instance()->ShowRewardedAd(Bind(&SkipLevelButton::OnVideoEnd));
}

void SkipLevelButton::OnVideoEnd(bool rewarded) {
    if (!rewarded) return;
    LevelManager::AdvanceLevel();
    GameModeManager::Instance()->RefreshGameMode();
}

}  // namespace coilrun
