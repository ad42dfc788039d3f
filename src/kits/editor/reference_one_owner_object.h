#pragma once

#include "engine/scene/scene_object.h"

namespace coilrun {

/// Records whom an object or a component belongs to. When it owns that resource, it takes it along as it
/// goes.
class Reference_OneOwner_Object {
public:
    Reference_OneOwner_Object() = default;
    Reference_OneOwner_Object(const Reference_OneOwner_Object&) = delete;
    Reference_OneOwner_Object& operator=(const Reference_OneOwner_Object&) = delete;

    ~Reference_OneOwner_Object() {
        if (!ownResource) return;
        if (auto* object = dynamic_cast<SceneObject*>(Reference())) object->DestroyNow();
        if (auto* component = dynamic_cast<Component*>(Reference())) component->DestroyNow();
    }

    void Create(Entity* newReference, Entity* newOwner, bool owns) {
        reference = newReference;
        owner = newOwner;
        ownResource = owns;
    }

    Entity* Reference() const { return reference; }
    void SetReference(Entity* value) { reference = value; }
    Entity* Owner() const { return owner; }

private:
    Ref<Entity> reference;
    Ref<Entity> owner;
    bool ownResource = false;
};

}  // namespace coilrun
