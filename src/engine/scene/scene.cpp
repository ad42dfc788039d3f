/*
 * Holds the object tree and the queues through which components wake, start, run and die. Waking
 * gathers components from the tree and refreshes them in run order; those that switch on are
 * enlisted for their start and for the stages they have hooks in. Each stage runs outstanding
 * starts before it walks its list. Destruction asked for during a frame waits until the frame
 * ends, when a requested reload is also carried out and the graveyard is emptied.
 */
#include "engine/scene/scene.h"

#include <algorithm>

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

LaunchState<Scene> mainScene;
LaunchState<Scene> overlayScene;

template <class T>
void DestroyAll(std::vector<Ref<T>>& doomed) {
    // By index: a destroy hook may doom more.
    for (std::size_t i = 0; i < doomed.size(); ++i) {
        if (T* target = doomed[i]) target->DestroyNow();
    }
    doomed.clear();
}

}  // namespace

Scene::Scene() : root(new SceneObject(*this, "")) {
    // The root has no parent to activate it, and objects below it count on an active ancestor.
    root->activeInHierarchy = true;
}

Scene::~Scene() = default;

Scene& Scene::Main() {
    return *mainScene;
}

Scene& Scene::Overlay() {
    return *overlayScene;
}

void Scene::Build(const std::function<void()>& build) {
    awake = false;
    build();
    Wake();
}

void Scene::Wake() {
    awake = true;
    const std::size_t first = toRefresh.size();
    root->Walk([this](const SceneObject& object) {
        for (const auto& component : object.components) toRefresh.push_back(component.get());
    });
    RefreshFrom(first);
}

void Scene::Load(std::function<void(Scene&)> sceneBuilder) {
    builder = std::move(sceneBuilder);
    Build([this] { builder(*this); });
}

void Scene::Clear() {
    DestroyTopLevel(true);
    graveyard.clear();
}

void Scene::SetEditing(bool value) {
    editing = value;
    if (awake) Wake();
}

int Scene::ObjectCount() const {
    int count = 0;
    root->Walk([&](const SceneObject&) { ++count; });
    // The walk counts the root too.
    return count - 1;
}

void Scene::RunStarts() {
    while (!toStart.empty()) {
        // The sort reads through each reference, so those to destroyed components must go first.
        std::erase(toStart, nullptr);
        std::ranges::sort(toStart, {}, [](const Ref<Component>& component) { return component->runOrder; });
        // A start hook may enlist more components. They land behind this count and are sorted and
        // started in the next round.
        const std::size_t count = toStart.size();
        for (std::size_t i = 0; i < count; ++i) {
            Component* component = toStart[i];
            if (component && component->running && !std::exchange(component->begun, true)) component->Start();
        }
        toStart.erase(toStart.begin(), toStart.begin() + static_cast<std::ptrdiff_t>(count));
    }
}

void Scene::RunOverlays() {
    if (!editing) return;
    for (Component* component : FindAll<Component>()) {
        if (component->enabled) component->DrawOverlay();
    }
}

void Scene::EndFrame() {
    // Destroying objects may doom components again, so both lists are drained until neither has
    // any left.
    while (!doomedComponents.empty() || !doomedObjects.empty()) {
        DestroyAll(doomedComponents);
        DestroyAll(doomedObjects);
    }
    // The flag is cleared before rebuilding, so a request made by the builder holds for the next
    // frame.
    if (std::exchange(reloadRequested, false)) {
        DestroyTopLevel(false);
        if (builder) Build([this] { builder(*this); });
    }
    graveyard.clear();
}

std::uint64_t Scene::NextRunOrder(int band) {
    constexpr int lowestBand = -32768;
    // The band fills the top 16 bits and the creation count the rest. Band -1 gives 32767 and band
    // 0 gives 32768 up there, so the lower band sorts first whatever the counts.
    return static_cast<std::uint64_t>(band - lowestBand) << 48 | ++componentsCreated;
}

bool Scene::Admits(const Component& component) const {
    // A component that has woken may go on running while the scene is being built.
    return (awake || component.woken) && (!editing || component.RunsWhileEditing());
}

void Scene::Enlist(Component& component) {
    if (!component.begun) toStart.emplace_back(component);
    if (component.type->hasFixedStep) fixedSteps.Add(component);
    if (component.type->hasUpdate) updates.Add(component);
    if (component.type->hasLateUpdate) lateUpdates.Add(component);
}

void Scene::RefreshFrom(std::size_t first) {
    std::ranges::sort(toRefresh.begin() + static_cast<std::ptrdiff_t>(first), toRefresh.end(), {},
                      &Component::runOrder);
    // By index and with a fixed end: a hook may push more on top and refresh them, which can move
    // the storage, but it cuts the stack back before returning.
    for (std::size_t i = first, end = toRefresh.size(); i < end; ++i) toRefresh[i]->Refresh();
    toRefresh.resize(first);
}

void Scene::RunFixedSteps() {
    RunStage<&Component::FixedStep>(fixedSteps);
}

void Scene::RunUpdates() {
    RunStage<&Component::Update>(updates);
}

void Scene::RunLateUpdates() {
    RunStage<&Component::LateUpdate>(lateUpdates);
}

template <void (Component::*hook)()>
void Scene::RunStage(ActiveList<Component>& list) {
    RunStarts();
    list.ForEach([](Component& component) {
        // A hook earlier in the pass may enable a listed component that has not started. It is
        // passed over until a later stage has run its start.
        if (component.begun) (component.*hook)();
    });
}

void Scene::DestroyTopLevel(bool includeKept) {
    // Gathered first, since destroying an object changes the list of children.
    std::vector<Ref<SceneObject>> doomed;
    for (const auto& object : root->children) {
        if (includeKept || !object->keptAcrossReloads) doomed.emplace_back(*object);
    }
    // Youngest first, so that the managers built early are still there for those that registered with them.
    std::ranges::reverse(doomed);
    DestroyAll(doomed);
}

}  // namespace coilrun
