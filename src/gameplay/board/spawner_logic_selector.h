#pragma once

#include "engine/scene/component.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class ASpawnerLogic;

/// Gives the generator the line logic, and the snakes the speed mode, that the mode and the remote records
/// ask for. The rule of an empty slot is passed over.
class SpawnerLogicSelector : public Component {
public:
    Ref<ASpawnerLogic> LegacyLogic;
    Ref<ASpawnerLogic> DistanceLogic;
    Ref<ASpawnerLogic> EasierLogic;
    Ref<ASpawnerLogic> BonusBlockLogic;

    void UpdateSpawnerLogic();

private:
    void Wake() override;
    void Start() override;
    ASpawnerLogic& Choose() const;

    TKRemoteConfig<TKRC_DistanceMode> distanceModeConfig{false};
    TKRemoteConfig<TKRC_ControlledLevelGeneration> controlledLogic{false};
};

}  // namespace coilrun
