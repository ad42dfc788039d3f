#pragma once

#include "engine/scene/scene_object.h"

namespace coilrun {

/// Gives its object a uniform scale whenever it is enabled.
class OnEnableScaleSetter : public Component {
public:
    float OriginalScale() const { return originalScale; }
    void SetOriginalScale(float value) { originalScale = value; }

private:
    void OnEnable() override { Object().SetLocalScale(originalScale); }

    float originalScale = 0;
};

}  // namespace coilrun
