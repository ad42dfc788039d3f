#pragma once

#include <string>
#include <type_traits>

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

/// Spots of a parent's rectangle.
namespace anchor {
inline constexpr Vec2 topLeft{0, 1};
inline constexpr Vec2 top{0.5f, 1};
inline constexpr Vec2 topRight{1, 1};
inline constexpr Vec2 left{0, 0.5f};
inline constexpr Vec2 centre{0.5f, 0.5f};
inline constexpr Vec2 right{1, 0.5f};
inline constexpr Vec2 bottomLeft{0, 0};
inline constexpr Vec2 bottom{0.5f, 0};
inline constexpr Vec2 bottomRight{1, 0};
}  // namespace anchor

struct Margins {
    float left = 0;
    float right = 0;
    float top = 0;
    float bottom = 0;

    static Margins All(float margin) { return {margin, margin, margin, margin}; }
};

/// A handle on a canvas object while a screen is being built. It converts to a `Ref` to the object or to any
/// of its components, so wiring is plain assignment:
///
///     Widget best = Text(card, "").At(anchor::top, {0, -200});
///     best.Add<BestScoreCounter>().textComponent = best;
class Widget {
public:
    explicit Widget(SceneObject& object) : object(&object) {}

    SceneObject& Object() const { return *object; }
    template <class T>
    T& Get() const {
        return object->Require<T>();
    }
    template <class T, class... Args>
    T& Add(Args&&... args) const {
        return object->Add<T>(std::forward<Args>(args)...);
    }
    template <class T>
    operator Ref<T>() const {
        if constexpr (std::is_same_v<T, SceneObject>) {
            return *object;
        } else {
            return Get<T>();
        }
    }
    /// The first object of that name at or below this one, which must be there.
    Widget Part(std::string_view name) const;

    Widget Named(std::string name) const;
    Widget Sized(Vec2 size) const;
    /// Puts its centre at an offset from a spot of the parent.
    Widget At(Vec2 spot, Vec2 offset = {}) const;
    /// Puts its own spot on the parent's same spot, moved by `offset`: docked top left, it hangs from that
    /// corner.
    Widget Docked(Vec2 spot, Vec2 offset = {}) const;
    /// Fills the parent.
    Widget Stretched(Margins margins = {}) const;
    /// Starts inactive.
    Widget Hidden() const;
    /// Gives it a `CanvasGroup`.
    Widget Fadeable() const;
    /// Keeps presses from reaching what lies behind it.
    Widget Shielding() const;

private:
    SceneObject* object;
};

/// An empty child, in the middle of its parent.
Widget Node(Widget parent, std::string name, Vec2 size = {0, 0});
/// An empty child that fills its parent.
Widget Layer(Widget parent, std::string name);
/// A new canvas at the top level of a scene.
Widget NewCanvas(Scene& scene, std::string name);

}  // namespace coilrun
