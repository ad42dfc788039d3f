#include <cstdlib>
#include <exception>
#include <optional>

#include "engine/runtime.h"
#include "engine/storage/preference_file.h"
#include "platform/sdl_host.h"
#include "scene/game_scene.h"

namespace {

constexpr const char* title = "Coilrun";
constexpr const char* dataFolderName = "coilrun";

bool IsAnotherCopy(const std::exception& error) {
    const auto* storeError = dynamic_cast<const coilrun::StoreError*>(&error);
    return storeError && storeError->cause == coilrun::StoreError::Cause::InUse;
}

}  // namespace

int main() {
    using namespace coilrun;
    // It outlives a failure, to tell of it where the player looks.
    std::optional<SdlHost> host;
    try {
        host.emplace(title, dataFolderName);
        std::optional<Runtime> runtime;
        // Opening the window takes longer than building the scene and composing its first frame.
        host->OpenBeside([&host, &runtime] {
            runtime.emplace(*host);
            LaunchGame({});
            runtime->Frame();
        });
        while (host->AwaitFrame()) runtime->Frame();
        return EXIT_SUCCESS;
    } catch (const std::exception& error) {
        SdlHost::Refuse(host, title, dataFolderName,
                        IsAnotherCopy(error) ? std::string("Coilrun is already running.")
                                             : fmt::format("Coilrun cannot run. {}.", error.what()));
    }
    return EXIT_FAILURE;
}
