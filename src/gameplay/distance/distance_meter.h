#pragma once

#include "engine/scene/component.h"
#include "kits/remote/records.h"
#include "kits/remote/remote_config.h"

namespace coilrun {

class Label;

/// In the distance mode, shows in a label below it how many lines the player has climbed.
class DistanceMeter : public Component {
    void Wake() override;
    void OnEnable() override;
    void Update() override;

    Ref<Label> text;
    int previousPos = 0;
    TKRemoteConfig<TKRC_DistanceMode> distanceModeConfig{false};
};

}  // namespace coilrun
