#pragma once

#include "engine/core/time.h"
#include "engine/text/world_text.h"
#include "kits/pool/factory.h"

namespace coilrun {

/// Lifts its object at a steady speed.
class PointFx_Movement : public Component {
public:
    float speed = 0;

private:
    void LateUpdate() override {
        Object().SetPosition(Object().Position() + Vec3(0, speed * Time::Delta(), 0));
    }
};

/// A rising "+N" where a kill earned points. Its animation fills the text in and ends it.
class PointFx : public PoolInstance {
public:
    Ref<WorldText> valueText;
    int value = 0;
    Ref<PointFx_Movement> movement;

    void UpdatePointFx() { valueText->Format("+{}", value); }
};

class PointFx_AnimationEvent_AnimationEnd : public Component {
public:
    Ref<PointFx> pointFx;

    void AnimationEnd() { pointFx->DestroyPoolInstance(); }
};

class PointFxFactory : public Factory<PointFxFactory, PointFx> {
public:
    PointFx& CreatePointFx() { return Create(); }
};

}  // namespace coilrun
