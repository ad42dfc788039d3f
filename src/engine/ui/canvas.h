#pragma once

#include <functional>

#include "engine/render/renderer.h"

namespace coilrun {

/// The root of a user interface. It covers the screen and is never smaller than `referenceSize` in its own
/// units. It also rides in front of the main camera, so a control's world position is where the board shows
/// behind it.
class Canvas : public Renderer {
public:
    /// An object as the canvas sees it, with all that its ancestors impose.
    struct Element {
        const SceneObject* object = nullptr;
        Rect rect;
        Affine toScreen;
        Rect clip;
        float alpha = 1;
        bool interactable = true;
        bool blocksPointer = true;
    };

    Canvas() { sortingLayer = "UI"; }

    Vec2 referenceSize{1080, 1920};

    float PixelsPerUnit() const;
    Affine ToScreen() const;
    /// Follows the screen's size and the camera. It does so by itself once it is awake.
    void Fit();

    /// Visits every active object that has a rectangle, from the back to the front.
    void Visit(const std::function<void(const Element&)>& visit) const;
    /// Whether a plain opaque rectangle of it covers the whole screen, so that nothing behind can be seen.
    bool HidesScreen() const;
    void Paint(Painter& painter, const Affine& toScreen) override;

private:
    /// On a screen of that size, so that what needs the screen's size as well asks for it once.
    float PixelsPerUnitOn(Vec2 screen) const;
    void OnEnable() override;
    void Update() override { Fit(); }
    void LateUpdate() override { Fit(); }
    int OrderBand() const override { return -32768; }
};

/// From an object's own space to its parent's.
Affine LocalAffine(const SceneObject& object);

}  // namespace coilrun
