#pragma once

#include <span>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/ref.h"

namespace coilrun {

class Ball;

/// Which way the image of each ball points.
enum class ESnakeOrientationMode { None, LookNextBall, FollowTangent };

/// The path that a head has come along, newest point first, and the laying of a body on it.
class SnakeTrail {
public:
    using Balls = std::span<const Ref<Ball>>;

    const std::vector<Vec3>& Points() const { return points; }
    void Clear() {
        points.clear();
        lengths.clear();
    }
    void Begin(Vec3 head, Vec3 tail);

    /// Moves the first point, and commits it once it is `resolution` away from the last one committed.
    void Follow(Vec3 head, float resolution);
    /// Places all balls but the first, and cuts the trail at the tail. Those it is too short for pile up.
    void Lay(Balls balls, float spacing, ESnakeOrientationMode mode);
    /// Forgets the stretch between a head that died and the ball that follows it.
    void DropLostHead(Vec3 lostHead, Vec3 newHead);

private:
    /// Measures again the stretch from point `index` to the next, when there is one.
    void Measure(std::size_t index);

    std::vector<Vec3> points;
    /// The length of each stretch from a point to the next, kept while both stay where they are.
    std::vector<float> lengths;
};

}  // namespace coilrun
