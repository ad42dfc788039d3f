#pragma once

#include <future>
#include <memory>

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
    /// Whether a picture has been shown, which first shows the window.
    bool IsShown() const { return shown; }
    int RefreshRate() const;
    void Show(const Picture& picture);
    SDL_Window* Sdl() const { return window.get(); }
    /// Waits until the renderer is made. Call it before anything else that talks to the display.
    void AwaitRenderer() const;

private:
    SdlVideo video;
    SdlPtr<SDL_Window> window;
    // Loading the graphics driver takes longer than building the game's scene, so it is made meanwhile.
    mutable std::future<std::unique_ptr<PictureRenderer>> making;
    mutable std::unique_ptr<PictureRenderer> renderer;
    Viewport viewport{{}, {}};
    bool shown = false;
};

}  // namespace coilrun
