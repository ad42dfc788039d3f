#pragma once

namespace coilrun {

/// Tells an end asked by the system, SIGTERM or SIGINT, from the user's closing the window, which SDL would
/// turn into the same quit. Make it before SDL starts; there is one at a time.
class TerminationSignals {
public:
    TerminationSignals();
    TerminationSignals(const TerminationSignals&) = delete;
    TerminationSignals& operator=(const TerminationSignals&) = delete;
    ~TerminationSignals();

    /// From any thread.
    static bool Received();
};

}  // namespace coilrun
