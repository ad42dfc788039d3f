#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/host/host.h"

namespace coilrun {

/// One launch of the app on a host, from opening the store to destroying the scenes. There is one at a time.
class Runtime {
public:
    /// Throws `StoreError` when another copy of the game holds the saved progress.
    explicit Runtime(Host& host);
    Runtime(const Runtime&) = delete;
    Runtime& operator=(const Runtime&) = delete;
    ~Runtime();

    void Frame();

private:
    /// Ends the launch's state, also when the constructor fails halfway.
    struct Binding {
        explicit Binding(Host& host);
        Binding(const Binding&) = delete;
        Binding& operator=(const Binding&) = delete;
        ~Binding();
    };

    void OpenStore();
    /// Tells the player of trouble with saving that has lasted, once for each stretch of it.
    void Save();
    void SaveAtQuit();
    /// In a box over the first picture at launch, and in the game's own notices after it.
    void Tell(std::string message);

    Host& host;
    Binding binding;
    double launchedAt;
    /// Told once the first picture is up.
    std::vector<std::string> launchMessages;
    bool pictured = false;
    /// Since when the changes have failed to be saved.
    std::optional<double> failingSince;
    bool failureTold = false;
};

}  // namespace coilrun
