/*
 * Hands out slots and reuses them, so a handle resolves only until its entity retires. A clone
 * scope reserves the copies' handles first, and the copy constructor then claims them.
 */
#include "engine/core/entity.h"

namespace coilrun {

Entity::Entity() : handle(Reserve()) {
    slots[handle.index].entity = this;
}

Entity::Entity(const Entity& original) : handle(FollowClone(original.handle)) {
    // No copy of the original was announced, so this one takes a slot of its own.
    if (handle == original.handle) handle = Reserve();
    slots[handle.index].entity = this;
}

void Entity::Retire() {
    // After an early retirement the destructor comes here again, when the slot may already have
    // another tenant.
    if (Find(handle) != this) return;
    slots[handle.index] = {.entity = nullptr, .generation = handle.generation + 1};
    freeSlots.push_back(handle.index);
}

Handle Entity::Reserve() {
    if (freeSlots.empty()) {
        freeSlots.push_back(static_cast<std::uint32_t>(slots.size()));
        slots.push_back({});
    }
    const std::uint32_t index = freeSlots.back();
    freeSlots.pop_back();
    return {index, slots[index].generation};
}

CloneScope::~CloneScope() {
    for (const std::uint32_t index : originals) Entity::slots[index].copy = {};
    Entity::cloning = false;
}

void CloneScope::Include(const Entity& original) {
    const Handle copy = Entity::Reserve();
    Entity::slots[original.handle.index].copy = copy;
    originals.push_back(original.handle.index);
}

}  // namespace coilrun
