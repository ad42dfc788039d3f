#pragma once

#include "engine/scene/component.h"

namespace coilrun {

class Camera;

/// How much taller the screen is than one of the reference shape and the same width; 1 when either has no
/// size.
float ScreenTallness(float referenceWidth, float referenceHeight);

/// Shows the same width of the world on every screen.
class CameraAdaptSizeToKeepSameWidth : public Component {
public:
    Ref<Camera> cameraComponent;
    float width = 10.8f;

private:
    void LateUpdate() override;
};

/// Lifts its object by an offset that grows with the screen's height.
class AdaptOffsetYWithRatioChangeOnAwake : public Component {
public:
    float refWidth = 9;
    float refHeight = 16;
    float offsetY = 2;

private:
    int OrderBand() const override { return -32000; }
    void Wake() override;
};

}  // namespace coilrun
