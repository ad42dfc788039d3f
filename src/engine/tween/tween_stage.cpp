#include "engine/tween/tween_stage.h"

#include <utility>

#include "engine/core/time.h"

namespace coilrun {
namespace {

/// A part keeps its place in the chain for as long as its sequence plays, even once it has ended itself.
bool IsNeeded(const Playback& playback) {
    return playback.isPart ? playback.sequence && IsNeeded(*playback.sequence) : playback.IsAlive();
}

}  // namespace

Playback& TweenStage::Add(TweenTarget target) {
    if (spare.empty()) spare.push_back(std::make_unique<std::optional<Playback>>());
    playing.push_back(std::move(spare.back()));
    spare.pop_back();
    return playing.back()->emplace(target);
}

// Both loops go by index: a callback may make tweens, which moves the list.

void TweenStage::KillAll(const Entity& owner) {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        Playback& playback = **playing[i];
        if (playback.target == &owner || playback.object.Get() == &owner) playback.Kill();
    }
}

void TweenStage::Run() {
    for (std::size_t i = 0, count = playing.size(); i < count; ++i) {
        Playback& playback = **playing[i];
        if (!playback.isPart) playback.Advance(playback.unscaledTime ? Time::RealDelta() : Time::Delta());
    }
    Sweep();
}

void TweenStage::Sweep() {
    for (Slot& slot : playing) {
        if (IsNeeded(**slot)) continue;
        slot->reset();
        spare.push_back(std::move(slot));
    }
    std::erase(playing, nullptr);
}

}  // namespace coilrun
