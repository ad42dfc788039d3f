#pragma once

#include "engine/host/headless_host.h"
#include "engine/runtime.h"
#include "engine/scene/scene.h"
#include "engine/storage/temporary_folder.h"

namespace coilrun {

/// A launched app with an empty scene, which sleeps until it is woken. Every frame is drawn.
class EmptyApp {
public:
    EmptyApp() {
        host.dataFolder = folder.Path();
        host.wantsPicture = true;
        runtime.emplace(host);
    }

    void Frame() {
        host.Advance(1.0 / 60);
        runtime->Frame();
    }

    HeadlessHost host;

private:
    TemporaryFolder folder;
    std::optional<Runtime> runtime;
};

}  // namespace coilrun
