/*
 * Builds, copies, moves and destroys the objects of a scene's tree, in which a parent's list owns
 * its children. Objects change hands through LeaveParent and Adopt, which touch neither activity
 * nor placement, so callers refresh these afterwards. Activity spreads down as flags first; then
 * the scene refreshes the components gathered in `toRefresh`. What is destroyed or removed passes
 * to the scene's graveyard and is not freed on the spot.
 */
#include "engine/scene/scene_object.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/type_name.h"
#include "engine/scene/scene.h"

namespace coilrun {
namespace {

template <class T>
std::unique_ptr<T> Extract(std::vector<std::unique_ptr<T>>& owners, const T& item) {
    // From the back, where a pool keeps the copy that it lends next.
    const auto place = std::ranges::find(owners.rbegin(), owners.rend(), &item, &std::unique_ptr<T>::get);
    std::unique_ptr<T> owned = std::move(*place);
    // A reverse iterator's `base()` is one place after its element, so stepping on once gives the
    // forward position of the slot just emptied.
    owners.erase(std::next(place).base());
    return owned;
}

}  // namespace

// `parent`, `activeInHierarchy`, `keptAcrossReloads` and `ending` start at their defaults. A copy
// is thus inactive in the hierarchy until Clone refreshes it, and that change is what queues its
// components.
SceneObject::SceneObject(const SceneObject& original)
    : Entity(original),
      scene(original.scene),
      name(original.name),
      layer(original.layer),
      localPosition(original.localPosition),
      localRotation(original.localRotation),
      localScale(original.localScale),
      activeSelf(original.activeSelf) {}

void SceneObject::SetActive(bool active) {
    activeSelf = active;
    RefreshActivity();
}

SceneObject& SceneObject::Clone(SceneObject* parent) const {
    std::unique_ptr<SceneObject> copy;
    {
        // The scope is told of all originals before the first copy is made, since a component may
        // refer to one that is copied later.
        CloneScope scope;
        Walk([&](const SceneObject& object) {
            scope.Include(object);
            for (const auto& component : object.components) scope.Include(*component);
        });
        copy = CopySubtree();
    }
    SceneObject& clone = (parent ? *parent : scene->Root()).Adopt(std::move(copy));
    clone.RefreshActivity();
    return clone;
}

void SceneObject::Destroy() {
    scene->doomedObjects.emplace_back(this);
}

void SceneObject::DestroyNow() {
    // Set before SetActive, so a hook that switches the object back on cannot activate it, and a
    // second call ends here.
    if (std::exchange(ending, true)) return;
    const std::vector<Component*> doomed = GetAllInChildren<Component>(true);
    // All are disabled before any is destroyed, and stay in memory until the frame ends.
    SetActive(false);
    for (Component* component : doomed) component->End();
    RetireSubtree();
    scene->graveyard.push_back(LeaveParent());
}

void SceneObject::KeepAcrossReloads() {
    if (Parent()) SetParent(nullptr, true);
    keptAcrossReloads = true;
}

void SceneObject::SetParent(SceneObject* value, bool keepWorldTransform) {
    SceneObject& newParent = value ? *value : scene->Root();
    for (const SceneObject* above = &newParent; above; above = above->parent) {
        Check(above != this, "an object cannot be put below itself");
    }
    // All three are worked out while the old parent still holds the object. A world scale of 6
    // under a parent of scale 2 gives a local scale of 3; a parent with a zero axis leaves
    // `localScale` as it was.
    if (keepWorldTransform) {
        const Vec3 parentScale = newParent.WorldScale();
        if (parentScale.x * parentScale.y * parentScale.z != 0) localScale = WorldScale() / parentScale;
        localRotation = glm::inverse(newParent.Rotation()) * Rotation();
        localPosition = newParent.ToLocal(Position());
    }
    newParent.Adopt(LeaveParent());
    MarkMoved();
    RefreshActivity();
}

SceneObject& SceneObject::AddChild(std::string childName) {
    SceneObject& child = Adopt(std::unique_ptr<SceneObject>(new SceneObject(*scene, std::move(childName))));
    // There are no components to refresh yet, so the flag is simply taken over; it fits because
    // `activeSelf` starts true.
    child.activeInHierarchy = activeInHierarchy;
    return child;
}

int SceneObject::SiblingIndex() const {
    const auto& siblings = parent->children;
    return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<SceneObject>::get) -
                            siblings.begin());
}

void SceneObject::SetSiblingIndex(int index) {
    auto& siblings = parent->children;
    std::unique_ptr<SceneObject> self = Extract(siblings, *this);
    // The index is a place in the final list: moving A to 2 in A, B, C first leaves B, C, whose
    // count of 2 is the upper bound, and gives B, C, A.
    siblings.insert(siblings.begin() + std::clamp(index, 0, parent->ChildCount()), std::move(self));
}

// Goes depth first, so a match deep below an early child wins over a later direct child.
SceneObject* SceneObject::FindNamed(std::string_view wanted) {
    if (name == wanted) return this;
    for (const auto& child : children) {
        if (SceneObject* found = child->FindNamed(wanted)) return found;
    }
    return nullptr;
}

void SceneObject::FailMissing(const std::type_info& type) const {
    Fail(fmt::format("{} has no {}", name, TypeName(type)));
}

// Does not wake the component: Add refreshes it afterwards, and Clone does so once the whole copy
// is in place.
void SceneObject::Attach(std::unique_ptr<Component> component, const ComponentType& type) {
    component->object = this;
    component->type = &type;
    component->runOrder = scene->NextRunOrder(component->OrderBand());
    components.push_back(std::move(component));
}

void SceneObject::Remove(Component& component) {
    component.Retire();
    scene->graveyard.push_back(Extract(components, component));
}

SceneObject& SceneObject::Adopt(std::unique_ptr<SceneObject> child) {
    Check(child->scene == scene, "an object cannot move to another scene");
    child->parent = this;
    return *children.emplace_back(std::move(child));
}

std::unique_ptr<SceneObject> SceneObject::LeaveParent() {
    return Extract(parent->children, *this);
}

std::unique_ptr<SceneObject> SceneObject::CopySubtree() const {
    std::unique_ptr<SceneObject> copy(new SceneObject(*this));
    for (const auto& component : components) {
        if (!component->type->copy) Fail(component->Describe() + " cannot be cloned");
        copy->Attach(component->type->copy(*component), *component->type);
    }
    for (const auto& child : children) copy->Adopt(child->CopySubtree());
    return copy;
}

void SceneObject::RefreshActivity() {
    // Every flag is set before any hook runs, so a hook never sees half a subtree.
    const std::size_t first = scene->toRefresh.size();
    SpreadActivity();
    scene->RefreshFrom(first);
}

void SceneObject::SpreadActivity() {
    const bool active = activeSelf && !ending && parent->activeInHierarchy;
    // What lies below depends only on its own flags and this result, so nothing there changes
    // either.
    if (active == activeInHierarchy) return;
    activeInHierarchy = active;
    for (const auto& component : components) scene->toRefresh.push_back(component.get());
    for (const auto& child : children) child->SpreadActivity();
}

void SceneObject::RetireSubtree() {
    // Marked on the objects below as well, so a later DestroyNow on one of them returns at once.
    ending = true;
    Retire();
    for (const auto& component : components) component->Retire();
    for (const auto& child : children) child->RetireSubtree();
}

}  // namespace coilrun
