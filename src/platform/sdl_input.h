#pragma once

#include <optional>

#include <SDL.h>

#include "engine/host/input_event.h"
#include "platform/viewport.h"

namespace coilrun {

/// Nothing for an event that the game has no use for.
std::optional<InputEvent> TranslateEvent(const SDL_Event& event, const Viewport& viewport);

}  // namespace coilrun
