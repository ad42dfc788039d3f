#pragma once

#include <vector>

#include "engine/host/picture.h"
#include "platform/renderer_kind.h"
#include "platform/sdl_handles.h"

namespace coilrun {

/// Draws the engine's pictures with one of SDL's renderers.
class PictureRenderer {
public:
    /// Throws when SDL cannot make that kind of renderer for the window.
    PictureRenderer(SDL_Window& window, RendererKind kind, bool vsync);

    /// Stretches the picture over `area` of the current target and leaves the rest black.
    void Draw(const Picture& picture, const SDL_Rect& area);
    /// For a texture made outside, such as a target: the next picture sets SDL's state again first.
    void NoteTextureMade() { textureMade = true; }
    SDL_Renderer* Sdl() const { return renderer.get(); }

private:
    void UpdateAtlas(const Picture& picture);
    void ChooseBlend();
    void DrawBatches(const Picture& picture);
    const SDL_Color* VertexColors(const Picture& picture, int& stride);

    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> atlas;
    glm::ivec2 atlasSize{};
    bool textureMade = true;
    // Where the renderer lacks the premultiplied blend, colours are divided back out into these.
    bool straight = false;
    std::vector<Pixel> straightPixels;
    std::vector<SDL_Color> straightColors;
};

}  // namespace coilrun
