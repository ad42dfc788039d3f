#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/symbol.h"
#include "engine/scene/component.h"

namespace coilrun {

class Scene;

/// A named node of the scene, with a transform, children and components. The scene owns it: keep a `Ref`.
class SceneObject final : public Entity {
public:
    const std::string& Name() const { return name; }
    void SetName(std::string value) { name = std::move(value); }
    Scene& GetScene() const { return *scene; }

    /// The layer that physics and queries know the object by.
    Symbol Layer() const { return layer; }
    void SetLayer(Symbol value) { layer = value; }

    // Activity and life

    bool ActiveSelf() const { return activeSelf; }
    bool ActiveInHierarchy() const { return activeInHierarchy; }
    /// Wakes, enables or disables the components below, inside this call.
    void SetActive(bool active);

    /// Copies the subtree as the last child of `parent` (top level when null), keeping the local transform.
    /// References inside the subtree point at the copies; subscribers are not copied.
    SceneObject& Clone(SceneObject* parent) const;
    /// Destroys the subtree at the end of the frame.
    void Destroy();
    void DestroyNow();
    /// Moves the object to the top level and keeps it when the scene is reloaded.
    void KeepAcrossReloads();

    // Components

    /// In a running scene the component wakes inside this call, unless the object is inactive or the call is
    /// made from `Scene::Build`.
    template <class T, class... Args>
    T& Add(Args&&... args) {
        T* component = new T(std::forward<Args>(args)...);
        Attach(std::unique_ptr<Component>(component), ComponentType::Of<T>());
        component->Component::Refresh();
        return *component;
    }

    template <class T>
    T* Get() const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>::From(*component)) return match;
        }
        return nullptr;
    }

    /// For a component that the scene is known to have put here.
    template <class T>
    T& Require() const {
        T* component = Get<T>();
        if (!component) FailMissing(typeid(T));
        return *component;
    }

    template <class T>
    T& GetOrAdd() {
        T* component = Get<T>();
        return component ? *component : Add<T>();
    }

    template <class T>
    std::vector<T*> GetAll() const {
        std::vector<T*> found;
        CollectOwn(found);
        return found;
    }

    /// The nearest one on this object or above it.
    template <class T>
    T* GetInParents() const {
        T* component = Get<T>();
        return component || !parent ? component : parent->GetInParents<T>();
    }

    /// Those on this object and below it, in hierarchy order.
    template <class T>
    std::vector<T*> GetAllInChildren(bool includeInactive = false) const {
        std::vector<T*> found;
        Walk([&](const SceneObject& object) {
            if (includeInactive || object.activeInHierarchy) object.CollectOwn(found);
        });
        return found;
    }

    template <class T>
    T* GetInChildren(bool includeInactive = false) const {
        const std::vector<T*> found = GetAllInChildren<T>(includeInactive);
        return found.empty() ? nullptr : found.front();
    }

    // Hierarchy

    /// Null at the top level.
    SceneObject* Parent() const { return parent && parent->parent ? parent : nullptr; }
    /// Makes this the last child of `value` (top level when null), which must be in the same scene.
    void SetParent(SceneObject* value, bool keepWorldTransform = false);
    SceneObject& AddChild(std::string childName);
    int ChildCount() const { return static_cast<int>(children.size()); }
    SceneObject& Child(int index) const { return *children[static_cast<std::size_t>(index)]; }
    int SiblingIndex() const;
    void SetSiblingIndex(int index);
    /// The first object of that name at or below this one, active or not.
    SceneObject* FindNamed(std::string_view wanted);

    /// Visits this object and then all below it. The visitor must not change the hierarchy.
    template <class Visit>
    void Walk(const Visit& visit) const {
        visit(*this);
        for (const auto& child : children) child->Walk(visit);
    }

    // Transform

    Vec3 LocalPosition() const { return localPosition; }
    Quat LocalRotation() const { return localRotation; }
    Vec3 LocalScale() const { return localScale; }
    /// The counter-clockwise turn in the plane of the screen, in degrees.
    float LocalAngle() const;
    void SetLocalPosition(Vec3 value);
    void SetLocalRotation(Quat value);
    void SetLocalScale(Vec3 value);
    void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }
    void SetLocalAngle(float degrees) { SetLocalRotation(RotationZ(degrees)); }

    Vec3 Position() const { return Vec3(LocalToWorld()[3]); }
    Quat Rotation() const;
    Vec3 WorldScale() const;
    void SetPosition(Vec3 value);
    void SetRotation(Quat value);

    const Mat4& LocalToWorld() const {
        if (moved) UpdateLocalToWorld();
        return localToWorld;
    }
    /// Changes each time `LocalToWorld` is worked out anew: while it stays, so does the placement.
    std::uint32_t PlacementStamp() const {
        LocalToWorld();
        return placementStamp;
    }
    Vec3 ToWorld(Vec3 localPoint) const { return Vec3(LocalToWorld() * Vec4(localPoint, 1)); }
    /// An axis scaled to nothing reads as 0.
    Vec3 ToLocal(Vec3 worldPoint) const;

private:
    friend class Component;
    friend class Scene;

    SceneObject(Scene& scene, std::string name) : scene(&scene), name(std::move(name)) {}
    /// Copies the object alone, without its children and components.
    SceneObject(const SceneObject& original);

    template <class T>
    void CollectOwn(std::vector<T*>& found) const {
        for (const auto& component : components) {
            if (auto* match = ComponentCast<T>::From(*component)) found.push_back(match);
        }
    }

    [[noreturn]] void FailMissing(const std::type_info& type) const;
    void Attach(std::unique_ptr<Component> component, const ComponentType& type);
    void Remove(Component& component);
    SceneObject& Adopt(std::unique_ptr<SceneObject> child);
    std::unique_ptr<SceneObject> LeaveParent();
    std::unique_ptr<SceneObject> CopySubtree() const;
    void RefreshActivity();
    void SpreadActivity();
    void RetireSubtree();
    void MarkMoved();
    void UpdateLocalToWorld() const;

    Scene* scene;
    std::string name;
    Symbol layer;
    /// Only the scene's hidden root has none.
    SceneObject* parent = nullptr;
    std::vector<std::unique_ptr<SceneObject>> children;
    std::vector<std::unique_ptr<Component>> components;

    Vec3 localPosition{0};
    Quat localRotation{1, 0, 0, 0};
    Vec3 localScale{1};
    mutable Mat4 localToWorld{1};
    mutable std::uint32_t placementStamp = 0;
    /// A top-level object whose `localToWorld` is the identity to the bit.
    mutable bool placedAsIs = false;
    mutable bool moved = true;

    bool activeSelf = true;
    bool activeInHierarchy = false;
    bool keptAcrossReloads = false;
    bool ending = false;
};

}  // namespace coilrun
