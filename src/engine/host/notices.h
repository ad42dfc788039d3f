#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"

namespace coilrun {

/// What the player must hear of while the game runs. The game shows it on its own screens, so that nothing
/// stops play for it, as a box of the system would.
class Notices {
public:
    /// Carries the text.
    static inline Event<std::string_view> onNotice;

    /// Logs the text as an error too.
    static void Post(std::string text);
    /// Since launch, oldest first.
    static const std::vector<std::string>& Posted();
};

}  // namespace coilrun
