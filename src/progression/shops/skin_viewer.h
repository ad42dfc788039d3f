#pragma once

#include <span>
#include <vector>

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"

namespace coilrun {

/// A snake of images whose head sways and whose body trails after it.
class SkinViewer : public Component {
public:
    static constexpr Vec2 DefaultSpriteSize{50, 50};

    /// Head first; at least one.
    std::vector<Ref<Image>> skinParts;

    static float SegmentDistanceToUIDistance(float distance) { return distance * 225; }

    Image& Head() const { return *skinParts.front(); }
    Image& Tail() const { return *skinParts.back(); }
    std::span<const Ref<Image>> Body() const { return std::span(skinParts).subspan(1); }

    /// `oscillationSpeed` is the seconds that a quarter of a swing takes.
    void StartAnimation(float oscillationWidth, float oscillationSpeed);
    /// One frame of the body's following. `maxRotation` is in degrees.
    void MoveParts(float oscillationSpeed, float maxRotation);
    /// Leaves the snake straight.
    void StopAnimation();

    /// The images keep the look that the scene gave them.
    void SetSkin(int) {}
    void SetRandomSkin(int) {}

private:
    Tween sway;
};

}  // namespace coilrun
