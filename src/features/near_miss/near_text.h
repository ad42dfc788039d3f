#pragma once

#include "engine/tween/tween.h"
#include "engine/ui/graphic.h"
#include "kits/remote/cohorts.h"

namespace coilrun {

/// Answers a near miss with a light pulse and a brief text, as far as the cohort allows when it is enabled.
/// Its anchored position is set to the world point, so its parent must measure in world units.
class NearText : public Component {
public:
    float VisibleDuration = 0.5f;
    Ref<CanvasGroup> Canvas;

    void OnNearPass(Vec3 point);

private:
    void OnEnable() override;
    void OnDisable() override;
    void Update() override;

    Tween tween;
    QXNearCohort cohort;
};

}  // namespace coilrun
