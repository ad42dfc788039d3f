/*
 * Keeps the path of a snake's head as a list of points and spaces the body along it. The first
 * point moves with the head, and the others stay fixed until Lay cuts the list at the last ball.
 * There is one length fewer than there are points, and lengths[i] spans points i and i + 1, so
 * both lists must change together. Begin has to run before Follow or Lay, which read the first
 * point unchecked.
 */
#include "gameplay/snake/snake_trail.h"

#include <algorithm>
#include <span>

#include "gameplay/snake/ball.h"

namespace coilrun {
namespace {

// Shorter vectors count as having no direction, which also avoids dividing by a length near zero.
constexpr float tooShort = 1e-5f;
constexpr std::size_t usualPoints = 4096;

Vec3 UnitOrZero(Vec3 vector) {
    const float length = glm::length(vector);
    return length > tooShort ? vector / length : Vec3(0);
}

/// Turns ball `index` along `direction`, or like the ball before it when that says nothing.
void Orient(SnakeTrail::Balls balls, std::size_t index, Vec3 direction) {
    // The direction's z is dropped. The index must be at least 1, because the fallback reads the
    // ball before.
    const Vec2 unit = UnitOrZero(direction);
    balls[index]->SetUp(unit == Vec2(0) ? balls[index - 1]->Up() : unit);
}

void PlaceOnTrail(SnakeTrail::Balls balls, std::size_t index, Vec3 position, ESnakeOrientationMode mode) {
    balls[index]->Object().SetPosition(position);
    if (mode == ESnakeOrientationMode::None) return balls[index]->SetUp({0, 1});
    // Balls are laid from the head back, so the ball in front already has its new place while the
    // follower still stands where it was last put. The last ball has no follower and uses its own
    // position.
    const bool fromFollower = mode == ESnakeOrientationMode::FollowTangent && index + 1 < balls.size();
    Orient(balls, index,
           balls[index - 1]->Position() - (fromFollower ? balls[index + 1]->Position() : position));
}

void PileUp(SnakeTrail::Balls balls, std::size_t first, Vec3 position, ESnakeOrientationMode mode) {
    // One direction serves the whole pile, since balls on the same spot have none between them.
    // Tangent mode looks two balls ahead, but ball 1 has only the head: the minimum keeps the
    // index from falling below 0.
    const std::size_t ahead =
        std::min<std::size_t>(first, mode == ESnakeOrientationMode::FollowTangent ? 2 : 1);
    const Vec3 direction =
        mode == ESnakeOrientationMode::None ? Vec3(0, 1, 0) : balls[first - ahead]->Position() - position;
    for (std::size_t index = first; index < balls.size(); ++index) {
        balls[index]->Object().SetPosition(position);
        Orient(balls, index, direction);
    }
}

}  // namespace

void SnakeTrail::Begin(Vec3 head, Vec3 tail) {
    points.reserve(usualPoints);
    lengths.reserve(usualPoints);
    points.assign({head, tail});
    lengths.assign(1, 0);
    Measure(0);
}

void SnakeTrail::Follow(Vec3 head, float resolution) {
    points.front() = head;
    // A trail laid for a lone head is cut to one point, so there may be no second point to compare
    // with. With a resolution of 0.1 and a head moving up by 0.04, the first two moves only shift
    // the front, and the third, at 0.12, commits a point.
    if (points.size() == 1 || glm::distance(head, points[1]) >= resolution) {
        points.insert(points.begin() + 1, head);
        lengths.insert(lengths.begin(), 0);
        Measure(1);
    }
    Measure(0);
}

void SnakeTrail::Lay(Balls balls, float spacing, ESnakeOrientationMode mode) {
    std::size_t point = 0;
    std::size_t next = 1;
    // The distance from the start of the current stretch to the next ball. With spacing 0.75 and
    // stretches of 0.5, ball 1 does not fit in the first, which leaves 0.25, so it lies 0.25 into
    // the second.
    float toNext = spacing;
    Vec3 tail = points.front();
    // Laying a ball leaves the trail alone, which these copies tell the compiler.
    const std::span<const Vec3> at = points;
    const std::span<const float> stretches = lengths;
    for (; point < stretches.size() && next < balls.size(); ++point) {
        const float length = stretches[point];
        // Follow leaves such a stretch when it has just committed a point on top of the head.
        if (length == 0) continue;
        // A long stretch can take several balls, as the single one made by Begin does.
        for (; toNext <= length && next < balls.size(); toNext += spacing) {
            tail = at[point] + UnitOrZero(at[point + 1] - at[point]) * toNext;
            PlaceOnTrail(balls, next++, tail, mode);
        }
        toNext -= length;
    }
    if (next < balls.size()) {
        tail = points.back();
        PileUp(balls, next, tail, mode);
    }
    // The loop has stepped past the stretch of the last ball, so this is that stretch's far end.
    // It moves to the ball, the rest is dropped, and the shortened stretch needs measuring again.
    points[point] = tail;
    points.resize(point + 1);
    lengths.resize(point);
    if (point > 0) Measure(point - 1);
}

void SnakeTrail::DropLostHead(Vec3 lostHead, Vec3 newHead) {
    const Vec3 forward = UnitOrZero(lostHead - newHead);
    // Finds the first point level with or behind the new head, seen along the line between the
    // heads. With heads at y 10 and 9.25 and points at 10, 9.6, 9.3 and 9.2, that is 9.2; 10 and
    // 9.6 go, and Follow then moves 9.3.
    const auto behind =
        std::ranges::find_if(points, [&](Vec3 point) { return glm::dot(forward, newHead - point) >= 0; });
    // The last point ahead stays, to become the new head's.
    if (behind == points.begin()) return;
    const auto dropped = behind - 1 - points.begin();
    points.erase(points.begin(), behind - 1);
    lengths.erase(lengths.begin(), lengths.begin() + dropped);
}

void SnakeTrail::Measure(std::size_t index) {
    // The last point has no stretch after it, so asking for one does nothing.
    if (index + 1 < points.size()) lengths[index] = glm::length(points[index + 1] - points[index]);
}

}  // namespace coilrun
