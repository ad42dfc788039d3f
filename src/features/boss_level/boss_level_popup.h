#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_button.h"

namespace coilrun {

/// The boss offer's pop-up. Once it has faded out its object is inactive, so that nothing in it runs.
class BossLevelPopup : public Component {
public:
    Ref<CanvasGroup> Canvas;
    Ref<UIButton> AcceptButton;
    Ref<CanvasGroup> DenyButtonCanvas;
    Ref<UIButton> DenyButton;
    /// Seconds before the way to decline fades in.
    float DenyButtonDelay = 0;
    /// Optional.
    Ref<Image> RotateShine;
    /// Degrees a second.
    float RotateSpeed = 90;

    bool IsShowing() const { return isShowing; }
    void Show();
    void Hide();
    void Accept();
    void Deny() { Hide(); }
    void OnRewardedVideoShown(bool success);

private:
    void OnEnable() override;
    void OnDisable() override;
    void TurnShine();
    void PulseAcceptButton();

    Tween rotateTween;
    Tween acceptButtonSequence;
    Tween fade;
    Tween denyFade;
    bool isShowing = false;
};

/// Twinkles at a pace of its own.
class SparkleTween : public Component {
public:
    Ref<CanvasGroup> SparkleCanvasGroup;

private:
    void OnEnable() override;
    void OnDisable() override { sparkleSeq.Kill(); }

    Tween sparkleSeq;
};

}  // namespace coilrun
