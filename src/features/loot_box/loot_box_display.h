#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

/// The box on the menu: it slides in, fidgets, and asks for a video when pressed. Watched or not, the video
/// is the end of it.
class LootBoxDisplay : public Component {
public:
    Event<> OnLootBoxRewardedVideoSuccess;

    Ref<UIButton> Button;
    /// What moves.
    Ref<UIRect> Rect;
    float JumpAmount = 18;
    float JumpStepTime = 0.24f;
    float JumpWaitTime = 4;

    void StartDisplay() { MoveSequence(); }
    void OnLootBoxClicked();
    void OnRewardedVideoShown(bool success);

private:
    void OnEnable() override { Button->onClick.Subscribe(this, &LootBoxDisplay::OnLootBoxClicked); }
    void OnDisable() override;
    void MoveSequence();
    void JumpSequence();

    Tween moveSequence;
    Tween jumpSequence;
};

}  // namespace coilrun
