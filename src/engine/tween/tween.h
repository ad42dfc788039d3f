#pragma once

#include <functional>
#include <type_traits>

#include "engine/core/callback.h"
#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/scene_object.h"
#include "engine/tween/ease.h"

namespace coilrun {

struct Playback;

enum class LoopKind {
    Restart,
    /// Every second loop runs backward.
    Yoyo,
    /// Each loop goes on from where the last one ended. A sequence restarts instead.
    Incremental,
};

/// A number, vector or colour in the one form that tweens blend. A number fills all four lanes.
struct TweenValue {
    TweenValue(float value) : lanes(value) {}
    TweenValue(Vec2 value) : lanes(value, 0, 0) {}
    TweenValue(Vec3 value) : lanes(value, 0) {}
    TweenValue(Color value) : lanes(value.r, value.g, value.b, value.a) {}

    template <class T>
    static T As(Vec4 lanes) {
        if constexpr (std::is_same_v<T, float>) {
            return lanes.x;
        } else if constexpr (std::is_same_v<T, Color>) {
            return {lanes.x, lanes.y, lanes.z, lanes.w};
        } else {
            return T(lanes);
        }
    }

    Vec4 lanes;
};

/// The object or component that a tween belongs to and ends with.
struct TweenTarget {
    TweenTarget(SceneObject& object) : entity(object), object(object) {}
    TweenTarget(Component& component) : entity(component), object(component.Object()) {}

    Entity& entity;
    SceneObject& object;
};

/// A handle to a value moving over time, or to a sequence of those. A tween plays from the moment it is made,
/// whether or not its target is active. Once it has ended, every call on the handle does nothing.
///
///     pulse = TweenScale(button, 1.05f, 1).SetLoops(Tween::forever, LoopKind::Yoyo);
class Tween {
public:
    static constexpr int forever = -1;

    Tween() = default;

    /// Moves a property from what it is when the tween begins. `get` and `set` are methods of the target, or
    /// functions that take it first.
    template <class Target, class Get, class Set>
    static Tween To(Target& target, Get get, Set set, TweenValue end, float seconds) {
        using Value = std::remove_cvref_t<std::invoke_result_t<Get, Target&>>;
        return Make(
            target, [&target, get](Vec4& lanes) { lanes = TweenValue(std::invoke(get, target)).lanes; },
            [&target, set](Vec4 lanes) { std::invoke(set, target, TweenValue::As<Value>(lanes)); }, end,
            seconds);
    }

    /// The same for a field.
    template <class Target, class Value, class Class>
    static Tween To(Target& target, Value Class::*field, TweenValue end, float seconds) {
        return To(
            target, field, [field](Target& owner, Value value) { owner.*field = value; }, end, seconds);
    }

    /// Hands a number that runs from `start` to `end` to a function, for as long as the target lives.
    template <class Set>
    static Tween Between(TweenTarget target, float start, float end, float seconds, Set set) {
        return Make(
            target, [start](Vec4& lanes) { lanes = Vec4(start); }, [set](Vec4 lanes) { set(lanes.x); }, end,
            seconds);
    }

    /// An empty timeline, to be filled with `Append` and its kin.
    static Tween Sequence(TweenTarget target);

    /// Kills the tweens of a component, or those of an object and all its components.
    static void KillAll(TweenTarget target);

    // Settings, to be made before the tween begins or joins a sequence.

    /// `Ease::OutQuad` unless set. A sequence runs evenly and leaves easing to its parts.
    Tween SetEase(Ease ease, float overshoot = defaultOvershoot) const;
    Tween SetLoops(int count, LoopKind kind = LoopKind::Restart) const;
    /// Waited once, before the first loop.
    Tween SetDelay(float seconds) const;
    /// The end value is an offset from the start.
    Tween SetRelative() const;
    /// Runs on real time, whatever the time scale.
    Tween SetUnscaledTime() const;
    /// Jumps to the end value now, and runs from there to the value that the property had.
    Tween From() const;
    /// Jumps to `start` now, and runs from there to the end value.
    Tween From(TweenValue start) const;
    /// Travels evenly, in `count` arcs that each rise by `height`.
    Tween Jump(TweenValue height, int count = 1) const;
    /// Swings out by the end value and dies away around the start, `vibrato` swings a second and two at
    /// least. The swings back are scaled by `elasticity`.
    Tween Punch(int vibrato = 10, float elasticity = 1) const;

    Tween OnComplete(Callback<> call) const;
    /// Called when the tween completes or is killed, but not when it ends with its target.
    Tween OnKill(Callback<> call) const;

    // Filling a sequence, which takes its parts over.

    Tween Append(Tween part) const;
    /// Starts the part together with the one appended last.
    Tween Join(Tween part) const;
    Tween Insert(float atSeconds, Tween part) const;
    Tween AppendInterval(float seconds) const;
    Tween AppendCallback(Callback<> call) const;

    bool IsActive() const { return Find() != nullptr; }
    /// Stops where it is.
    void Kill() const;
    /// Skips to the end, making the calls on the way. An endless tween stops at the end of its current loop.
    void Complete() const;

private:
    explicit Tween(const Playback& playback);

    static Tween Make(TweenTarget target, Callback<Vec4&> read, Callback<Vec4> write, TweenValue end,
                      float seconds);
    Playback* Find() const;
    template <class Change>
    Tween Edit(Change change) const;

    Handle handle;
};

}  // namespace coilrun
