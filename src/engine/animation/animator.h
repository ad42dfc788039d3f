#pragma once

#include <cstddef>
#include <memory>
#include <vector>

#include "engine/animation/animator_graph.h"
#include "engine/scene/component.h"

namespace coilrun {

/// Plays the states of a graph on its object and those below. Disabling it pauses it. Deactivating its object
/// leaves a clip that was cut short at its last pose, and returns to the first state.
class Animator final : public Component {
public:
    /// Runs on real time, whatever the time scale.
    bool unscaledTime = false;

    /// Without a graph it has one nameless state that does nothing.
    explicit Animator(AnimatorGraph definition = {});
    /// A copy shares the graph and begins in the first state.
    Animator(const Animator& original);

    /// Whether it has woken and its object is active. Until then `Evaluate` does nothing.
    bool IsInitialized() const;

    /// Enters a state, even the current one, at a share of its clip. A name it lacks is a warning.
    void Play(Symbol state, float normalizedTime = 0);
    /// Takes the transitions that are due, lets that much time pass and poses the targets, even while
    /// disabled.
    void Evaluate(float seconds = 0);

    Symbol CurrentState() const { return State().name; }
    /// From 0 to 1 over the clip. A looping clip counts on beyond.
    float NormalizedTime() const { return static_cast<float>(position); }
    /// The current state's speed multiplier.
    float Speed() const;

    // A parameter exists from when it is first set.
    void SetTrigger(Symbol name);
    void ResetTrigger(Symbol name);
    void SetBool(Symbol name, bool value) { SetFloat(name, value ? 1 : 0); }
    bool GetBool(Symbol name) const { return GetFloat(name) != 0; }
    void SetFloat(Symbol name, float value);
    float GetFloat(Symbol name, float fallback = 0) const;

private:
    friend class AnimatorStage;

    struct Parameter {
        Symbol name;
        float value;
    };
    /// This animator's own side of one state.
    struct Binding {
        std::vector<Ref<Entity>> targets;
        std::vector<std::unique_ptr<StateBehaviour>> behaviours;
        bool resolved = false;
    };

    void Wake() override;
    void OnEnable() override { Schedule(); }
    void OnObjectInactive() override;

    const AnimatorState& State() const { return graph->states[current]; }
    void Schedule();
    bool HasWork() const;
    void GoTo(std::size_t state, double normalizedTime);
    bool TakeTransition();
    bool IsDue(const AnimatorTransition& transition) const;
    /// These answer false when the code they called has moved the animator on or paused it.
    bool Enter();
    bool Advance(float seconds);
    bool Notify(void (StateBehaviour::*hook)(Animator&));
    bool RaiseEvents(double from, bool includeFrom);
    void Pose();
    const std::vector<Ref<Entity>>& Targets();

    std::shared_ptr<const AnimatorGraph> graph;
    std::vector<Binding> bindings;
    std::vector<Parameter> parameters;
    std::vector<Symbol> triggers;

    std::size_t current = 0;
    double position = 0;
    /// Counts changes of state, to tell when a callback has made one.
    unsigned visit = 0;
    bool entered = false;
    bool moved = false;
    bool evaluated = false;
    /// Something has changed since the stage last looked.
    bool roused = false;
    bool scheduled = false;
};

/// A scene's animators that have something to do. One at rest is not visited.
class AnimatorStage {
public:
    void Run();

private:
    friend class Animator;

    std::vector<Ref<Animator>> busy;
    bool sorted = true;
};

}  // namespace coilrun
