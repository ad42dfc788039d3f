#pragma once

#include <vector>

#include "gameplay/snake/cover_pose.h"
#include "scene/bands.h"

namespace coilrun {

/// The player's snake on a cover: its body hangs under the head, where it can be seen, clear of the hint of
/// the cover that shows, closing up where the room is short; the camera lifts it a little where even so it
/// would not fit. One in the scene.
class MenuSnake : public CoverPose {
public:
    /// The hints that a drag starts the run, one on each cover.
    std::vector<Ref<SceneObject>> hints;

private:
    // Before the snake lays its body for the frame.
    int OrderBand() const override { return band::beforeTheSnakes; }
    void LateUpdate() override;
    void LayBody(BallSnake& snake) const override;
    float Lead(const BallSnake& snake, const Camera& camera, float lead) const override;

    /// How far under the head's centre the balls that hang from it may reach.
    float RoomUnderHead(const BallSnake& snake) const;
    /// The room that the body takes under the head's centre when it hangs at its spacing.
    float RoomWantedUnderHead(const BallSnake& snake) const;

    /// Up from the bottom of the screen, in pixels, the top of the hint that shows; 0 while none does.
    float hintTop = 0;
};

}  // namespace coilrun
