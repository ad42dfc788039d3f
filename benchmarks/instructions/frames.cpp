// Plays a run on the real scene, each frame drawn through OpenGL as the window draws it, for `count` to count
// under callgrind: it instruments the timed frames alone, and collects within the runtime's frame.
//
//     frames levels|versus FRAMES

#include <charconv>
#include <string_view>

#include <valgrind/callgrind.h>

#include "engine/render/graphics.h"
#include "play_run.h"

namespace coilrun {
namespace {

constexpr int warmFrames = 600;
/// The window's size at launch.
constexpr glm::ivec2 window{540, 960};

int Play(bool versus, int frames) {
    Run run(versus ? "Mode.Versus" : "Mode.Levels", true, window);
    void (*frame)(Run&) = versus ? CrowdedFrame : [](Run& run) { run.Frame(); };
    for (int warm = 0; warm < warmFrames; ++warm) frame(run);
    // From here on every frame is drawn, with an atlas that lacks what came before: that costs the same.
    run.player.host.TakePicture();
    CALLGRIND_START_INSTRUMENTATION;
    for (int timed = 0; timed < frames; ++timed) frame(run);
    return 0;
}

}  // namespace
}  // namespace coilrun

int main(int argc, char** argv) {
    const std::string_view mode = argc > 1 ? argv[1] : "";
    int frames = 0;
    if (argc != 3 || (mode != "levels" && mode != "versus") ||
        std::from_chars(argv[2], argv[2] + std::string_view(argv[2]).size(), frames).ec != std::errc()) {
        std::fputs("usage: frames levels|versus FRAMES\n", stderr);
        return 2;
    }
    return coilrun::Play(mode == "versus", frames);
}
