/*
 * Notes SIGTERM or SIGINT in a flag that `Received` reads, so that the game's loop ends in its own
 * time and not inside the handler.
 */
#include "platform/termination.h"

#include <array>
#include <atomic>
#include <csignal>

#include <SDL.h>

namespace coilrun {
namespace {

constexpr std::array signals{SIGTERM, SIGINT};

std::atomic<bool> received = false;
// The handler may interrupt a thread anywhere, and a lock held by that thread would never be
// released.
static_assert(std::atomic<bool>::is_always_lock_free, "set from a signal handler");

std::array<struct sigaction, signals.size()> previous;

void Receive(int) {
    received = true;
}

}  // namespace

TerminationSignals::TerminationSignals() {
    received = false;
    SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    struct sigaction action {};
    action.sa_handler = Receive;
    sigemptyset(&action.sa_mask);
    // A second signal ends the game at once, as it would without this handler.
    action.sa_flags = SA_RESETHAND;
    // The handlers replaced here are kept for the destructor to put back.
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &action, &previous[i]);
}

TerminationSignals::~TerminationSignals() {
    for (std::size_t i = 0; i < signals.size(); ++i) sigaction(signals[i], &previous[i], nullptr);
}

bool TerminationSignals::Received() {
    return received;
}

}  // namespace coilrun
