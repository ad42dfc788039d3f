/*
 * Offers to skip a level in return for a rewarded video. The object stays hidden until the remote
 * record is there and allows it; from then on the ad events show or hide the button. A click asks
 * for the video, and only a rewarded end advances the level and refreshes the mode.
 */
#include "gameplay/leveling/skip_level_button.h"

#include "engine/ui/ui_button.h"
#include "gameplay/leveling/level_manager.h"
#include "kits/ads/ads_manager.h"
#include "sdk/ads/ads_manager.h"

namespace coilrun {

void SkipLevelButton::Start() {
    Object().SetActive(false);
    // A record that is already here is used at once instead of waiting for the event.
    if (remote.HasBeenFetched()) return OnRemoteFetched();
    remote.OnFetched.Subscribe(this, &SkipLevelButton::OnRemoteFetched);
}

void SkipLevelButton::OnRemoteFetched() {
    if (!remote.Value().isActive) return;
    // Hidden before its parent object appears, so it waits for word of a loaded video.
    ShowButton(false);
    Object().SetActive(true);
    button->onClick.Subscribe(this, &SkipLevelButton::Skip);
    Tamrisk::SubscribeOnRewardedVideoLoaded(Bind(&SkipLevelButton::ShowButton));
    Quorvex::AdsManager::OnRewardedVideoNotAvailableEvent.Subscribe(this, [this] { ShowButton(false); });
}

void SkipLevelButton::ShowButton(bool show) {
    button->Object().SetActive(show);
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
