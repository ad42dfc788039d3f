/*
 * Plays a graph of states on a scene object. Setting a parameter or trigger, or going to a state,
 * puts the animator on the stage's busy list; the stage evaluates that list on each run and drops
 * those with nothing left to do. An evaluation takes a due transition, enters the state, advances
 * and poses its clip, raises events and tells the behaviours. Any of these calls may change the
 * state, so `GoTo` raises `visit`, and the steps compare it to know when to stop.
 */
#include "engine/animation/animator.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "engine/core/log.h"
#include "engine/core/time.h"
#include "engine/scene/scene.h"

namespace coilrun {
namespace {

constexpr float topSpeed = 1e4f;
constexpr std::size_t usualParameterCount = 4;

/// Whether going from `from` (not included) to `to` passes the mark, or in a loop any repeat of it.
bool Passes(double mark, double from, double to, bool loops) {
    // Backward play is mirrored: from 0.8 to 0.2 past 0.5 becomes -0.8 to -0.2 past -0.5. The
    // start stays excluded and the end included.
    if (to < from) return Passes(-mark, -from, -to, loops);
    // With a mark at 0.25, looping from 0.9 to 1.3 compares floor(1.05) with floor(0.65), and
    // passes. A step over several repeats still counts as one pass.
    return loops ? std::floor(to - mark) > std::floor(from - mark) : from < mark && mark <= to;
}

}  // namespace

Animator::Animator(AnimatorGraph definition) {
    // At least one state has to exist, since index 0 is where `OnObjectInactive` returns to.
    if (definition.states.empty()) definition.Add({});
    graph = std::make_shared<const AnimatorGraph>(std::move(definition));
}

// Bindings and pending triggers are left out: the bindings point at objects of the original, and
// `Wake` makes new ones.
Animator::Animator(const Animator& original)
    : Component(original),
      unscaledTime(original.unscaledTime),
      graph(original.graph),
      parameters(original.parameters) {}

// `Wake` adds one binding per state, and there is at least one state, so no bindings means not yet
// woken.
bool Animator::IsInitialized() const {
    return !bindings.empty() && Object().ActiveInHierarchy();
}

void Animator::Play(Symbol state, float normalizedTime) {
    const auto found = std::ranges::find(graph->states, state, &AnimatorState::name);
    if (found == graph->states.end()) {
        return Log::Warning("Animator : Play : {} has no state {}", Describe(), state.Text());
    }
    // A looping state may start at 2.25, while one that does not loop is held to 0 to 1.
    const bool anyTime = found->clip.loops && std::isfinite(normalizedTime);
    GoTo(static_cast<std::size_t>(found - graph->states.begin()),
         anyTime ? normalizedTime : Clamp01(normalizedTime));
}

void Animator::Evaluate(float seconds) {
    if (!IsInitialized()) return;
    evaluated = true;
    TakeTransition();
    // The second transition is entered and posed in this same call, but advances only in the next.
    // A false result means that a hook or an event changed the state or the enabled flag, and the
    // rest is dropped.
    if (Enter() && Advance(seconds) && TakeTransition()) Enter();
}

float Animator::Speed() const {
    const float speed = GetFloat(State().speedParameter, 1);
    return std::isnan(speed) ? 0 : std::clamp(speed, -topSpeed, topSpeed);
}

void Animator::SetTrigger(Symbol name) {
    // Removed first, so that a trigger set twice is still used up by one transition.
    ResetTrigger(name);
    triggers.push_back(name);
    Schedule();
}

void Animator::ResetTrigger(Symbol name) {
    std::erase(triggers, name);
}

void Animator::SetFloat(Symbol name, float value) {
    std::erase_if(parameters, [name](const Parameter& parameter) { return parameter.name == name; });
    // An empty name is never stored, so a state without a speed parameter gets the fallback of 1
    // in `Speed`.
    if (!name.Empty()) parameters.push_back({name, value});
    Schedule();
}

float Animator::GetFloat(Symbol name, float fallback) const {
    const auto found = std::ranges::find(parameters, name, &Parameter::name);
    return found == parameters.end() ? fallback : found->value;
}

void Animator::Wake() {
    parameters.reserve(usualParameterCount);
    triggers.reserve(usualParameterCount);
    for (const AnimatorState& state : graph->states) {
        // Bindings follow the order of the graph's states, so `current` indexes both. Behaviours
        // are made per animator because the graph is shared.
        Binding& binding = bindings.emplace_back();
        binding.targets.reserve(state.clip.channels.size());
        for (const auto& make : state.behaviours) binding.behaviours.push_back(make());
    }
}

void Animator::OnObjectInactive() {
    if (!std::exchange(evaluated, false)) return;
    // A block that is pooled in the middle of a flinch must not come back shrunk.
    if (Enabled() && !State().clip.loops && Speed() > 0 && position < 1) {
        // Jumps to the last pose without raising the events in between.
        position = 1;
        Pose();
    }
    triggers.clear();
    GoTo(0, 0);
}

void Animator::Schedule() {
    roused = true;
    // The order matters: `scheduled` is set only for an animator that really joins the list, and
    // keeps it from joining twice. An inactive one just stays roused.
    if (!IsActiveAndEnabled() || std::exchange(scheduled, true)) return;
    auto& stage = Object().GetScene().Service<AnimatorStage>();
    stage.busy.emplace_back(this);
    stage.sorted = false;
}

bool Animator::HasWork() const {
    if (!IsActiveAndEnabled()) return false;
    if (roused || !bindings[current].behaviours.empty()) return true;
    const float speed = Speed();
    // A clip that does not loop rests at the end it plays towards: 1 going forward, 0 going
    // backward.
    return speed != 0 && (State().clip.loops || position != (speed > 0 ? 1 : 0));
}

void Animator::GoTo(std::size_t state, double normalizedTime) {
    current = state;
    position = normalizedTime;
    entered = moved = false;
    // Counts up even when the state is the same as before, so that a restart is noticed too.
    ++visit;
    Schedule();
}

bool Animator::TakeTransition() {
    // Transitions from any state come before the current state's own, and the first one due wins.
    for (const AnimatorState* source : {&graph->anyState, &State()}) {
        for (const AnimatorTransition& transition : source->transitions) {
            // A flag that stays up would otherwise restart its state every frame.
            const bool repeats = source != &State() && transition.to == CurrentState();
            if ((repeats && transition.trigger.Empty()) || !IsDue(transition)) continue;
            // Only the trigger of the transition taken is used up; others wait for theirs.
            ResetTrigger(transition.trigger);
            Play(transition.to);
            return true;
        }
    }
    return false;
}

bool Animator::IsDue(const AnimatorTransition& transition) const {
    // Conditions left empty count as met. Position runs past 1 in a loop, so an exit time of 2
    // waits for two full rounds from 0.
    return (transition.trigger.Empty() || std::ranges::count(triggers, transition.trigger) > 0) &&
           (transition.flag.Empty() || GetBool(transition.flag) == transition.flagValue) &&
           (!transition.exitTime || position >= *transition.exitTime);
}

bool Animator::Enter() {
    if (std::exchange(entered, true)) return true;
    // Posed before the hooks, which thus find the object as the state begins.
    Pose();
    return Notify(&StateBehaviour::OnStateEnter);
}

bool Animator::Advance(float seconds) {
    const AnimationClip& clip = State().clip;
    const double from = position;
    // Position is a share of the clip: 0.1 s at speed 2 in a clip of 0.5 s adds 0.4.
    position += seconds * Speed() / clip.Length();
    if (!clip.loops) position = std::clamp(position, 0.0, 1.0);
    Pose();
    // The first move after entering includes its starting point, or an event at time 0 would be
    // missed in forward play. `moved` is left alone while the position stands still.
    if (position != from && !RaiseEvents(from, !std::exchange(moved, true))) return false;
    return seconds == 0 || Notify(&StateBehaviour::OnStateUpdate);
}

bool Animator::Notify(void (StateBehaviour::*hook)(Animator&)) {
    const auto before = std::pair(visit, Enabled());
    for (const auto& behaviour : bindings[current].behaviours) {
        (*behaviour.*hook)(*this);
        // A change of state stops the remaining behaviours at once; a change of the enabled flag
        // lets them finish and is reported below.
        if (visit != before.first) return false;
    }
    return Enabled() == before.second;
}

bool Animator::RaiseEvents(double from, bool includeFrom) {
    const AnimationClip& clip = State().clip;
    // Most clips only pose.
    if (!clip.HasEvents()) return true;
    const auto& targets = Targets();
    const unsigned before = visit;
    // Events are called in the order their channels were added, not by time, and stop once one of
    // them changes the state.
    for (std::size_t i = 0; i < targets.size() && visit == before; ++i) {
        const auto& channel = clip.channels[i];
        if (!channel.isEvent || !targets[i]) continue;
        const double mark = channel.curve.EndTime() / clip.Length();
        if (Passes(mark, from, position, clip.loops) || (includeFrom && mark == from)) {
            channel.apply(*targets[i], 0);
        }
    }
    return visit == before;
}

void Animator::Pose() {
    const AnimationClip& clip = State().clip;
    // In a loop only the fraction counts: 2.25 poses at 0.25, and -0.25 at 0.75. Without a loop,
    // position 1 keeps the final key.
    const auto time =
        static_cast<float>(clip.loops ? position - std::floor(position) : position) * clip.Length();
    const auto& targets = Targets();
    for (std::size_t i = 0; i < targets.size(); ++i) {
        const auto& channel = clip.channels[i];
        if (channel.isEvent) continue;
        if (Entity* target = targets[i]) channel.apply(*target, channel.curve.Evaluate(time));
    }
}

const std::vector<Ref<Entity>>& Animator::Targets() {
    // Looked up at first use: an animator may wake before the objects below it have been added.
    Binding& binding = bindings[current];
    if (std::exchange(binding.resolved, true)) return binding.targets;
    for (const auto& channel : State().clip.channels) {
        SceneObject* found = channel.target.empty() ? &Object() : Object().FindNamed(channel.target);
        // A missing target still takes a place, as targets and channels share their indexes. The
        // lookup is not repeated, so the error is logged once per state.
        if (!binding.targets.emplace_back(found ? channel.pick(*found) : nullptr)) {
            Log::Error("Animator : {} has nothing to animate at \"{}\"", Describe(), channel.target);
        }
    }
    return binding.targets;
}

void AnimatorStage::Run() {
    if (!std::exchange(sorted, true)) {
        std::ranges::sort(busy, {},
                          [](const Animator* animator) { return animator ? animator->RunOrder() : 0; });
    }
    // By index: an animator may rouse others, which moves the list.
    for (std::size_t i = 0; i < busy.size(); ++i) {
        Animator* animator = busy[i];
        if (!animator || !animator->IsActiveAndEnabled()) continue;
        // Cleared before evaluating, so that a change made during the evaluation keeps the
        // animator listed for the next run.
        animator->roused = false;
        animator->Evaluate(animator->unscaledTime ? Time::RealDelta() : Time::Delta());
    }
    std::erase_if(busy, [](Animator* animator) {
        // Clearing `scheduled` on those that leave is what lets `Schedule` list them again.
        if (animator) animator->scheduled = animator->HasWork();
        return !animator || !animator->scheduled;
    });
}

}  // namespace coilrun
