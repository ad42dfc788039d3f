/*
 * Walks the canvases of the main and overlay scenes to tell which controls a press can reach,
 * which texts show and how much of the screen the board has. A control must first have a
 * subscriber to presses, then win a hit test at some point of its bounds or sit in a list that can
 * be dragged. Nothing is kept between calls, so an answer holds just for the moment it was asked.
 */
#include "playtest/sight.h"

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "engine/ui/pointers.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/ui_control.h"

namespace coilrun {
namespace {

using Element = Canvas::Element;

// The main scene comes before the overlay. FindControl depends on this order when it takes the
// last match.
void ForEachElement(const std::function<void(const Element&)>& visit) {
    for (Scene* scene : {&Scene::Main(), &Scene::Overlay()}) {
        scene->Service<ActiveList<Canvas>>().ForEach([&](const Canvas& canvas) { canvas.Visit(visit); });
    }
}

// A target without a UIControl can pass, but one that nobody subscribes to does not, since
// pressing it would do nothing.
bool TakesPresses(const Element& element) {
    const auto* target = element.object->Get<PointerTarget>();
    const auto* control = element.object->Get<UIControl>();
    return target && element.interactable && element.blocksPointer && (!control || control->Interactable()) &&
           target->onDown.SubscriberCount() + target->onClick.SubscriberCount() > 0;
}

/// Whether the control is in a list that a finger can drag.
bool CanBeScrolledTo(const SceneObject& control) {
    const auto* list = control.GetInParents<ScrollView>();
    if (!list) return false;
    // Tests the centre of the list, not of the control, which may be scrolled out of view. A hit
    // on something in another list, or in none, means this one is covered there.
    const Pointers::Hit hit = Pointers::HitTest(list->Object().Require<UIRect>().ScreenBounds().Centre());
    return hit.interactable && hit.target->Object().GetInParents<ScrollView>() == list;
}

std::vector<SceneObject*> ReachableAmong(const std::function<bool(const SceneObject&)>& wanted) {
    std::vector<SceneObject*> controls;
    ForEachElement([&](const Element& element) {
        if (wanted(*element.object) && TakesPresses(element))
            controls.push_back(&element.object->Get<PointerTarget>()->Object());
    });
    // Hit tests run after the walk, and the list check comes first because a control scrolled out
    // of view has no point to press.
    std::erase_if(controls,
                  [](SceneObject* control) { return !CanBeScrolledTo(*control) && !PointToPress(*control); });
    return controls;
}

// Counts the object itself, so FindControl starts from the parent to look strictly inside.
bool Within(const SceneObject& object, std::string_view name) {
    for (const SceneObject* above = &object; above; above = above->Parent()) {
        if (above->Name() == name) return true;
    }
    return false;
}

}  // namespace

std::vector<SceneObject*> ReachableControls() {
    return ReachableAmong([](const SceneObject&) { return true; });
}

SceneObject* FindControl(std::string_view name) {
    const auto controls = ReachableAmong([&](const SceneObject& object) { return object.Name() == name; });
    // Among reachable namesakes the last one visited wins.
    if (!controls.empty()) return controls.back();
    const auto inside = ReachableAmong(
        [&](const SceneObject& object) { return object.Parent() && Within(*object.Parent(), name); });
    // Two controls inside give null, as the name does not say which is meant.
    return inside.size() == 1 ? inside.front() : nullptr;
}

std::optional<Vec2> PointToPress(const SceneObject& control) {
    const Rect bounds = control.Require<UIRect>().ScreenBounds();
    // Tries up to 15 points as fractions of the bounds, centre first, so a control covered in the
    // middle is still found by an edge. Bounds of 200 by 100 at the origin give (100, 50), (20,
    // 50), (180, 50), then (100, 30).
    for (const float y : {0.5f, 0.3f, 0.7f, 0.1f, 0.9f}) {
        for (const float x : {0.5f, 0.1f, 0.9f}) {
            const Pointers::Hit hit = Pointers::HitTest(bounds.At({x, y}));
            if (hit.interactable && &hit.target->Object() == &control) return bounds.At({x, y});
        }
    }
    return std::nullopt;
}

std::vector<std::string> VisibleTexts() {
    std::vector<std::string> texts;
    // Without a main camera the world texts are left out, but labels are still read.
    if (const Camera* camera = Camera::Main()) {
        for (const WorldText* text : Scene::Main().FindAll<WorldText>()) {
            if (text->Enabled() && text->color.a > 0 && text->MayShowIn(camera->VisibleBounds()))
                texts.push_back(text->PlainText());
        }
    }
    ForEachElement([&](const Element& element) {
        const auto* label = element.object->Get<Label>();
        const Rect bounds = element.toScreen.Bounds(element.rect);
        // The label's own alpha is multiplied by the element's, so either one at 0 hides it.
        if (label && label->Enabled() && label->color.a * element.alpha > 0 && bounds.height > 0 &&
            bounds.Overlaps(element.clip)) {
            texts.push_back(label->PlainText());
        }
    });
    std::erase(texts, "");
    return texts;
}

Rows SeenRows() {
    // Starts from the full height; elements can only narrow it. With 1920 rows, a Veil whose
    // bounds start at 1700 and a Banner reaching 150 leave 150 to 1700.
    Rows rows{0, Camera::Main() ? Camera::Main()->PixelRect().height : 0};
    ForEachElement([&](const Element& element) {
        if (element.alpha <= 0) return;
        const Rect bounds = element.toScreen.Bounds(element.rect);
        // The strip's fade lets the board show through.
        const auto* image = element.object->Get<Image>();
        if (element.object->Name() == "Veil" && image && !image->bottomColor)
            rows.top = std::min(rows.top, bounds.y);
        // Needs a Graphic, so an empty container named Banner takes no rows, while drawn objects
        // below it do.
        if (element.object->Get<Graphic>() && Within(*element.object, "Banner"))
            rows.bottom = std::max(rows.bottom, bounds.Max().y);
    });
    return rows;
}

Rows SeenBoard() {
    const Camera* camera = Camera::Main();
    if (!camera) return {};
    const Rows rows = SeenRows();
    const auto height = [&](float row) { return camera->ScreenToWorldPoint({0, row, 0}).y; };
    return {height(rows.bottom), height(rows.top)};
}

}  // namespace coilrun
