#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/active_list.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

/// Owns a tree of objects and runs their components' hooks. It is built asleep, with every field set, and
/// then woken. A launch has two: the game's, and the overlay that system screens are drawn in.
class Scene {
public:
    Scene();
    Scene(const Scene&) = delete;
    Scene& operator=(const Scene&) = delete;
    ~Scene();

    static Scene& Main();
    /// Drawn over the game and first to get presses. It runs on real time, even while the game is suspended.
    static Scene& Overlay();

    /// A new top-level object.
    SceneObject& Create(std::string name) { return root->AddChild(std::move(name)); }
    /// Runs `build` without waking what it makes, and then wakes the scene.
    void Build(const std::function<void()>& build);
    /// Wakes every sleeping component whose object is active.
    void Wake();

    /// Builds the scene with `builder`, now and at every reload.
    void Load(std::function<void(Scene&)> builder);
    /// Destroys the scene at the end of the frame and builds it again.
    void RequestReload() { reloadRequested = true; }
    /// Destroys every object now.
    void Clear();

    /// While a scene is being edited, only components that ask for it run, and overlays are drawn.
    bool Editing() const { return editing; }
    void SetEditing(bool value);

    /// The first component of a class, in hierarchy order. This walks the scene: keep what it finds.
    template <class T>
    T* Find(bool includeInactive = false) const {
        return root->GetInChildren<T>(includeInactive);
    }
    template <class T>
    std::vector<T*> FindAll(bool includeInactive = false) const {
        return root->GetAllInChildren<T>(includeInactive);
    }
    SceneObject* FindNamed(std::string_view name) const { return root->FindNamed(name); }
    int ObjectCount() const;

    /// This scene's instance of an engine service, such as its physics world, made at first use. A service
    /// outlives the scene's objects.
    template <class T>
    T& Service() {
        static const std::size_t index = serviceKinds++;
        if (index >= services.size()) services.resize(index + 1);
        if (!services[index]) {
            auto service = std::make_shared<T>();
            services[index] = std::move(service);
        }
        return *static_cast<T*>(services[index].get());
    }

    Scheduler& Tasks() { return scheduler; }

    // The stages of a frame, which the runtime calls in turn.
    void RunStarts();
    void RunFixedSteps();
    void RunUpdates();
    void RunLateUpdates();
    void RunOverlays();
    void EndFrame();

private:
    friend class Component;
    friend class SceneObject;

    SceneObject& Root() { return *root; }
    std::uint64_t NextRunOrder(int band);
    bool Admits(const Component& component) const;
    void Enlist(Component& component);
    void RefreshFrom(std::size_t first);
    /// The hook is known when it is compiled, so that each visit is a plain virtual call.
    template <void (Component::*hook)()>
    void RunStage(ActiveList<Component>& list);
    void DestroyTopLevel(bool includeKept);

    static inline std::size_t serviceKinds = 0;

    std::vector<std::shared_ptr<void>> services;
    std::unique_ptr<SceneObject> root;
    /// Destroyed objects and components stay in memory until the frame ends: their own code may be running.
    std::vector<std::unique_ptr<Entity>> graveyard;
    Scheduler scheduler;
    std::function<void(Scene&)> builder;

    ActiveList<Component> fixedSteps;
    ActiveList<Component> updates;
    ActiveList<Component> lateUpdates;
    std::vector<Ref<Component>> toStart;
    /// A stack: a hook that activates another object adds its components on top.
    std::vector<Component*> toRefresh;
    std::vector<Ref<Component>> doomedComponents;
    std::vector<Ref<SceneObject>> doomedObjects;

    std::uint64_t componentsCreated = 0;
    bool awake = false;
    bool editing = false;
    bool reloadRequested = false;
};

}  // namespace coilrun
