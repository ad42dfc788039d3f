#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace coilrun {

class BezierCurve;

/// Shapes the `EdgeCollider` on its object like the curve there: at wake, and while the scene is edited.
class BezierCurve_2DCollider : public Component {
public:
    void UpdateCollider();

private:
    bool RunsWhileEditing() const override { return true; }
    void Wake() override { UpdateCollider(); }
    void Update() override;
};

/// While the scene is edited, lays objects out along a curve.
class BezierCurve_PlaceTransforms : public Component {
public:
    /// Spread over the whole curve, or a set distance apart from its start.
    enum class EPlacementMode { Percent, Spacing };

    struct SpacingInfos {
        float spacing = 1;
        /// How finely the distance is measured, as a share of the curve.
        float step = 0.01f;
    };

    /// `transforms` follows this object's children.
    bool autoFill = true;
    Ref<BezierCurve> bezierCurve;
    EPlacementMode placementMode = EPlacementMode::Percent;
    SpacingInfos spacing;
    std::vector<Ref<SceneObject>> transforms;

    /// Where on the curve an object was put; 0 for an index out of range.
    float GetPercent(int index) const;

private:
    bool RunsWhileEditing() const override { return true; }
    void Update() override;

    void FillFromChildren();
    float NextPercent() const;

    std::vector<float> percents;
};

}  // namespace coilrun
