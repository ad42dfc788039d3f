#pragma once

#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace coilrun {

class Camera;

/// An area of the screen in which a touch controller accepts, or refuses, a finger.
class TouchZoneBase : public Component {
public:
    /// The main camera when empty.
    Ref<Camera> cameraComponent;

    const Camera* GetCamera() const;
    /// Without a camera, a zone contains nothing.
    bool ContainsScreenPoint(Vec2 screenPoint) const;

protected:
    virtual bool ContainsScreenPointFor(Vec2 screenPoint, const Camera& camera) const = 0;
    virtual void DisplayGizmos(const Camera& /*camera*/) const {}

private:
    void DrawOverlay() override;
};

}  // namespace coilrun
