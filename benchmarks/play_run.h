#pragma once

#include <optional>
#include <string_view>

#include "playtest/bot.h"
#include "playtest/player.h"

// Runs of play on the real scene that go on for as long as a benchmark wants them, played by the careful bot.

namespace coilrun {

/// A run on the real scene, with every frame composed and no best score to save.
class Run {
public:
    /// A returning player has played before, so the game opens on its menu at once.
    explicit Run(std::string_view modeTab = "Mode.Endless", bool returning = false,
                 glm::ivec2 screen = {1080, 1920});

    /// Tops the snake up, so that the run goes on.
    void Frame();

    Player player;
    std::optional<Bot> bot;
};

/// Replaces the rivals that have gone, in free cells of the view's upper half.
void KeepSixRivals();

/// A frame of Versus with six rivals in the view.
void CrowdedFrame(Run& run);

}  // namespace coilrun
