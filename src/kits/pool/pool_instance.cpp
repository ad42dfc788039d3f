/*
 * Takes lent objects back: an instance passes itself to its pool, which parks it, or is destroyed
 * if it has none.
 */
#include "kits/pool/pool_instance.h"

#include "engine/scene/scene_object.h"

namespace coilrun {

void PoolBase::DestroyPoolInstance(PoolInstance& instance) {
    if (!instance.CanDestroy()) return;
    instance.OnDestroy_Pool();
    SceneObject& resting = instance.Object();
    resting.SetParent(&Object());
    resting.SetLocalPosition(Vec3(0));
    // Set before the deactivation, so code that runs during it already sees the object as pooled.
    instance.destroyed = true;
    resting.SetActive(false);
}

void PoolInstance::DestroyPoolInstance() {
    if (!canDestroy) return;
    if (pool) {
        pool->DestroyPoolInstance(*this);
    } else {
        Object().Destroy();
    }
    onDestroyPoolInstance.Raise();
}

}  // namespace coilrun
