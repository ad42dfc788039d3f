#pragma once

#include "engine/scene/component.h"

namespace coilrun {

/// Pads every frame with a busy wait, which keeps a phone's processor from slowing down between frames.
class SpikeFixerManager : public Component {
public:
    float addProcessingTimeMilliseconds = 8;

private:
    void LateUpdate() override;
};

}  // namespace coilrun
