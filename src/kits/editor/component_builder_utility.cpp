/*
 * Strips components from an object by running type tests on each, either in place or on a fresh
 * clone.
 */
#include "kits/editor/component_builder_utility.h"

#include <algorithm>

namespace coilrun::ComponentBuilderUtility {

void DestroyComponents(SceneObject& object, std::span<const ComponentTest> componentTypes,
                       bool keepComponentTypes, bool immediateDestruction) {
    for (Component* component : object.GetAll<Component>()) {
        const bool matches =
            std::ranges::any_of(componentTypes, [&](ComponentTest is) { return is(*component); });
        // Equal flags mean the component stays: a match when the listed types are kept, or a
        // non-match when they are the ones to go.
        if (matches == keepComponentTypes) continue;
        if (immediateDestruction) {
            component->DestroyNow();
        } else {
            component->Destroy();
        }
    }
}

SceneObject& CopyComponents(std::string name, const SceneObject& object,
                            std::span<const ComponentTest> componentTypesToCopy) {
    SceneObject& copy = object.Clone(nullptr);
    copy.SetName(std::move(name));
    // Immediate destruction, so the caller receives a copy that is already stripped.
    DestroyComponents(copy, componentTypesToCopy, true, true);
    return copy;
}

}  // namespace coilrun::ComponentBuilderUtility
