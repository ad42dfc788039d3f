#pragma once

#include <future>
#include <memory>
#include <string>

#include "platform/picture_renderer.h"
#include "platform/viewport.h"

namespace coilrun {

/// The game's window. It stays hidden until it has something to show. Throws when there is no display.
class Window {
public:
    /// Begins to load the graphics driver. Until the window opens, the viewport is the size it will have.
    explicit Window(const char* title);

    const Viewport& GetViewport() const { return viewport; }
    /// Call when SDL reports any change to the window.
    void Measure() const;
    bool IsMinimised() const;
    /// Whether a picture has been shown, which first shows the window.
    bool IsShown() const { return shown; }
    int RefreshRate() const;
    void Show(const Picture& picture);
    /// Null until the window opens.
    SDL_Window* Sdl() const { return window.get(); }
    /// Opens the window once the driver is loaded, and begins to make its renderer.
    void Open() const;
    /// Opens the window and waits until the renderer is made. Call it before anything else that talks to the
    /// display.
    void AwaitRenderer() const;

private:
    SdlVideo video;
    std::string title;
    glm::ivec2 size;
    // Loading the graphics driver takes longer than building the game's scene, so it is loaded meanwhile.
    mutable std::future<void> loading;
    mutable SdlPtr<SDL_Window> window;
    // Making the renderer takes longer than composing the first frame.
    mutable std::future<std::unique_ptr<PictureRenderer>> making;
    mutable std::unique_ptr<PictureRenderer> renderer;
    mutable Viewport viewport;
    bool shown = false;
};

}  // namespace coilrun
