#pragma once

#include <algorithm>
#include <vector>

#include "engine/core/color.h"
#include "engine/scene/singleton.h"
#include "framework/modes/game_mode_manager.h"

namespace coilrun {

/// The color mode, in which a block breaks only under a ball of its own colour: its palette and tuning.
class ColorModeManager : public Component, public Singleton<ColorModeManager> {
public:
    static inline const Symbol colorModeName = "Color";
    /// The value of the ball that ends a snake and matches no block.
    static constexpr int lastBallValue = -1;

    /// How many times a new snake repeats the palette.
    int startSequenceCount = 2;
    std::vector<Color> colors;
    Color lastBallColor;
    bool overrideDelayBetweenHit = true;
    float delayBetweenHit = 0.1f;
    bool overrideAccelerationStepValue = true;
    int verticalSpeedAccelerationStepValue = 5;

    static bool ModeEnabled() { return GameModeManager::IsCurrent(colorModeName); }

    int ColorCount() const { return static_cast<int>(colors.size()); }
    /// A value outside the palette takes its nearest end.
    Color BlockColor(int value) const {
        return colors.empty() ? lastBallColor : colors[std::clamp(value, 0, ColorCount() - 1)];
    }
    Color BallColor(int value) const { return value == lastBallValue ? lastBallColor : BlockColor(value); }

private:
    void Wake() override { ClaimInstance(); }
};

}  // namespace coilrun
