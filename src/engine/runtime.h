#pragma once

#include <optional>
#include <string>

#include <fmt/format.h>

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
    /// Once a launch, at the first save that fails; `text` takes the trouble.
    void TellOfFailedSave(const std::optional<std::string>& trouble,
                          fmt::format_string<const std::string&> text);

    Host& host;
    Binding binding;
    double launchedAt;
};

}  // namespace coilrun
