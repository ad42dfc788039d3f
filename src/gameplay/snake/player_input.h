#pragma once

#include "engine/scene/singleton.h"
#include "gameplay/snake/input_base.h"

namespace coilrun {

class BallSnake;
class TouchButtonController;

/// Measures the sideways drag of the finger on the play area.
class GameStick : public Component, public Singleton<GameStick> {
public:
    static inline Event<> onDown;

    Ref<TouchButtonController> touchButtonController;
    /// For a screen that does not know its density.
    float defaultDPI = 326;
    float inchToCentimeters = 2.54f;

    bool Pressed() const;
    /// Centimetres on the glass since the finger landed.
    float Horizontal() const;
    float PixelsPerCentimeter() const;

private:
    void Wake() override;
    void Update() override;
    /// A finger that lands is taken in that frame, so that a flick straight after counts in full.
    void TakeLandingFinger() const;
};

/// Steers by the finger's travel, from wherever the head was when the finger landed.
class Player_Input : public Input_Base {
public:
    Ref<BallSnake> ballSnake;

    bool Pressed() const override { return GameStick::Instance()->Pressed(); }
    float HorizontalTarget() const override;
    void SetRectification(float drift) override { dragStartHorizontalPosition += drift; }

    /// These three need a head.
    Vec3 Position_Visual() const;
    Vec3 Position_Physical() const;
    void SetPosition_Physical(Vec3 position);

private:
    void OnEnable() override { GameStick::onDown.Subscribe(this, &Player_Input::OnDown); }
    void OnDisable() override { GameStick::onDown.Unsubscribe(this); }
    void OnDown();

    float dragStartHorizontalPosition = 0;
};

}  // namespace coilrun
