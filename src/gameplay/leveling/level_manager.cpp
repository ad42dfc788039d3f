#include "gameplay/leveling/level_manager.h"

#include <algorithm>

#include "engine/storage/preferences.h"

namespace coilrun {

int LevelManager::Level() {
    return Preferences::GetInt(level_keySave, 1);
}

int LevelManager::LevelLengthInLine() const {
    const std::int64_t length = levelLengthStartInLine + std::int64_t{Level()} * levelLengthIncreaseStep;
    return std::clamp(SaturateToInt(length), 0, levelLengthEndInLine);
}

}  // namespace coilrun
