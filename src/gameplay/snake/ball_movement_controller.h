#pragma once

#include <optional>

#include "engine/core/math.h"
#include "engine/scene/component.h"
#include "engine/tween/tween.h"

namespace coilrun {

class Ball;
class DynamicBody;
class Input_Base;
struct Contact;

/// Moves a head: sideways after its snake's input, upward at its snake's speed. It is enabled only while its
/// ball is a head, so a model carries it and its body disabled.
class Ball_MovementController : public Component {
public:
    Ref<Ball> ball;
    Ref<DynamicBody> physicsBody;

    bool Active() const { return Enabled(); }
    /// Makes the ball a head, at rest where it stands, or a body ball.
    void SetActive(bool active);

    Vec3 Position_Visual() const { return Object().Position(); }
    Vec3 Position_Physical() const { return Object().Position(); }
    void SetPosition_Physical(Vec3 position) { Object().SetPosition(position); }
    /// The climb last commanded, whatever came of it.
    float VerticalVelocity() const { return currentVerticalVelocity; }

    /// False while movement is frozen.
    bool EnableMovement() const { return enableMovement; }
    void SetEnableMovement(bool value) { enableMovement = value; }
    /// False stops the head. True lets it go on, in a slow motion that wears off.
    void SetFreezeMovement(bool movement);
    /// Starts again from rest.
    void OnDown();

private:
    /// The way round the lower end of a bar.
    struct Detour {
        /// -1 to pass on the left, 1 on the right.
        float side;
        /// Where the head is beside the bar.
        Vec2 clear;
    };

    void Wake() override;
    void OnEnable() override;
    void FixedStep() override;
    void OnDisable() override;

    void BecomeBodyBall();
    void OnContact(const Contact& contact);
    float Steer();
    float KeepToDetour(float sideways);
    float Climb(float sideways);

    Ref<Input_Base> input;
    float currentHorizontalSmoothVelocity = 0;
    float currentVerticalSmoothVelocity = 0;
    float currentVerticalVelocity = 0;
    float lastCommand_NextHorizontal = 0;
    float lastCommand_Rectification = 0;
    float initialRadius = 0;
    bool enableMovement = true;
    std::optional<Detour> detour;
    Tween tween;
};

}  // namespace coilrun
