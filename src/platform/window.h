#pragma once

#include "platform/picture_renderer.h"
#include "platform/viewport.h"

namespace coilrun {

/// The game's window. It stays hidden until it has something to show. Throws when there is no display.
class Window {
public:
    explicit Window(const char* title);

    const Viewport& GetViewport() const { return viewport; }
    /// Call when SDL reports any change to the window.
    void Measure();
    bool IsMinimised() const;
    int RefreshRate() const;
    void Show(const Picture& picture);
    SDL_Window* Sdl() const { return window.get(); }

private:
    SdlVideo video;
    SdlPtr<SDL_Window> window;
    PictureRenderer renderer;
    Viewport viewport{{}, {}};
    bool shown = false;
};

}  // namespace coilrun
