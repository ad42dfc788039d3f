#pragma once

#include "engine/host/picture.h"
#include "platform/sdl_handles.h"

namespace coilrun {

/// Draws the engine's pictures on the GPU.
class PictureRenderer {
public:
    PictureRenderer(SDL_Window& window, bool vsync);

    /// Stretches the picture over `area` of the current target and leaves the rest black.
    void Draw(const Picture& picture, const SDL_Rect& area);
    SDL_Renderer* Sdl() const { return renderer.get(); }

private:
    void UpdateAtlas(const Picture& picture);
    void DrawBatches(const Picture& picture);

    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> atlas;
    glm::ivec2 atlasSize{};
};

}  // namespace coilrun
