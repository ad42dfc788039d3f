#pragma once

#include "engine/core/event.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"
#include "progression/offers/growing_card.h"

namespace coilrun {

/// A card that grows over a dim and offers something for a rewarded video. Its object is inactive while it is
/// hidden. A refusal is followed by an interstitial opportunity.
class PlacementPopUp : public GrowingCard {
public:
    /// Raised when the video was watched, just before the pop-up closes.
    Event<> OnRewardClaimed;

    Ref<UIButton> GetButton;
    /// Its object has the graphic that fades in late.
    Ref<UIButton> NoButton;
    /// What is on offer, which bounces in.
    Ref<UIRect> centralPiece;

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
    void SetButtonsInteractable(bool value);
    void OnHidden();

    bool refusedRewarded = false;
    bool isBeingDisplayed = false;
};

}  // namespace coilrun
