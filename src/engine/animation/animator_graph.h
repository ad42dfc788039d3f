#pragma once

#include <deque>
#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

#include "engine/animation/animation_clip.h"
#include "engine/core/symbol.h"

namespace coilrun {

class Animator;

/// Code attached to a state. Every animator gets a copy of its own, so it may keep what it likes in fields.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;

    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateUpdate(Animator&) {}
};

/// Taken when all of its conditions hold. An empty name or time is no condition.
struct AnimatorTransition {
    Symbol to;
    Symbol trigger;
    Symbol flag;
    bool flagValue = true;
    /// In normalised time.
    std::optional<float> exitTime;
};

/// A clip, and the ways out of it in order of priority.
class AnimatorState {
public:
    AnimatorState(Symbol name, AnimationClip clip) : name(name), clip(std::move(clip)) {}

    /// Goes to another state when the trigger is set, and uses the trigger up.
    AnimatorState& On(Symbol trigger, Symbol to) { return Leave({.to = to, .trigger = trigger}); }
    /// Goes to another state while a bool parameter has that value.
    AnimatorState& When(Symbol flag, bool value, Symbol to) {
        return Leave({.to = to, .flag = flag, .flagValue = value});
    }
    /// Goes to another state when the clip has played.
    AnimatorState& Then(Symbol to) { return Leave({.to = to, .exitTime = 1.0f}); }
    AnimatorState& Leave(AnimatorTransition transition) {
        transitions.push_back(transition);
        return *this;
    }

    /// Multiplies the speed by a float parameter once that has been set. Below 0 the clip plays backward.
    AnimatorState& SpeedFrom(Symbol parameter) {
        speedParameter = parameter;
        return *this;
    }

    template <class Behaviour>
    AnimatorState& With(Behaviour prototype = {}) {
        behaviours.emplace_back([prototype] { return std::make_unique<Behaviour>(prototype); });
        return *this;
    }

private:
    friend class Animator;

    Symbol name;
    AnimationClip clip;
    Symbol speedParameter;
    std::vector<AnimatorTransition> transitions;
    std::vector<std::function<std::unique_ptr<StateBehaviour>()>> behaviours;
};

/// What an animator plays. The first state added is where it begins.
///
///     AnimatorGraph graph;
///     graph.Add("Idle");
///     graph.Add("Hit", flinch).SpeedFrom("speed").Then("Idle");
///     block.Add<Animator>(graph);
class AnimatorGraph {
public:
    AnimatorState& Add(Symbol name, AnimationClip clip = AnimationClip()) {
        return states.emplace_back(name, std::move(clip));
    }
    /// Transitions added here apply in every state, ahead of its own.
    AnimatorState& AnyState() { return anyState; }

private:
    friend class Animator;

    std::deque<AnimatorState> states;
    AnimatorState anyState{{}, AnimationClip()};
};

}  // namespace coilrun
