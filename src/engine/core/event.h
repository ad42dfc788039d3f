#pragma once

#include <cstddef>
#include <cstdint>
#include <limits>
#include <vector>

#include "engine/core/callback.h"

namespace coilrun {

/// Calls its handlers in subscription order, over the list as it stood when raised. Raising is re-entrant and
/// allocates nothing. A handler dies with its owner, so only a living owner ever needs to unsubscribe.
template <class... Args>
class Event {
public:
    Event() = default;
    /// A copy starts without subscribers.
    Event(const Event&) {}
    Event& operator=(const Event&) = delete;
    ~Event() = default;

    /// `function` is a method of the owner or any callable. It may leave out all the arguments.
    template <class Owner, class Function>
    void Subscribe(Owner* owner, Function function) {
        Append(Callback<Args...>(owner, std::move(function)));
    }

    /// Removes every handler of that owner.
    void Unsubscribe(const Entity* owner) {
        for (Handler& handler : handlers) {
            if (handler.lastRaise == forever && handler.callback.IsOwnedBy(owner)) handler.lastRaise = raises;
        }
        DropEnded();
    }

    void Clear() {
        for (Handler& handler : handlers) {
            if (handler.lastRaise == forever) handler.lastRaise = raises;
        }
        DropEnded();
    }

    void Raise(Args... args) {
        const std::uint64_t raise = ++raises;
        const std::size_t count = handlers.size();
        const Nesting nesting(depth);
        for (std::size_t i = 0; i < count; ++i) {
            if (raise <= handlers[i].lastRaise) handlers[i].callback(args...);
        }
    }

    std::size_t SubscriberCount() const {
        std::size_t count = 0;
        for (const Handler& handler : handlers) count += handler.Ended() ? 0 : 1;
        return count;
    }

private:
    static constexpr std::uint64_t forever = std::numeric_limits<std::uint64_t>::max();

    struct Handler {
        Callback<Args...> callback;
        /// A handler that was removed is still called by the raises that had already begun.
        std::uint64_t lastRaise = forever;

        bool Ended() const { return lastRaise != forever || !callback; }
    };

    struct Nesting {
        explicit Nesting(int& depth) : depth(++depth) {}
        ~Nesting() { --depth; }
        int& depth;
    };

    void Append(Callback<Args...> callback) {
        if (handlers.size() == handlers.capacity()) DropEnded();
        handlers.push_back({std::move(callback)});
    }

    void DropEnded() {
        if (depth == 0) std::erase_if(handlers, [](const Handler& handler) { return handler.Ended(); });
    }

    std::vector<Handler> handlers;
    std::uint64_t raises = 0;
    int depth = 0;
};

}  // namespace coilrun
