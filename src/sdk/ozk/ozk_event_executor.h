#pragma once

#include <functional>
#include <string_view>

#include "engine/scene/component.h"

namespace coilrun {

/// Runs the plugin's queued events on the main thread, once a frame. Without an executor they wait.
class OzkEventExecutor final : public Component {
public:
    static constexpr std::string_view ExecutorName = "OzkEventExecutor";

    /// Makes the executor when there is no enabled one. It lives in the overlay scene, which is never
    /// reloaded.
    static void InitializeIfNeeded();
    /// From any thread. What is queued while the queue is being drained runs in the next frame.
    static void ExecuteOnMainThread(std::function<void()> action);

private:
    void Update() override;

    static inline Ref<OzkEventExecutor> instance;
};

}  // namespace coilrun
