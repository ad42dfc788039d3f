#pragma once

#include <cstdint>
#include <vector>

namespace coilrun {

/// Names one entity for good: the generation tells it from later tenants of the same slot.
struct Handle {
    std::uint32_t index = 0;
    std::uint32_t generation = 0;

    explicit operator bool() const { return index != 0; }
    bool operator==(const Handle&) const = default;
};

/// Anything that a `Ref` can point at and that can own event handlers. Main thread only.
class Entity {
public:
    Entity();
    /// A copy is another entity: references to the original do not see it.
    Entity(const Entity& original);
    Entity& operator=(const Entity&) = delete;
    virtual ~Entity() { Retire(); }

    Handle GetHandle() const { return handle; }

    /// The entity that a handle names, or null once it is gone.
    static Entity* Find(Handle handle) {
        const Slot& slot = slots[handle.index];
        return slot.generation == handle.generation ? slot.entity : nullptr;
    }

    /// Inside a `CloneScope`, the handle of the entity's copy if it gets one; otherwise the same handle.
    static Handle FollowClone(Handle handle) {
        return cloning && Find(handle) && slots[handle.index].copy ? slots[handle.index].copy : handle;
    }

protected:
    /// Empties every reference to this entity ahead of its destructor.
    void Retire();

private:
    friend class CloneScope;

    struct Slot {
        Entity* entity;
        std::uint32_t generation;
        Handle copy;
    };

    static Handle Reserve();

    // Slot 0 stays empty, so the null handle needs no test of its own.
    static inline std::vector<Slot> slots{Slot{}};
    static inline std::vector<std::uint32_t> freeSlots;
    static inline bool cloning = false;

    Handle handle;
};

/// Gives a group of entities' copies their handles up front, so that a `Ref` copied meanwhile can point
/// at a copy that has not been constructed yet.
class CloneScope {
public:
    CloneScope() { Entity::cloning = true; }
    CloneScope(const CloneScope&) = delete;
    CloneScope& operator=(const CloneScope&) = delete;
    ~CloneScope();

    /// Announces that `original` will be copy-constructed exactly once inside this scope.
    void Include(const Entity& original);

private:
    std::vector<std::uint32_t> originals;
};

}  // namespace coilrun
