#pragma once

#include <span>
#include <string>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

/// Helpers for building scenes from code.
namespace coilrun::ComponentBuilderUtility {

/// Stands for a class of components and those derived from it: make one with `Is<T>`.
using ComponentTest = bool (*)(const Component&);

template <class T>
bool Is(const Component& component) {
    return dynamic_cast<const T*>(&component) != nullptr;
}

/// An object, given as itself or as one of its components; or none.
struct ObjectArgument {
    ObjectArgument(std::nullptr_t = nullptr) {}
    ObjectArgument(SceneObject* object) : object(object) {}
    ObjectArgument(const Component* component) : object(component ? &component->Object() : nullptr) {}

    SceneObject* object = nullptr;
};

/// A `T` on a new object at its parent's origin.
template <class T>
T& BuildComponent(std::string name = TypeName<T>(), ObjectArgument parent = {}) {
    SceneObject& object =
        parent.object ? parent.object->AddChild(std::move(name)) : Scene::Main().Create(std::move(name));
    return object.Add<T>();
}

template <class T>
T& BuildComponentIfDoesntExist(std::string name = TypeName<T>(), ObjectArgument parent = {}) {
    for (const Scene* scene : {&Scene::Main(), &Scene::Overlay()}) {
        if (T* existing = scene->Find<T>()) return *existing;
    }
    return BuildComponent<T>(std::move(name), parent);
}

/// A `T` on a new sibling of `place`, with the same transform.
template <class T>
T& BuildAtSamePlace(const SceneObject& place) {
    T& built = BuildComponent<T>(TypeName<T>(), place.Parent());
    built.Object().SetLocalPosition(place.LocalPosition());
    built.Object().SetLocalRotation(place.LocalRotation());
    built.Object().SetLocalScale(place.LocalScale());
    return built;
}

/// Null for a missing object.
template <class T>
T* GetOrAddComponent(ObjectArgument owner) {
    return owner.object ? &owner.object->GetOrAdd<T>() : nullptr;
}

/// Destroys the components of the given classes, or with `keepComponentTypes` all the others.
void DestroyComponents(SceneObject& object, std::span<const ComponentTest> componentTypes,
                       bool keepComponentTypes, bool immediateDestruction);

/// A top-level copy of the object, stripped of all but the components of the given classes.
SceneObject& CopyComponents(std::string name, const SceneObject& object,
                            std::span<const ComponentTest> componentTypesToCopy);

template <class T>
SceneObject& CopyComponents(std::string name, const SceneObject& object) {
    const ComponentTest kept[] = {Is<T>};
    return CopyComponents(std::move(name), object, kept);
}

}  // namespace coilrun::ComponentBuilderUtility
