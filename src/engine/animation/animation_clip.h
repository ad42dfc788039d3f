#pragma once

#include <functional>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

#include "engine/animation/key_curve.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

/// Curves and events over time in seconds, lasting until the last of them. Clones share a clip, so it names
/// each target: an object at or below the animator's, or "" for that object itself.
///
///     AnimationClip().Scale("Face", {{0, 1}, {0.05f, 0.86f}, {0.16f, 1}})
class AnimationClip {
public:
    /// `seconds` is the least that the clip lasts.
    explicit AnimationClip(float seconds = 0) : length(seconds) {}

    AnimationClip& Scale(std::string target, KeyCurve curve);
    AnimationClip& Angle(std::string target, KeyCurve degrees);
    AnimationClip& LocalX(std::string target, KeyCurve curve);
    AnimationClip& LocalY(std::string target, KeyCurve curve);

    /// Drives anything of the target's component `T`. `write` is a setter, a field (a flag is up from 0.5)
    /// or a function of `(T&, float)`.
    template <class T, class Write>
    AnimationClip& Drive(std::string target, Write write, KeyCurve curve) {
        return AddChannel(
            {std::move(target), &Pick<T>, std::move(curve),
             [write](Entity& entity, float value) { Assign(static_cast<T&>(entity), write, value); }});
    }

    /// Calls a method of the target's component `T`, or a function of `(T&)`, when play passes that time in
    /// either direction.
    template <class T, class Call>
    AnimationClip& CallAt(float seconds, std::string target, Call call) {
        return AddChannel({std::move(target),
                           &Pick<T>,
                           {{seconds, 0}},
                           [call](Entity& entity, float) { std::invoke(call, static_cast<T&>(entity)); },
                           true});
    }

    AnimationClip& Loop() {
        loops = true;
        return *this;
    }

    /// A clip with nothing in it counts as one second, so that its state still has a normalised time.
    float Length() const { return length > 0 ? length : 1; }
    bool HasEvents() const { return hasEvents; }

private:
    friend class Animator;

    /// A curve with what it drives, or an event at the time of the curve's only key.
    struct Channel {
        std::string target;
        Entity* (*pick)(SceneObject&);
        KeyCurve curve;
        std::function<void(Entity&, float)> apply;
        bool isEvent = false;
    };

    template <class T>
    static Entity* Pick(SceneObject& object) {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return &object;
        } else {
            return object.Get<T>();
        }
    }

    template <class T, class Write>
    static void Assign(T& target, const Write& write, float value) {
        if constexpr (!std::is_member_object_pointer_v<Write>) {
            std::invoke(write, target, value);
        } else if constexpr (std::is_same_v<decltype(target.*write), bool&>) {
            target.*write = value >= 0.5f;
        } else {
            target.*write = value;
        }
    }

    AnimationClip& AddChannel(Channel channel);

    std::vector<Channel> channels;
    float length;
    bool loops = false;
    bool hasEvents = false;
};

}  // namespace coilrun
