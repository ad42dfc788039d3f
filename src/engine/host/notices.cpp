/*
 * Logs each notice, stores it for the launch and then tells the listeners.
 */
#include "engine/host/notices.h"

#include "engine/core/launch_state.h"
#include "engine/core/log.h"

namespace coilrun {
namespace {

LaunchState<std::vector<std::string>> posted;

}  // namespace

void Notices::Post(std::string text) {
    Log::Error("{}", text);
    posted->push_back(std::move(text));
    // `text` has been moved from, so the stored copy is passed.
    onNotice.Raise(posted->back());
}

const std::vector<std::string>& Notices::Posted() {
    return *posted;
}

}  // namespace coilrun
