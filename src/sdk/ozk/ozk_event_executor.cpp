/*
 * Takes actions from any thread into one queue and drains it in the component's frame update. The
 * queue belongs to the launch and not to the component, so actions posted before an executor
 * exists are kept for it.
 */
#include "sdk/ozk/ozk_event_executor.h"

#include "engine/core/launch_state.h"
#include "engine/scene/scene.h"
#include "sdk/main_thread_executor.h"

namespace coilrun {
namespace {

LaunchState<ActionQueue> eventQueue;

}  // namespace

void OzkEventExecutor::InitializeIfNeeded() {
    if ((instance && instance->IsActiveAndEnabled()) || Scene::Main().Editing()) return;
    instance = Scene::Overlay().Create(std::string(ExecutorName)).Add<OzkEventExecutor>();
}

void OzkEventExecutor::ExecuteOnMainThread(std::function<void()> action) {
    eventQueue->Post(std::move(action));
}

void OzkEventExecutor::Update() {
    eventQueue->Drain(ExecutorName);
}

}  // namespace coilrun
