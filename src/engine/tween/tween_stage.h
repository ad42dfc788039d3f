#pragma once

#include <memory>
#include <optional>
#include <vector>

#include "engine/tween/playback.h"

namespace coilrun {

/// Runs a scene's tweens in the order they were made, and reuses the memory of those that have ended.
class TweenStage {
public:
    Playback& Add(TweenTarget target);
    /// Kills those that belong to the entity or, if it is an object, to one of its components.
    void KillAll(const Entity& owner);
    void Run();

private:
    using Slot = std::unique_ptr<std::optional<Playback>>;

    void Sweep();

    std::vector<Slot> playing;
    std::vector<Slot> spare;
};

}  // namespace coilrun
