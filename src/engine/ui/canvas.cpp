/*
 * Walks the tree of objects under a canvas and carries down what ancestors impose: transform,
 * clip, opacity and pointer flags. Painting, the public `Visit` and the test for a covered screen
 * all share that one walk, so they agree on what is where. Apart from it, `Fit` keeps the canvas's
 * own object sized to the screen and placed in front of the camera.
 */
#include "engine/ui/canvas.h"

#include "engine/host/screen.h"
#include "engine/render/camera.h"
#include "engine/render/painter.h"
#include "engine/scene/scene.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {
namespace {

using Element = Canvas::Element;

/// A template rather than a `std::function`, so that the canvas's own walks inline what they do at each
/// object.
template <class Visit>
void VisitTree(Element element, const Visit& visit) {
    const SceneObject& object = *element.object;
    if (const auto* group = object.Get<CanvasGroup>()) {
        // The element is passed by value, so what is changed here reaches this object and those
        // below it, not its siblings. Groups multiply: 0.5 inside 0.5 gives 0.25.
        element.alpha *= group->alpha;
        element.interactable &= group->interactable;
        element.blocksPointer &= group->blocksPointer;
        // A screen that is hidden this way costs no more than an inactive one.
        if (element.alpha <= 0 && !element.blocksPointer) return;
    }
    // An object without a rectangle is not visited itself, but its children still are.
    if (const auto* rect = object.Get<UIRect>()) {
        element.rect = rect->LocalRect();
        visit(element);
        // A mask cuts only what lies below it.
        if (object.ChildCount() > 0 && object.Get<Mask>())
            element.clip = element.clip.Intersection(element.toScreen.Bounds(element.rect));
    }
    // Kept apart because the loop overwrites the element's transform; otherwise the second child
    // would be placed relative to the first.
    const Affine toScreen = element.toScreen;
    for (int i = 0; i < object.ChildCount(); ++i) {
        const SceneObject& child = object.Child(i);
        if (!child.ActiveSelf()) continue;
        element.object = &child;
        element.toScreen = toScreen * LocalAffine(child);
        VisitTree(element, visit);
    }
}

/// The canvas itself, from which its walks start.
Element Root(const Canvas& canvas) {
    // Through the canvas's own units, not the world's, whose floats grow coarse as the camera climbs.
    return {.object = &canvas.Object(),
            .toScreen = canvas.ToScreen(),
            .clip = Rect::Between({0, 0}, Screen::Size())};
}

// `Bounds` gives an upright box, which is larger than a tilted rectangle. The two zero tests on
// the matrix therefore turn away a rotated image whose box fills the screen while its corners
// leave gaps.
bool HidesScreen(const Element& element, const Rect& screen) {
    const auto* image = element.object->Get<Image>();
    const Affine& toScreen = element.toScreen;
    const auto covers = [&screen](const Rect& rect) { return rect.Intersection(screen) == screen; };
    return image && image->Enabled() && image->sprite == Sprite::Solid() && image->cornerRadius <= 0 &&
           image->fill != Image::Fill::Radial && image->fillAmount >= 1 &&
           image->color.a * element.alpha >= 1 && toScreen.x.y == 0 && toScreen.y.x == 0 &&
           covers(element.clip) && covers(toScreen.Bounds(element.rect));
}

}  // namespace

float Canvas::PixelsPerUnit() const {
    return PixelsPerUnitOn(Screen::Size());
}

// The canvas's origin lies at the centre of the screen. At a scale of 1.5 on 2160 x 2880 pixels,
// the point (100, 0) lands on (1230, 1440).
Affine Canvas::ToScreen() const {
    const Vec2 screen = Screen::Size();
    const float scale = PixelsPerUnitOn(screen);
    return {{scale, 0}, {0, scale}, screen / 2.0f};
}

void Canvas::Fit() {
    const Vec2 screen = Screen::Size();
    const float pixelsPerUnit = PixelsPerUnitOn(screen);
    const Vec2 size = screen / pixelsPerUnit;
    if (auto& rect = Object().GetOrAdd<UIRect>(); rect.Size() != size) rect.SetSizeDelta(size);

    // Only the main scene has a camera to follow. Elsewhere the canvas is centred on the screen,
    // with one world unit to a pixel.
    const Camera* camera = &Object().GetScene() == &Scene::Main() ? Camera::Main() : nullptr;
    Object().SetPosition({camera ? Vec2(camera->Object().Position()) : screen / 2.0f, 0});
    // At 1.5 pixels to a canvas unit and 100 to a world unit, the scale is 0.015.
    Object().SetLocalScale(pixelsPerUnit / (camera ? camera->PixelsPerUnit() : 1));
}

// The smaller ratio wins, so the reference area fits on both axes. On 2160 x 2880, 1080 x 1920
// gives min(2, 1.5) = 1.5, and the canvas becomes 1440 x 1920 units.
float Canvas::PixelsPerUnitOn(Vec2 screen) const {
    const Vec2 scale = screen / referenceSize;
    return std::min(scale.x, scale.y);
}

void Canvas::Visit(const std::function<void(const Element&)>& visit) const {
    VisitTree(Root(*this), visit);
}

bool Canvas::HidesScreen() const {
    const Rect screen = Rect::Between({0, 0}, Screen::Size());
    bool hidden = false;
    VisitTree(Root(*this),
              [&](const Element& element) { hidden = hidden || coilrun::HidesScreen(element, screen); });
    return hidden;
}

void Canvas::Paint(Painter& painter, const Affine&) {
    const Rect wholeScreen = painter.Clip();
    painter.SetPixelsPerUnit(PixelsPerUnit());
    VisitTree(Root(*this), [&painter](const Element& element) {
        // The walk still brings invisible elements here when their group blocks the pointer.
        if (element.alpha <= 0) return;
        const auto* graphic = element.object->Get<Graphic>();
        if (!graphic || !graphic->Enabled()) return;
        painter.SetClip(element.clip);
        graphic->Paint(painter, element.rect, element.toScreen, element.alpha);
    });
    // The clip that was found is put back, or the last mask would cut whatever is painted next.
    painter.SetClip(wholeScreen);
}

void Canvas::OnEnable() {
    Renderer::OnEnable();
    // Hit testing goes through this list, so a canvas has to be on it to receive presses.
    Object().GetScene().Service<ActiveList<Canvas>>().Add(*this);
    Fit();
}

Affine LocalAffine(const SceneObject& object) {
    return Affine::Of(object.LocalPosition(), object.LocalRotation(), object.LocalScale());
}

}  // namespace coilrun
