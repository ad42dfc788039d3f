#pragma once

#include "engine/scene/scene_object.h"

namespace coilrun {

/// Glides its object after a target, once everything else has moved. It jumps there when it is enabled.
class SmoothFollow : public Component {
public:
    float smoothTime = 0.25f;
    Ref<SceneObject> target;

private:
    int OrderBand() const override { return 31999; }
    void OnEnable() override { firstUpdateAfterEnable = true; }
    void LateUpdate() override;

    Vec3 currentVelocity{};
    bool firstUpdateAfterEnable = false;
};

}  // namespace coilrun
