#include "engine/core/launch_state.h"

#include <utility>

namespace coilrun {

void LaunchStateBase::ResetAll() {
    // No lock is held meanwhile: a state's destructor may wait for a thread that is using another state.
    const auto takeYoungest = [] {
        const std::scoped_lock lock(Mutex());
        return youngest ? std::exchange(youngest, youngest->older) : nullptr;
    };
    while (LaunchStateBase* state = takeYoungest()) state->Reset();
}

std::recursive_mutex& LaunchStateBase::Mutex() {
    static std::recursive_mutex mutex;
    return mutex;
}

void LaunchStateBase::Enlist() {
    older = std::exchange(youngest, this);
}

}  // namespace coilrun
