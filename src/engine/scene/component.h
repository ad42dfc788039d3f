#pragma once

#include <array>
#include <atomic>
#include <concepts>
#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/callback.h"
#include "engine/core/check.h"
#include "engine/core/ref.h"
#include "engine/scene/scheduler.h"

namespace coilrun {

class Component;
class SceneObject;

/// What the runtime knows about a component class, worked out when the class is first added to an object.
struct ComponentType {
    bool hasFixedStep = false;
    bool hasUpdate = false;
    bool hasLateUpdate = false;
    /// Null for a class that cannot be copied.
    std::unique_ptr<Component> (*copy)(const Component&) = nullptr;
    /// The classes are numbered as they are first added, for `ComponentCast`.
    int number = 0;

    template <class T>
    static const ComponentType& Of();
    static int NextNumber();
};

/// One behaviour of a scene object. It wakes the first time its object is active, is enabled right after, and
/// starts before its first step. Within a stage, components run by order band and then in creation order.
class Component : public Entity {
public:
    Component() = default;
    /// A copy keeps the enabled flag and begins its own life asleep.
    Component(const Component& original) : Entity(original), enabled(original.enabled) {}

    SceneObject& Object() const { return *object; }
    /// The object's name and the component's class, for log lines.
    std::string Describe() const;

    bool Enabled() const { return enabled; }
    void SetEnabled(bool value);
    /// True from `OnEnable` until `OnDisable`.
    bool IsActiveAndEnabled() const { return running; }

    /// Removes this component from its object at the end of the frame.
    void Destroy();
    void DestroyNow();

    /// Runs the routine up to its first wait. It ends when the object is deactivated or destroyed.
    TaskId StartRoutine(Routine routine);
    void StopAllRoutines();
    /// A delayed call ends only with the component: it is made even while the object is inactive.
    TaskId CallAfter(Wait wait, Callback<> call);
    /// Stops a routine or drops a delayed call.
    void Cancel(TaskId task);
    bool IsPending(TaskId task) const;

    // The runtime calls these. Only a class that overrides a per-frame hook is visited for it.
    virtual void Wake() {}
    virtual void OnEnable() {}
    virtual void Start() {}
    virtual void FixedStep() {}
    virtual void Update() {}
    virtual void LateUpdate() {}
    virtual void OnDisable() {}
    /// The object has become inactive, whether or not this component was enabled. It may be told again.
    virtual void OnObjectInactive() {}
    /// Only for a component that has woken.
    virtual void OnDestroy() {}
    /// Draws debug lines, each frame while the scene is being edited.
    virtual void DrawOverlay() {}

    /// From -32768 to 32767; lower bands run first.
    virtual int OrderBand() const { return 0; }
    virtual bool RunsWhileEditing() const { return false; }

    /// The order band and the creation order as one number.
    std::uint64_t RunOrder() const { return runOrder; }

protected:
    /// One of this component's methods as a callback that does nothing once the component is gone.
    template <class Self, class... Args>
    Callback<Args...> Bind(void (Self::*method)(Args...)) {
        return {static_cast<Self*>(this), method};
    }

private:
    friend class Scene;
    friend class SceneObject;
    template <class>
    friend class ComponentCast;

    /// Wakes, enables or disables the component, whichever its flags and its object's now call for.
    void Refresh();
    void End();

    SceneObject* object = nullptr;
    const ComponentType* type = nullptr;
    std::uint64_t runOrder = 0;
    bool enabled = true;
    bool woken = false;
    bool running = false;
    bool begun = false;
    bool ending = false;
    bool ownsRoutines = false;
};

/// `dynamic_cast` from a component to `T`, asking a class's ancestry only the first time it meets the class:
/// a class converts the same way whichever object of it is converted.
template <class T>
class ComponentCast {
public:
    static T* From(Component& component);

private:
    /// Nought for a class not yet met and 1 for one that is no `T`; else the distance from the component to
    /// its `T`, plus `shift`.
    static constexpr std::int16_t unknown = 0;
    static constexpr std::int16_t unrelated = 1;
    static constexpr std::int16_t shift = 1 << 14;
    static constexpr int classes = 1024;

    static std::int16_t Learn(Component& component);

    // Atomic only so that two threads may learn at once; each writes what the other would.
    static inline std::array<std::atomic<std::int16_t>, classes> learned{};
};

template <class T>
const ComponentType& ComponentType::Of() {
    // A hook that T does not override still names Component's own; a private override fails the test too.
    using Inherited = void (Component::*)();
    static const ComponentType type = [] {
        ComponentType found;
        // clang-format off
        found.hasFixedStep = !requires { { &T::FixedStep } -> std::same_as<Inherited>; };
        found.hasUpdate = !requires { { &T::Update } -> std::same_as<Inherited>; };
        found.hasLateUpdate = !requires { { &T::LateUpdate } -> std::same_as<Inherited>; };
        // clang-format on
        if constexpr (std::is_copy_constructible_v<T>) {
            found.copy = [](const Component& original) {
                return std::unique_ptr<Component>(new T(static_cast<const T&>(original)));
            };
        }
        found.number = NextNumber();
        return found;
    }();
    return type;
}

template <class T>
T* ComponentCast<T>::From(Component& component) {
    const int number = component.type->number;
    if (number >= classes) return dynamic_cast<T*>(&component);
    std::int16_t known = learned[static_cast<std::size_t>(number)].load(std::memory_order_relaxed);
    if (known == unknown) known = Learn(component);
    if (known == unrelated) return nullptr;
    return reinterpret_cast<T*>(reinterpret_cast<char*>(&component) + (known - shift));
}

template <class T>
std::int16_t ComponentCast<T>::Learn(Component& component) {
    T* cast = dynamic_cast<T*>(&component);
    const std::ptrdiff_t distance =
        cast ? reinterpret_cast<char*>(cast) - reinterpret_cast<char*>(&component) : 0;
    if (distance <= -shift / 2 || distance >= shift / 2) Fail("a component's parts lie too far apart");
    const auto known = static_cast<std::int16_t>(cast ? distance + shift : unrelated);
    learned[static_cast<std::size_t>(component.type->number)].store(known, std::memory_order_relaxed);
    return known;
}

}  // namespace coilrun
