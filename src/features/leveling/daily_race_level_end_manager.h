#pragma once

#include "engine/scene/component.h"

namespace coilrun {

/// Decides how long the end of a level lasts, or hands it over to the older race's video offer. While it is
/// disabled a completed level waits.
class DailyRaceLevelEndManager : public Component {
    void OnEnable() override;
    void OnDisable() override;

    Routine LevelEnd();
};

}  // namespace coilrun
