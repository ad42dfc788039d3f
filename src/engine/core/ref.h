#pragma once

#include <concepts>
#include <cstddef>

#include "engine/core/check.h"
#include "engine/core/entity.h"

namespace coilrun {

/// Cold and out of line, so that each use of a reference carries only its test.
[[noreturn, gnu::cold, gnu::noinline]] inline void FailEmptyReference() {
    Fail("an empty reference was used");
}

/// A reference that reads as empty once its target is destroyed. It converts to and from a pointer, and
/// follows the copy when it is cloned together with its target.
template <class T>
class Ref {
public:
    Ref() = default;
    Ref(std::nullptr_t) {}
    Ref(T* target) : handle(target ? target->GetHandle() : Handle{}) {}
    Ref(T& target) : handle(target.GetHandle()) {}
    template <class Derived>
    Ref(const Ref<Derived>& other) requires std::convertible_to<Derived*, T*> : Ref(other.Get()) {}

    Ref(const Ref& other) : handle(Entity::FollowClone(other.handle)) {}
    Ref(Ref&&) noexcept = default;
    Ref& operator=(const Ref&) = default;
    Ref& operator=(Ref&&) noexcept = default;
    ~Ref() = default;

    T* Get() const { return static_cast<T*>(Entity::Find(handle)); }
    operator T*() const { return Get(); }
    T* operator->() const { return &**this; }
    T& operator*() const {
        T* target = Get();
        if (!target) [[unlikely]]
            FailEmptyReference();
        return *target;
    }

private:
    Handle handle;
};

}  // namespace coilrun
