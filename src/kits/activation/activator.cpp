/*
 * Switches groups of scene members so that one group is shown and the rest are hidden. A new index
 * goes through `SetSelectedIndex` to `UpdateActivation`, which shows the selected group before it
 * hides the others. Hiding passes the selected group along, so a member that both groups show
 * stays on.
 */
#include "kits/activation/activator.h"

#include <algorithm>
#include <iterator>

#include "engine/core/math.h"

namespace coilrun {
namespace {

template <class T>
using Members = std::vector<Ref<T>>;

template <class T>
bool Lists(const Members<T>& members, const T& member) {
    return std::ranges::find(members, &member, &Ref<T>::Get) != members.end();
}

// True for a list with no entries and for one that holds nothing but null references.
template <class T>
bool NoneLeft(const Members<T>& members) {
    return std::ranges::none_of(members, &Ref<T>::Get);
}

// Null members are skipped. Switching on is unconditional, but switching off spares a member that
// `selected` shows, unless `selected` is null.
template <class T>
void Switch(const Members<T>& members, void (T::*set)(bool), bool on, const ActivationGroup* selected) {
    for (T* member : members) {
        if (member && (on || !selected || !selected->Contains(*member))) (member->*set)(on);
    }
}

}  // namespace

bool ActivationGroup::IsEmpty() const {
    return NoneLeft(activationControllers) && NoneLeft(gameObjects) && NoneLeft(components) &&
           NoneLeft(gameObjectsToDeactivate) && NoneLeft(componentsToDeactivate);
}

bool ActivationGroup::Contains(const ActivationControllerBase& controller) const {
    return Lists(activationControllers, controller);
}

bool ActivationGroup::Contains(const Component& component) const {
    return Lists(components, component);
}

bool ActivationGroup::Contains(const SceneObject& object) const {
    return Lists(gameObjects, object);
}

void ActivationGroup::Activate(bool activate, const ActivationGroup* selected) const {
    Switch(activationControllers, &ActivationControllerBase::SetActive, activate, selected);
    Switch(components, &Component::SetEnabled, activate, selected);
    Switch(gameObjects, &SceneObject::SetActive, activate, selected);
    // These two lists work the other way round: hiding the group switches them on.
    Switch(componentsToDeactivate, &Component::SetEnabled, !activate, selected);
    Switch(gameObjectsToDeactivate, &SceneObject::SetActive, !activate, selected);
}

void Activator::Wake() {
    selectedIndex = ClampIndex(selectedIndex);
    ForceUpdate();
}

void Activator::SetSelectedIndex(int value) {
    // The nearest group is compared, but the raw value is stored. With three groups, 7 does
    // nothing while 2 is selected; while 0 is selected, 7 is stored and no group is shown.
    if (ClampIndex(value) == selectedIndex) return;
    selectedIndex = value;
    UpdateActivation();
}

// With no groups the upper bound is -1, and the outer `max` still gives 0.
int Activator::ClampIndex(int index) const {
    return std::max(0, std::min(index, static_cast<int>(activationGroups.size()) - 1));
}

void Activator::UpdateActivation() {
    ForceActive(selectedIndex);
    for (const ActivationGroup& group : activationGroups) {
        // Read each time: a member that was switched may have selected another group.
        const ActivationGroup* selected = GroupAt(selectedIndex);
        if (&group != selected) group.Activate(false, selected);
    }
}

void Activator::ForceActive(int index) {
    if (const ActivationGroup* group = GroupAt(index)) group->Activate(true, nullptr);
}

void Activator::ForceReset() {
    // The null group spares nothing, so members of the selected group go off too before they come
    // back on.
    for (const ActivationGroup& group : activationGroups) group.Activate(false, nullptr);
    UpdateActivation();
}

void Activator::ForceUpdate() {
    // Rounds down, so 1.9 still selects group 1.
    if (animateIndex) SetSelectedIndex(FloorToInt(animatedIndex));
}

const ActivationGroup* Activator::GroupAt(int index) const {
    return index >= 0 && index < std::ssize(activationGroups) ? &activationGroups[index] : nullptr;
}

void ActivationController_BinaryActivator::OnEnable() {
    if (!active && !FirstActive()) OnActiveChange();
}

}  // namespace coilrun
