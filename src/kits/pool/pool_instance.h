#pragma once

#include "engine/core/event.h"
#include "engine/scene/component.h"

namespace coilrun {

class PoolInstance;

/// The side of a pool that its instances know.
class PoolBase : public Component {
public:
    /// Puts a lent instance to rest: inactive, below the pool, at its origin.
    virtual void DestroyPoolInstance(PoolInstance& instance);
};

/// The base of everything that a pool lends.
class PoolInstance : public Component {
public:
    PoolInstance() = default;
    /// A copy of a pool's model is an ordinary instance, which belongs to no pool yet.
    PoolInstance(const PoolInstance& original) : Component(original) {}

    /// Raised at each hand-back, also when the object was in its pool already.
    Event<> onDestroyPoolInstance;
    /// False makes the object impossible to hand back.
    bool canDestroy = true;

    void Initialize(PoolBase& owner) { pool = owner; }
    bool CanDestroy() const { return canDestroy && !destroyed; }
    /// Whether the object is in its pool.
    bool PoolInstanceIsDestroyed() const { return destroyed; }
    void SetPoolInstanceIsDestroyed(bool value) { destroyed = value; }

    /// Hands the object back. One that no pool made is destroyed instead.
    virtual void DestroyPoolInstance();

protected:
    /// Runs just before the object goes into its pool, the first time before it has woken.
    virtual void OnDestroy_Pool() {}

private:
    friend class PoolBase;

    bool destroyed = false;
    Ref<PoolBase> pool;
};

}  // namespace coilrun
