/*
 * Turns the state of a control into motion and colour. Both looks subscribe to their control when
 * they wake, and keep what they last showed, so that a change starts from there and a repeated
 * notice does nothing needless. Their tweens run on unscaled time.
 */
#include "scene/widgets/control_looks.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "engine/ui/pointer_target.h"
#include "engine/ui/ui_toggle.h"
#include "scene/sounds.h"

namespace coilrun {

void PressLook::Wake() {
    // Looks at direct children only. A control without a "Face" leaves `face` empty and is scaled
    // instead.
    for (int i = 0; i < Object().ChildCount(); ++i) {
        if (Object().Child(i).Name() == "Face") face = Object().Child(i).Get<UIRect>();
    }
    if (face) restingY = face->AnchoredPosition().y;
    Object().Require<UIControl>().onStateChange.Subscribe(this, &PressLook::Show);
    Show();
}

void PressLook::Show() {
    const auto& control = Object().Require<UIControl>();
    // `std::exchange` stores the new state and yields the old one, so the group is touched only on
    // a change. A control that has always been usable gets no `CanvasGroup` from here.
    if (std::exchange(dimmed, !control.Interactable()) != !control.Interactable()) {
        Object().GetOrAdd<CanvasGroup>().alpha = dimmed ? 0.45f : 1;
    }
    // A notice that concerns something other than the press must not restart the motion.
    if (std::exchange(pressed, control.Pressed()) == control.Pressed()) return;
    const float seconds = pressed ? 0.05f : 0.18f;
    motion.Kill();
    // The face rests above the middle by half the lip, so the negated height moves it down by one
    // whole lip: from 5.6 to -5.6 with a lip of 11.2.
    motion = face ? TweenAnchoredPosition(*face, {0, pressed ? -restingY : restingY}, seconds)
                  : TweenScale(Object(), pressed ? 0.94f : 1.0f, seconds);
    motion.SetEase(pressed ? Ease::OutQuad : Ease::OutBack).SetUnscaledTime();
}

void ToggleLook::Wake() {
    // On the click, not the change: the game also sets toggles by itself.
    PointerTarget::On(Object()).onClick.Subscribe(this, [] { PlaySound(sounds::click); });
    Object().Require<UIToggle>().onValueChange.Subscribe(this, [this] {
        motion.Kill();
        // Starts from the present blend, so a toggle that is flipped back midway does not jump.
        motion = Tween::Between(*this, blend, Wanted(), 0.14f, [this](float value) {
                     Blend(value);
                 }).SetUnscaledTime();
    });
}

void ToggleLook::OnEnable() {
    // The value may have changed while the object was inactive, so the look goes straight to it.
    motion.Kill();
    Blend(Wanted());
}

float ToggleLook::Wanted() const {
    return Object().Require<UIToggle>().IsOn() ? 1 : 0;
}

void ToggleLook::Blend(float value) {
    blend = value;
    for (const Tinted& tint : tints) tint.graphic->color = Lerp(tint.off, tint.on, blend);
    if (knob) knob->SetLocalPosition({Lerp(-knobTravel, knobTravel, blend), 0, 0});
}

}  // namespace coilrun
