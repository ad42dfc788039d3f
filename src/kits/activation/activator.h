#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "kits/activation/activation_controller.h"

namespace coilrun {

/// What one choice of an `Activator` switches.
struct ActivationGroup {
    // On while the group is shown.
    std::vector<Ref<ActivationControllerBase>> activationControllers;
    std::vector<Ref<SceneObject>> gameObjects;
    std::vector<Ref<Component>> components;
    // Off while the group is shown.
    std::vector<Ref<SceneObject>> gameObjectsToDeactivate;
    std::vector<Ref<Component>> componentsToDeactivate;

    bool IsEmpty() const;
    bool Contains(const ActivationControllerBase& controller) const;
    bool Contains(const Component& component) const;
    bool Contains(const SceneObject& object) const;

    /// Never switches off a member that `selectedActivationGroup` keeps on.
    void Activate(bool activate, const ActivationGroup* selectedActivationGroup) const;
};

/// Shows one group and hides the rest. An index outside the list hides them all. The groups keep the state
/// that the scene gave them until the index first changes.
class Activator : public Component {
public:
    /// Once awake, change it with `SetSelectedIndex`.
    int selectedIndex = 0;
    /// Makes the index follow `animatedIndex`, which an animation drives.
    bool animateIndex = false;
    float animatedIndex = 0;
    std::vector<ActivationGroup> activationGroups;

    int SelectedIndex() const { return selectedIndex; }
    /// Does nothing when the nearest group to `value` is the selected one.
    void SetSelectedIndex(int value);
    int ClampIndex(int index) const;

    /// Shows the selected group and hides the others.
    void UpdateActivation();
    /// Shows a group beside the selected one.
    void ForceActive(int index);
    /// Hides every group and then shows the selected one afresh.
    void ForceReset();
    /// Applies the animated index now.
    void ForceUpdate();

private:
    void Wake() override;
    void Start() override { ForceUpdate(); }
    void LateUpdate() override { ForceUpdate(); }

    const ActivationGroup* GroupAt(int index) const;
};

/// Shows and hides by selecting one of two groups of an activator.
class ActivationController_BinaryActivator : public ActivationControllerBase {
public:
    int activeIndex = 1;
    int inactiveIndex = 0;
    Ref<Activator> activator;

private:
    void OnEnable() override;
    void OnActiveChange() override { activator->SetSelectedIndex(active ? activeIndex : inactiveIndex); }
    void OnDeactivationEnd() override { OnActiveChange(); }
};

}  // namespace coilrun
