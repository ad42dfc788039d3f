// Preloaded into an SDL2 program, this measures it from outside. It holds the mouse down and sways it, times
// the frames that follow, prints one line of figures, and asks the program to quit. With PROBE_FIRST_FRAME
// set it prints when the first frame was shown and ends the process there.

#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <ctime>

#include <SDL.h>
#include <dlfcn.h>
#include <unistd.h>

namespace {

constexpr int pressFrame = 60;
constexpr int firstTimedFrame = 150;
// The swaying finger loses a run some 420 frames after its press at the soonest, of the seeds tried.
constexpr int lastFrame = 450;

double Seconds(clockid_t clock) {
    timespec now{};
    clock_gettime(clock, &now);
    return static_cast<double>(now.tv_sec) + static_cast<double>(now.tv_nsec) * 1e-9;
}

void MoveMouse(SDL_Renderer* renderer, int frame) {
    int width = 0;
    int height = 0;
    SDL_GetRendererOutputSize(renderer, &width, &height);
    const int x = width / 2 + static_cast<int>(std::sin(frame / 30.0) * width / 12);
    const int y = height * 2 / 3;
    SDL_Event event =
        frame == pressFrame
            ? SDL_Event{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = x, .y = y}}
            : SDL_Event{.motion = {.type = SDL_MOUSEMOTION, .x = x, .y = y}};
    SDL_PushEvent(&event);
}

}  // namespace

void SDL_RenderPresent(SDL_Renderer* renderer) {
    static const auto present =
        reinterpret_cast<decltype(&SDL_RenderPresent)>(dlsym(RTLD_NEXT, "SDL_RenderPresent"));
    static int frame = 0;
    static double firstFrameAt = 0;
    static double timedFrom = 0;

    present(renderer);
    if (++frame == 1) firstFrameAt = Seconds(CLOCK_MONOTONIC);
    if (frame == 1 && std::getenv("PROBE_FIRST_FRAME")) {
        std::printf("%f 0\n", firstFrameAt);
        std::fflush(stdout);
        _exit(0);
    }
    if (frame >= pressFrame) MoveMouse(renderer, frame);
    if (frame == firstTimedFrame) timedFrom = Seconds(CLOCK_THREAD_CPUTIME_ID);
    if (frame == lastFrame) {
        std::printf("%f %f\n", firstFrameAt,
                    (Seconds(CLOCK_THREAD_CPUTIME_ID) - timedFrom) / (lastFrame - firstTimedFrame));
        SDL_Event quit{.type = SDL_QUIT};
        SDL_PushEvent(&quit);
    }
}
