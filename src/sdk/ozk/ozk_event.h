#pragma once

#include <functional>
#include <memory>
#include <mutex>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/launch_state.h"

namespace coilrun {

/// A list of named handlers that any thread may change or read, for as long as the launch lasts. Each change
/// makes a new list, so a dispatch keeps the one it began with and calls it under no lock.
template <class... Args>
class OzkEvent {
public:
    struct Handler {
        std::string name;
        std::function<void(Args...)> call;
    };
    using Handlers = std::vector<Handler>;

    void Add(std::string name, std::function<void(Args...)> call) {
        Change([&](Handlers& handlers) { handlers.push_back({std::move(name), std::move(call)}); });
    }

    /// Removes every handler of that name.
    void Remove(std::string_view name) {
        Change([&](Handlers& handlers) {
            std::erase_if(handlers, [&](const Handler& handler) { return handler.name == name; });
        });
    }

    /// Never null.
    std::shared_ptr<const Handlers> Snapshot() {
        State& current = *state;
        const std::scoped_lock lock(current.mutex);
        return current.handlers;
    }

private:
    struct State {
        State() : handlers(std::make_shared<Handlers>()) {}

        std::mutex mutex;
        std::shared_ptr<const Handlers> handlers;
    };

    template <class Edit>
    void Change(const Edit& edit) {
        State& current = *state;
        const std::scoped_lock lock(current.mutex);
        auto changed = std::make_shared<Handlers>(*current.handlers);
        edit(*changed);
        current.handlers = std::move(changed);
    }

    LaunchState<State> state;
};

}  // namespace coilrun
