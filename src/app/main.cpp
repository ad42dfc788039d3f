#include <cstdlib>
#include <exception>
#include <optional>

#include "engine/runtime.h"
#include "engine/storage/preference_file.h"
#include "platform/sdl_host.h"
#include "scene/game_scene.h"

int main() {
    using namespace coilrun;
    try {
        SdlHost host("Coilrun", "coilrun");
        std::optional<Runtime> runtime;
        // Opening the window takes longer than building the scene and composing its first frame.
        host.OpenBeside([&host, &runtime] {
            runtime.emplace(host);
            LaunchGame({});
            runtime->Frame();
        });
        while (host.AwaitFrame()) runtime->Frame();
        return EXIT_SUCCESS;
    } catch (const StoreError&) {
        fmt::print(stderr, "Coilrun is already running.\n");
    } catch (const std::exception& error) {
        fmt::print(stderr, "Coilrun cannot run. {}.\n", error.what());
    }
    return EXIT_FAILURE;
}
