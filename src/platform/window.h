#pragma once

#include <memory>
#include <string>

#include "platform/picture_renderer.h"
#include "platform/viewport.h"

namespace coilrun {

/// The game's window. It stays hidden until it has something to show. Only the thread that makes it may use
/// it. Throws when there is no display.
class Window {
public:
    /// Starts SDL's video and plans the window's size. Until `Measure`, the viewport is the size planned.
    explicit Window(const char* title);

    const Viewport& GetViewport() const { return viewport; }
    /// Call when the window opens, and when SDL reports any change to it.
    void Measure();
    bool IsMinimised() const;
    int RefreshRate() const;
    void Show(const Picture& picture);
    /// Null until the window opens.
    SDL_Window* Sdl() const { return window.get(); }
    /// Opens the window with the first way to draw that works: OpenGL, OpenGL through EGL, and SDL's software
    /// renderer. Throws when none does.
    void Open();
    /// How it draws, by the renderer that SDL made, and why it does not draw in a better way; empty until it
    /// opens.
    const std::string& Drawing() const { return drawing; }
    const std::string& Fallbacks() const { return fallbacks; }

private:
    struct Way;

    void OpenWith(const Way& way);
    /// Says how the window draws, once it has opened in that way.
    void Name(const Way& way);

    SdlVideo video;
    std::string title;
    glm::ivec2 size;
    SdlPtr<SDL_Window> window;
    std::unique_ptr<PictureRenderer> renderer;
    std::string drawing;
    std::string fallbacks;
    Viewport viewport;
    bool shown = false;
};

}  // namespace coilrun
