#pragma once

#include <optional>

#include "engine/core/math.h"
#include "framework/game/game_behaviour.h"

namespace coilrun {

class BallSnake;

/// Follows the player's head upward with a soft lag, keeping the distance it had at the first load. In play
/// it may stand higher, so that the board that shows reaches far enough ahead of the head; before the run the
/// snake's `CoverPose` may move it.
class CameraFollowController : public GameBehaviour {
public:
    float smoothTime = 0.5f;
    /// In play, the least board that shows above the climbing head and below what covers the top of the
    /// screen (`ScreenInsets`), in world units; 0 asks for nothing.
    float aheadInPlay = 0;
    /// How far short of `aheadInPlay` its easing may leave the board that shows, when the head speeds up
    /// faster than the lead makes up for, in world units.
    float mostShortAhead = 0;
    /// In play, while something covers the foot of the screen, how far above it the head keeps, in world
    /// units. It wins over `aheadInPlay`.
    float clearAboveTheFoot = 0;

private:
    void OnAwake() override;
    void OnLoadGame() override;
    void FixedStep() override;
    /// How fast the head climbs, in world units a second.
    float Climb(const BallSnake& player, float head) const;
    /// Camera y minus head y that it makes for.
    float Lead(const BallSnake& player, float climb) const;
    /// Camera y minus head y where it stood at the first load, for the screen's shape now.
    float RestLead() const;
    /// Camera y minus head y in play, before the lag of the easing is made up for.
    struct LeadInPlay {
        /// What shows the board ahead, within what the foot of the screen leaves.
        float least;
        /// At least the place it stood at the first load.
        float wanted;
    };
    /// Nothing outside play.
    std::optional<LeadInPlay> InPlay() const;

    float currentVelocity = 0;
    float offset = 0;
    /// The screen's shape when the camera was put where it stands at the first load.
    float tallnessAtWake = 1;
    Vec3 initialPosition{};
    std::optional<float> lastHeadY;
};

}  // namespace coilrun
