#pragma once

#include "engine/core/math.h"
#include "engine/ui/graphic.h"

namespace coilrun {

/// Anchors its object's rectangle to the part of the screen that nothing covers.
class SafeAreaUIRectangle : public Component {
public:
    static Rect SafeArea();

private:
    void Start() override;
};

/// Shrinks its object on screens narrower than the reference.
class ScaleToMatchInferiorRatio : public Component {
public:
    int referenceWidth = 9;
    int referenceHeight = 16;
    bool updateEachFrame = false;

private:
    void Wake() override { Fit(); }
    void Update() override {
        if (updateEachFrame) Fit();
    }

    void Fit();
};

namespace Features::Experimental::Scripts::UI::Misc {
using coilrun::ScaleToMatchInferiorRatio;
}

/// Gives its object's graphic the colour of another.
class CanvasRendererSlave : public Component {
public:
    Ref<Graphic> master;

private:
    void Wake() override;
    void LateUpdate() override { slave->color = master->color; }

    Ref<Graphic> slave;
};

/// Fades a canvas group along with a graphic.
class LinkCanvasRendererAlphaToCanvasGroupAlpha : public Component {
public:
    Ref<Graphic> canvasFrom;
    Ref<CanvasGroup> canvasGroupTo;
    /// At 0.5 the group fades half as deep.
    float scale = 1;

private:
    void LateUpdate() override { canvasGroupTo->alpha = 1 - (1 - canvasFrom->color.a) * scale; }
};

}  // namespace coilrun
