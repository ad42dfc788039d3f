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

    /// Stretches the picture over `area` of the current target and leaves the rest black. Throws when SDL
    /// cannot write the atlas or draw.
    void Draw(const Picture& picture, const SDL_Rect& area);
    /// Makes a texture of that size the target of the pictures that follow, until it is destroyed. Throws
    /// when it cannot.
    SdlPtr<SDL_Texture> Target(glm::ivec2 size);
    SDL_Renderer* Sdl() const { return renderer.get(); }
    /// The name of the renderer that SDL made, which a hint may have chosen rather than its kind.
    const char* Name() const;

private:
    void UpdateAtlas(const Picture& picture);
    void ChooseBlend();
    void DrawBatches(const Picture& picture);
    /// Paints the whole target in one colour, or only the viewport.
    void Paint(const Pixel& color, bool viewportOnly);
    const SDL_Color* VertexColors(const Picture& picture, int& stride);

    SdlPtr<SDL_Renderer> renderer;
    SdlPtr<SDL_Texture> atlas;
    glm::ivec2 atlasSize{};
    bool textureMade = true;
    bool drawn = false;
    // Where the renderer lacks the premultiplied blend, colours are divided back out into these.
    bool straight = false;
    std::vector<Pixel> straightPixels;
    std::vector<SDL_Color> straightColors;
};

}  // namespace coilrun
