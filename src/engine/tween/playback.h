#pragma once

#include <optional>

#include "engine/tween/tween.h"

namespace coilrun {

/// The way of one property from its start value to its end value.
struct TweenTrack {
    /// Arcs laid over the way, for jumps and punches.
    struct Swing {
        Vec4 size{0};
        float count = 0;
        /// Scales every second arc.
        float rebound = 1;
        bool diesAway = false;

        Vec4 At(float progress) const;
    };

    /// Settles the start and end values, the first time it is called.
    void Begin();
    /// `laps` is how many times the whole way has been covered before.
    void Show(float progress, float laps);

    Callback<Vec4&> read;
    Callback<Vec4> write;
    std::optional<Vec4> start;
    Vec4 end{0};
    bool relative = false;
    Ease ease = Ease::OutQuad;
    float overshoot = defaultOvershoot;
    Swing swing;
};

/// What a `Tween` is a handle to: a timeline that moves a track, or its parts if it is a sequence.
struct Playback final : Entity {
    explicit Playback(TweenTarget target) : target(target.entity), object(target.object) {}

    bool IsAlive() const { return !killed && target && (!isPart || (sequence && sequence->IsAlive())); }
    /// Makes `part`, if there is one, a part of this sequence.
    void Adopt(Playback* part, double at);
    void Advance(double seconds);
    void Complete();
    void Kill();

    Ref<Entity> target;
    Ref<SceneObject> object;
    TweenTrack track;
    Callback<> onComplete;
    Callback<> onKill;

    double delay = 0;
    /// Of one loop.
    double duration = 0;
    double loops = 1;
    LoopKind loopKind = LoopKind::Restart;
    bool unscaledTime = false;
    double lastAppendedAt = 0;

    bool isPart = false;
    Ref<Playback> sequence;

private:
    static constexpr double notBegun = -1;

    double Length() const { return duration > 0 ? duration * loops : 0; }
    /// Moves, forward or back, to a time counted from before the delay.
    void Seek(double time);
    void Show(double timeInLoop);
    void SeekParts(double time);

    double elapsed = 0;
    /// Counted from after the delay.
    double position = notBegun;
    double loop = 0;
    bool killed = false;

    // The parts are chained in order of their start, so that filling a sequence allocates nothing.
    Playback* firstPart = nullptr;
    Playback* lastPart = nullptr;
    Playback* previous = nullptr;
    Playback* next = nullptr;
    double startsAt = 0;
    double partsTime = notBegun;
};

}  // namespace coilrun
