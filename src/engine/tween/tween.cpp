/*
 * Implements the handle through which tweens are made, set up and stopped. New playbacks come from
 * the `TweenStage` of the target's scene. Each later call looks its playback up again by handle,
 * and `Edit` skips the change if that is gone, so chained calls on an ended tween are harmless.
 * Settings only fill in fields, which the playback reads as it begins or joins a sequence.
 */
#include "engine/tween/tween.h"

#include <algorithm>
#include <utility>

#include "engine/scene/scene.h"
#include "engine/tween/tween_stage.h"

namespace coilrun {
namespace {

TweenStage& StageOf(const SceneObject& object) {
    return object.GetScene().Service<TweenStage>();
}

double AsDuration(float seconds) {
    // A negative number or a NaN fails the comparison and becomes 0.
    return seconds > 0 ? seconds : 0;
}

}  // namespace

Tween::Tween(const Playback& playback) : handle(playback.GetHandle()) {}

Playback* Tween::Find() const {
    auto* playback = static_cast<Playback*>(Entity::Find(handle));
    return playback && playback->IsAlive() ? playback : nullptr;
}

template <class Change>
Tween Tween::Edit(Change change) const {
    if (Playback* playback = Find()) change(*playback);
    return *this;
}

Tween Tween::Make(TweenTarget target, Callback<Vec4&> read, Callback<Vec4> write, TweenValue end,
                  float seconds) {
    Playback& playback = StageOf(target.object).Add(target);
    playback.track.read = std::move(read);
    playback.track.write = std::move(write);
    playback.track.end = end.lanes;
    playback.duration = AsDuration(seconds);
    return Tween(playback);
}

// Leaves `write` empty, which is how `Playback` tells a sequence from a tween with a track.
Tween Tween::Sequence(TweenTarget target) {
    return Tween(StageOf(target.object).Add(target));
}

void Tween::KillAll(TweenTarget target) {
    StageOf(target.object).KillAll(target.entity);
}

Tween Tween::SetEase(Ease ease, float overshoot) const {
    return Edit([&](Playback& playback) {
        playback.track.ease = ease;
        playback.track.overshoot = overshoot;
    });
}

Tween Tween::SetLoops(int count, LoopKind kind) const {
    return Edit([&](Playback& playback) {
        // Any negative count is endless, and 0 plays once like 1.
        playback.loops = count < 0 ? infinity : std::max(static_cast<double>(count), 1.0);
        playback.loopKind = kind;
    });
}

Tween Tween::SetDelay(float seconds) const {
    return Edit([&](Playback& playback) { playback.delay = AsDuration(seconds); });
}

Tween Tween::SetRelative() const {
    return Edit([](Playback& playback) { playback.track.relative = true; });
}

Tween Tween::SetUnscaledTime() const {
    return Edit([](Playback& playback) { playback.unscaledTime = true; });
}

Tween Tween::From() const {
    return Edit([](Playback& playback) {
        TweenTrack& track = playback.track;
        // Must come before the swap, as it reads the property and settles a relative end. At 3
        // with an offset of 5, the tween jumps to 8 and runs back to 3. `SetRelative` therefore
        // goes before this call.
        track.Begin();
        std::swap(*track.start, track.end);
        track.write(*track.start);
    });
}

Tween Tween::From(TweenValue start) const {
    return Edit([&](Playback& playback) {
        // With a start already set, `Begin` does not read the property, and a relative end counts
        // from this value.
        playback.track.start = start.lanes;
        playback.track.write(start.lanes);
    });
}

// The even pace comes from the linear ease, which a later `SetEase` would replace.
Tween Tween::Jump(TweenValue height, int count) const {
    return SetEase(Ease::Linear).Edit([&](Playback& playback) {
        playback.track.swing = {.size = height.lanes, .count = static_cast<float>(count)};
    });
}

// With an end of 0 relative to the start, the way itself stands still and only the swing moves the
// value. The count depends on the duration of one loop: 10 a second over 0.25 seconds gives 2.
Tween Tween::Punch(int vibrato, float elasticity) const {
    return SetRelative().Edit([&](Playback& playback) {
        playback.track.swing = {
            .size = std::exchange(playback.track.end, Vec4(0)),
            .count = static_cast<float>(std::max(FloorToInt(vibrato * playback.duration), 2)),
            .rebound = -elasticity,
            .diesAway = true};
    });
}

Tween Tween::OnComplete(Callback<> call) const {
    return Edit([&](Playback& playback) { playback.onComplete = std::move(call); });
}

Tween Tween::OnKill(Callback<> call) const {
    return Edit([&](Playback& playback) { playback.onKill = std::move(call); });
}

// The old duration is noted before `Adopt` extends it. After a part of 1 second, one of 2 seconds
// starts at 1 and the sequence lasts 3.
Tween Tween::Append(Tween part) const {
    return Edit([](Playback& sequence) { sequence.lastAppendedAt = sequence.duration; }).Join(part);
}

Tween Tween::Join(Tween part) const {
    return Edit([&](Playback& sequence) { sequence.Adopt(part.Find(), sequence.lastAppendedAt); });
}

// Leaves `lastAppendedAt` alone, so a `Join` after it still goes with the part appended last.
Tween Tween::Insert(float atSeconds, Tween part) const {
    return Edit([&](Playback& sequence) { sequence.Adopt(part.Find(), AsDuration(atSeconds)); });
}

Tween Tween::AppendInterval(float seconds) const {
    return Edit([&](Playback& sequence) {
        // A `Join` right after an interval starts where the interval begins, not where it ends.
        sequence.lastAppendedAt = sequence.duration;
        sequence.duration += AsDuration(seconds);
    });
}

// The call hangs on an empty sequence of no length, which completes as soon as its time is
// reached. When the outer sequence restarts, the part is rewound and calls again.
Tween Tween::AppendCallback(Callback<> call) const {
    return Edit([&](Playback& sequence) { Append(Sequence(*sequence.object).OnComplete(std::move(call))); });
}

void Tween::Kill() const {
    if (Playback* playback = Find()) playback->Kill();
}

void Tween::Complete() const {
    if (Playback* playback = Find()) playback->Complete();
}

}  // namespace coilrun
