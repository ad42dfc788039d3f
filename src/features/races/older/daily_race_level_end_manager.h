#pragma once

#include "engine/scene/component.h"

namespace coilrun {

/// Has the older race's board bank a won level's points, and decides how long the end of the level lasts, or
/// hands it over to the race's video offer. While it is disabled a completed level waits.
class DailyRaceLevelEndManager : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Routine LevelEnd();
};

}  // namespace coilrun
