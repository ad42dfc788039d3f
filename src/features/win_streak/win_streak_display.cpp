/*
 * Shows the win streak by listening to WinStreakEvents between enable and disable. The base view
 * writes the count and the fill, the gauge adds sparkle and bounce, and the popup adds its
 * visibility. The stored streak is not read here, so a view stays as it was until the next
 * announcement.
 */
#include "features/win_streak/win_streak_display.h"

#include <string>

#include "engine/tween/ui_tweens.h"
#include "engine/ui/ui_rect.h"
#include "features/win_streak/win_streak_logic.h"

namespace coilrun {

void WinStreakView::OnEnable() {
    WinStreakEvents::OnWinStreakChanged.Subscribe(
        this, [this](int streak) { StreakText->SetText(std::to_string(streak)); });
    // The call is virtual, so the gauge's override runs without a subscription of its own.
    WinStreakEvents::OnWinStreakPercentChanged.Subscribe(this, &WinStreakView::OnPercentChanged);
}

void WinStreakView::OnDisable() {
    WinStreakEvents::OnWinStreakChanged.Unsubscribe(this);
    WinStreakEvents::OnWinStreakPercentChanged.Unsubscribe(this);
}

void WinStreakDisplay::OnPercentChanged(float percent) {
    WinStreakView::OnPercentChanged(percent);
    SparkleCanvas->alpha = percent;
    // The old bounce loops forever and would go on moving the same rect beside the new one.
    sequence.Kill();
    sequence = TweenAnchoredY(Object().Require<UIRect>(), 100 * percent, 1)
                   .SetRelative()
                   .SetEase(Ease::OutBounce)
                   .SetLoops(Tween::forever, LoopKind::Yoyo);
}

void WinStreakPopup::OnEnable() {
    WinStreakView::OnEnable();
    WinStreakEvents::OnShowWinStreakPopup.Subscribe(this,
                                                    [this](bool show) { CanvasGroup->alpha = show ? 1 : 0; });
}

void WinStreakPopup::OnDisable() {
    WinStreakView::OnDisable();
    WinStreakEvents::OnShowWinStreakPopup.Unsubscribe(this);
}

}  // namespace coilrun
