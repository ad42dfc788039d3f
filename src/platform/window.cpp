#include "platform/window.h"

#include <string_view>
#include <utility>

namespace coilrun {
namespace {

/// Nine sixteenths as wide as it is tall, and nine tenths of the desktop's height.
glm::ivec2 PlannedSize() {
    SDL_Rect desktop{0, 0, 1920, 1080};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = desktop.h * 9 / 10 / 16 * 16;
    return {height * 9 / 16, height};
}

void SetHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
    // Fixed-function OpenGL draws a picture's textured triangles to the same pixels as the renderer's
    // shaders, and compiling those shaders took over half of the renderer's start.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

/// On a thread of its own: nothing else talks to the display until it is loaded.
void LoadDriver() {
    if (SDL_GL_LoadLibrary(nullptr) != 0) ThrowSdlError("OpenGL is not available");
}

/// Made on a thread of its own, and let go there so that the main thread can take its context up.
std::unique_ptr<PictureRenderer> MakeRenderer(SDL_Window* window) {
    auto renderer = std::make_unique<PictureRenderer>(*window, true);
    SDL_GL_MakeCurrent(window, nullptr);
    return renderer;
}

}  // namespace

Window::Window(const char* title) : title(title), size(PlannedSize()), viewport(size, size) {
    // Without a display SDL falls back on these, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to show the game on");
    }
    SetHints();
    SDL_StopTextInput();
    loading = std::async(std::launch::async, LoadDriver);
}

void Window::Open() const {
    if (window) return;
    loading.get();
    constexpr Uint32 flags =
        SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL;
    window = Made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags),
                  "The window could not be opened");
    // The window holds the driver now.
    SDL_GL_UnloadLibrary();
    SDL_SetWindowMinimumSize(window.get(), 180, 320);
    Measure();
    making = std::async(std::launch::async, MakeRenderer, window.get());
}

void Window::AwaitRenderer() const {
    Open();
    if (!renderer) renderer = making.get();
}

void Window::Measure() const {
    glm::ivec2 pixels;
    glm::ivec2 points;
    SDL_GL_GetDrawableSize(Sdl(), &pixels.x, &pixels.y);
    SDL_GetWindowSize(Sdl(), &points.x, &points.y);
    viewport = Viewport(pixels, points);
}

bool Window::IsMinimised() const {
    return shown && (SDL_GetWindowFlags(Sdl()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Sdl()), &mode);
    return mode.refresh_rate > 0 ? mode.refresh_rate : 60;
}

void Window::Show(const Picture& picture) {
    AwaitRenderer();
    if (!std::exchange(shown, true)) SDL_ShowWindow(Sdl());
    renderer->Draw(picture, {viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y});
    SDL_RenderPresent(renderer->Sdl());
}

}  // namespace coilrun
