#pragma once

#include <array>
#include <concepts>
#include <cstddef>
#include <memory>
#include <new>
#include <type_traits>
#include <utility>

#include "engine/core/entity.h"

namespace coilrun {

/// A function to call later. With an owner, it does nothing once the owner is gone; empty, it does nothing
/// at all. Copying never allocates, and neither does making one from a method or a few captured pointers.
template <class... Args>
class Callback {
public:
    Callback() = default;
    Callback(std::nullptr_t) {}

    template <class Function>
    requires(!std::same_as<Function, Callback> && std::invocable<const Function&, Args...>)
        Callback(Function function) {
        Store(std::move(function));
    }

    /// `function` is a method of the owner or any callable. It may leave out all the arguments.
    template <class Owner, class Function>
    Callback(Owner* owner, Function function) : owner(owner->GetHandle()) {
        if constexpr (std::is_member_function_pointer_v<Function>) {
            Store([owner, function]([[maybe_unused]] Args... args) {
                if constexpr (std::is_invocable_v<Function, Owner*, Args...>) {
                    (owner->*function)(args...);
                } else {
                    (owner->*function)();
                }
            });
        } else if constexpr (std::is_invocable_v<const Function&, Args...>) {
            Store(std::move(function));
        } else {
            Store([function = std::move(function)](Args...) { function(); });
        }
    }

    /// Whether calling it would do anything.
    explicit operator bool() const { return invoke && (!owner || Entity::Find(owner)); }
    bool IsOwnedBy(const Entity* entity) const { return owner == entity->GetHandle(); }

    void operator()(Args... args) const {
        if (!*this) return;
        // The function may replace or destroy the very callback that holds it.
        const Callback running = *this;
        running.invoke(running.boxed ? running.boxed.get() : running.storage.data(), args...);
    }

private:
    static constexpr std::size_t inlineSize = 3 * sizeof(void*);

    template <class Function>
    void Store(Function function) {
        if constexpr (sizeof(Function) <= inlineSize && std::is_trivially_copy_constructible_v<Function> &&
                      std::is_trivially_destructible_v<Function>) {
            new (storage.data()) Function(function);
        } else {
            boxed = std::make_shared<Function>(std::move(function));
        }
        invoke = [](const void* stored, Args... args) { (*static_cast<const Function*>(stored))(args...); };
    }

    Handle owner;
    void (*invoke)(const void*, Args...) = nullptr;
    alignas(void*) std::array<std::byte, inlineSize> storage{};
    std::shared_ptr<const void> boxed;
};

}  // namespace coilrun
