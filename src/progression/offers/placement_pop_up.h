#pragma once

#include "engine/core/event.h"
#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

/// A card that grows over a dim and offers something for a rewarded video. Its object is inactive while it is
/// hidden. A refusal is followed by an interstitial opportunity.
class PlacementPopUp : public Component {
public:
    /// Raised when the video was watched, just before the pop-up closes.
    Event<> OnRewardClaimed;

    Ref<UIButton> GetButton;
    /// Its object has the graphic that fades in late.
    Ref<UIButton> NoButton;
    Ref<Image> background;
    /// The card. Its object has a `CanvasGroup`.
    Ref<UIRect> popUp;
    /// What is on offer, which bounces in.
    Ref<UIRect> centralPiece;
    Ref<Image> lightRay;
    float startHeight = 600;
    float endHeight = 1300;

    /// Call once, before the first `Show`.
    void Init();
    /// Does nothing while it is displayed.
    void Show();
    void Hide();
    /// From `Show` until the hiding begins.
    bool IsBeingDisplayed() const { return isBeingDisplayed; }

    void OnGetButtonClick();
    void OnNoThanksButtonClick();
    void OnRewardAdEnd(bool success);

private:
    Graphic& NoGraphic() const { return NoButton->Object().Require<Graphic>(); }
    Vec2 SizeAt(float height) const { return {popUp->SizeDelta().x, height}; }
    void SetButtonsInteractable(bool value);
    void SetStartPose();
    /// A fresh timeline in place of the one that is playing.
    Tween Restart();
    void OnGrown() { lightRay->Object().SetActive(true); }
    void OnHidden();

    Ref<CanvasGroup> popUpCanvasGroup;
    Tween motion;
    bool refusedRewarded = false;
    bool isBeingDisplayed = false;
};

}  // namespace coilrun
