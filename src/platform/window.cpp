#include "platform/window.h"

#include <string_view>
#include <utility>

#include <dlfcn.h>
#include <fmt/format.h>
// Last, for its macros.
#include <X11/Xlib.h>

namespace coilrun {
namespace {

/// The shape of a phone held upright, wide by tall.
constexpr glm::ivec2 phone{9, 16};
/// The window's share of the desktop's height, in tenths.
constexpr int tenthsOfTheDesktop = 9;
/// Where the display does not say how large its desktop is.
constexpr SDL_Rect someDesktop{0, 0, 1920, 1080};
/// Below this the game's screens cannot be read.
constexpr glm::ivec2 smallest{180, 320};
/// Where the display does not say how often it refreshes.
constexpr int someRefreshRate = 60;

/// The shape of a phone, and nine tenths of the desktop's height: a whole number of the shape's steps.
glm::ivec2 PlannedSize() {
    SDL_Rect desktop;
    if (SDL_GetDisplayUsableBounds(0, &desktop) != 0) desktop = someDesktop;
    const int height = desktop.h * tenthsOfTheDesktop / 10 / phone.y * phone.y;
    return {height * phone.x / phone.y, height};
}

void SetHints() {
    SDL_SetHint(SDL_HINT_TOUCH_MOUSE_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_TOUCH_EVENTS, "0");
    SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
    SDL_SetHint(SDL_HINT_VIDEO_X11_NET_WM_BYPASS_COMPOSITOR, "0");
}

/// SDL's video on X11 chooses between GLX and EGL as it starts.
void RestartVideoThroughEgl() {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Should the display not take it back, SDL would fall back on a driver that shows nothing.
    SDL_SetHint(SDL_HINT_VIDEODRIVER, "x11");
    if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) ThrowSdlError("The display could not be opened again");
    // Video starts taking text, which the game asks for only in a text field.
    SDL_StopTextInput();
}

/// Xlib ends the process at an X error that nobody handles, and OpenGL without a driver for the display makes
/// one as it starts. While it lives, such an error is let pass, and the attempt fails further on. Xlib is
/// there only when SDL's video uses it.
class XErrorsLetPass {
public:
    XErrorsLetPass() {
        if (void* xlib = dlopen("libX11.so.6", RTLD_LAZY | RTLD_NOLOAD)) {
            setHandler = reinterpret_cast<decltype(&XSetErrorHandler)>(dlsym(xlib, "XSetErrorHandler"));
            dlclose(xlib);
        }
        if (setHandler) previous = setHandler([](Display*, XErrorEvent*) { return 0; });
    }
    XErrorsLetPass(const XErrorsLetPass&) = delete;
    XErrorsLetPass& operator=(const XErrorsLetPass&) = delete;
    ~XErrorsLetPass() {
        if (setHandler) setHandler(previous);
    }

private:
    decltype(&XSetErrorHandler) setHandler = nullptr;
    XErrorHandler previous = nullptr;
};

}  // namespace

struct Window::Way {
    const char* name;
    RendererKind kind;
    bool throughEgl;
};

Window::Window(const char* title) : title(title), size(PlannedSize()), viewport(size, size) {
    // Without a display SDL falls back on these, and the game would run unseen.
    const std::string_view driver = SDL_GetCurrentVideoDriver();
    if (driver == "offscreen" || driver == "dummy" || driver == "evdev") {
        throw std::runtime_error("There is no display to show the game on");
    }
    SetHints();
    SDL_StopTextInput();
}

void Window::Open() {
    if (renderer) return;
    constexpr Way ways[] = {
        {"OpenGL", RendererKind::OpenGl, false},
        {"OpenGL through EGL", RendererKind::OpenGl, true},
        {"SDL's software renderer", RendererKind::Software, false},
    };
    for (const Way& way : ways) {
        // Elsewhere OpenGL comes through EGL from the start.
        if (way.throughEgl && std::string_view(SDL_GetCurrentVideoDriver()) != "x11") continue;
        try {
            OpenWith(way);
            Name(way);
            return;
        } catch (const std::runtime_error& failure) {
            renderer.reset();
            window.reset();
            fallbacks += fmt::format("{}{}: {}", fallbacks.empty() ? "" : "; ", way.name, failure.what());
        }
    }
    throw std::runtime_error("No renderer could be made. " + fallbacks);
}

void Window::OpenWith(const Way& way) {
    if (way.throughEgl) RestartVideoThroughEgl();
    // A failure that gives no reason must not be given the last one's.
    SDL_ClearError();
    const bool openGl = way.kind == RendererKind::OpenGl;
    const XErrorsLetPass letPass;
    constexpr Uint32 flags = SDL_WINDOW_HIDDEN | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI;
    window = Made(SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, size.x,
                                   size.y, flags | (openGl ? SDL_WINDOW_OPENGL : 0)),
                  "The window could not be opened");
    SDL_SetWindowMinimumSize(window.get(), smallest.x, smallest.y);
    renderer = std::make_unique<PictureRenderer>(*window, way.kind, true);
}

void Window::Name(const Way& way) {
    // SDL makes whichever renderer its hint names, if any.
    const std::string made = renderer->Name();
    if (made == (way.kind == RendererKind::OpenGl ? "opengl" : "software")) {
        drawing = way.name;
        return;
    }
    drawing = made == "software" ? "SDL's software renderer" : fmt::format("SDL's {} renderer", made);
    const char* hint = SDL_GetHint(SDL_HINT_RENDER_DRIVER);
    fallbacks += fmt::format("{}{}: SDL made its {} renderer{}", fallbacks.empty() ? "" : "; ", way.name,
                             made, hint ? fmt::format(", as {} asks", SDL_HINT_RENDER_DRIVER) : "");
}

void Window::Measure() {
    glm::ivec2 pixels;
    glm::ivec2 points;
    Check(SDL_GetRendererOutputSize(renderer->Sdl(), &pixels.x, &pixels.y),
          "The window could not be measured");
    SDL_GetWindowSize(Sdl(), &points.x, &points.y);
    viewport = Viewport(pixels, points);
}

bool Window::IsMinimised() const {
    return shown && (SDL_GetWindowFlags(Sdl()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0;
}

int Window::RefreshRate() const {
    SDL_DisplayMode mode{};
    const bool known = SDL_GetCurrentDisplayMode(SDL_GetWindowDisplayIndex(Sdl()), &mode) == 0;
    return known && mode.refresh_rate > 0 ? mode.refresh_rate : someRefreshRate;
}

void Window::Show(const Picture& picture) {
    if (!std::exchange(shown, true)) SDL_ShowWindow(Sdl());
    renderer->Draw(picture, {viewport.corner.x, viewport.corner.y, viewport.size.x, viewport.size.y});
    SDL_RenderPresent(renderer->Sdl());
}

}  // namespace coilrun
