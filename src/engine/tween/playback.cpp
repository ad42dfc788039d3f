/*
 * Plays timelines by seeking to a time rather than by adding steps. `Advance` sums up the seconds,
 * `Seek` finds the loop and the time in it, and `Show` writes the track or hands the time to the
 * parts, which seek in turn. Running forward, backward and skipping to the end thus share one
 * path.
 */
#include "engine/tween/playback.h"

#include <algorithm>
#include <cmath>
#include <utility>

namespace coilrun {
namespace {

/// Frame times are rounded, and must not add up to a frame more than was asked for.
constexpr double timeTolerance = 1e-6;

bool IsOdd(double count) {
    return std::fmod(count, 2) >= 1;
}

}  // namespace

// Each arc is a parabola that is 0 at both ends and 1 in its middle. With two arcs, a rebound of
// -1 and `diesAway`, the peaks are `size` and then minus half of it.
Vec4 TweenTrack::Swing::At(float progress) const {
    if (count <= 0) return Vec4(0);
    const float arc = std::floor(progress * count);
    const float within = progress * count - arc;
    return size * (4 * within * (1 - within) * (IsOdd(arc) ? rebound : 1) * (diesAway ? 1 - arc / count : 1));
}

// Reading the start this late lets a part go on from where earlier parts left the property. The
// offset is added once, as `relative` is cleared.
void TweenTrack::Begin() {
    if (!start) read(start.emplace(0));
    if (std::exchange(relative, false)) end += *start;
}

void TweenTrack::Show(float progress, float laps) {
    Begin();
    const float share = Eased(ease, progress, overshoot) + laps;
    write((share == 1 ? end : Lerp(*start, end, share)) + swing.At(progress));
}

// The part's delay and length are read only here, so later changes to them would not move it.
// Parts that start at the same time keep the order in which they were added.
void Playback::Adopt(Playback* part, double at) {
    if (!part) return;
    Check(!track.write && !part->isPart && part != this, "only a sequence takes parts, and each part once");
    part->isPart = true;
    part->sequence = this;
    part->startsAt = at;
    duration = std::max(duration, at + part->delay + part->Length());

    Playback* before = lastPart;
    while (before && before->startsAt + before->delay > at + part->delay) before = before->previous;
    part->previous = before;
    part->next = std::exchange(before ? before->next : firstPart, part);
    (part->next ? part->next->previous : lastPart) = part;
}

void Playback::Advance(double seconds) {
    elapsed += seconds;
    Seek(elapsed);
    if (position >= Length()) Kill();
}

void Playback::Complete() {
    // Ends an endless tween with the loop it is in: in its third loop, `loop` is 2 and `loops`
    // becomes 3.
    if (std::isinf(loops)) loops = loop + 1;
    if (std::isfinite(Length())) Seek(delay + Length());
    Kill();
}

void Playback::Kill() {
    if (!IsAlive()) return;
    // Set before the call, so that a callback that kills the tween again does nothing.
    killed = true;
    onKill();
}

void Playback::Seek(double time) {
    time -= delay;
    const bool atEnd = time + timeTolerance >= Length();
    // All times before the start become one value, so a part that is still waiting returns below
    // without reading its start.
    const double wanted = atEnd ? Length() : time < 0 ? notBegun : time;
    if (!IsAlive() || wanted == position) return;
    position = wanted;

    const double loopsDone = wanted > 0 ? std::floor(wanted / duration) : 0;
    // At the end of three loops of 2 seconds, the division gives 3, but the loop to show is number
    // 2 at its full duration.
    const double wantedLoop = atEnd && std::isfinite(loops) ? loops - 1 : loopsDone;
    if (wantedLoop != loop) {
        // The parts see the end of the loop that is being left, so that none of their calls is skipped.
        if (firstPart && wantedLoop > loop) Show(duration);
        if (loopKind != LoopKind::Yoyo) SeekParts(notBegun);
        loop = wantedLoop;
    }
    Show(atEnd ? duration : loop > 0 ? wanted - loop * duration : wanted);
    if (atEnd && IsAlive()) onComplete();
}

void Playback::Show(double timeInLoop) {
    const bool backward = loopKind == LoopKind::Yoyo && IsOdd(loop);
    const double time = backward ? duration - timeInLoop : timeInLoop;
    if (!track.write) return SeekParts(time);
    // Without a duration there is no share to compute: the track is at its end once its time has
    // come, and at its start before that or when running backward.
    const bool instantEnd = timeInLoop >= 0 && !backward;
    track.Show(duration > 0 ? Clamp01(static_cast<float>(time / duration)) : static_cast<float>(instantEnd),
               loopKind == LoopKind::Incremental ? static_cast<float>(loop) : 0);
}

void Playback::SeekParts(double time) {
    // Going back, later parts are undone first: an earlier one may move the same property.
    const bool forward = time >= std::exchange(partsTime, time);
    for (Playback* part = forward ? firstPart : lastPart; part;
         part = forward ? part->next : part->previous) {
        part->Seek(time - part->startsAt);
    }
}

}  // namespace coilrun
