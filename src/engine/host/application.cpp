/*
 * Combines the window's focus and a count of suspensions into one focus state, and raises
 * `onFocus` only when that combined state changes. Each change to either part therefore ends in
 * `AnnounceFocus`.
 */
#include "engine/host/application.h"

#include <utility>

#include "engine/core/check.h"
#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

struct Focus {
    int suspensions = 0;
    bool windowFocused = true;
    bool announced = true;
};

LaunchState<Focus> focus;
LaunchState<bool> quitting;

void AnnounceFocus() {
    const bool focused = Application::HasFocus();
    // The new state is stored before the event is raised, so a handler that suspends or resumes in
    // turn is compared with it.
    if (std::exchange(focus->announced, focused) != focused) Application::onFocus.Raise(focused);
}

}  // namespace

std::string_view Application::Version() {
    return APPLICATION_VERSION;
}

bool Application::HasFocus() {
    return focus->windowFocused && !IsSuspended();
}

void Application::SetWindowFocus(bool focused) {
    focus->windowFocused = focused;
    AnnounceFocus();
}

void Application::Suspend() {
    ++focus->suspensions;
    AnnounceFocus();
}

void Application::Resume() {
    Check(IsSuspended(), "the game was resumed more often than it was suspended");
    --focus->suspensions;
    AnnounceFocus();
}

bool Application::IsSuspended() {
    return focus->suspensions > 0;
}

void Application::AnnounceQuit() {
    *quitting = true;
    // The flag is set by now, so handlers already find `IsQuitting` true.
    onQuit.Raise();
}

bool Application::IsQuitting() {
    return *quitting;
}

}  // namespace coilrun
