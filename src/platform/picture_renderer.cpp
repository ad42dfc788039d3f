#include "platform/picture_renderer.h"

#include <utility>

namespace coilrun {
namespace {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

SDL_Rect Rounded(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.Min());
    const glm::ivec2 max = glm::round(rect.Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

PictureRenderer::PictureRenderer(SDL_Window& window, bool vsync)
    : renderer(Made(
          SDL_CreateRenderer(&window, -1, SDL_RENDERER_ACCELERATED | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0)),
          "OpenGL is not available")) {}

void PictureRenderer::Draw(const Picture& picture, const SDL_Rect& area) {
    UpdateAtlas(picture);

    const Pixel& background = picture.background;
    const bool letterboxed = area.x > 0 || area.y > 0;
    SDL_SetRenderDrawColor(Sdl(), background.r, background.g, background.b, 255);
    if (letterboxed) SDL_SetRenderDrawColor(Sdl(), 0, 0, 0, 255);
    SDL_RenderClear(Sdl());

    // The viewport is given in unscaled pixels, so the scale comes after it.
    SDL_RenderSetViewport(Sdl(), &area);
    if (letterboxed) {
        SDL_SetRenderDrawColor(Sdl(), background.r, background.g, background.b, 255);
        SDL_RenderFillRect(Sdl(), nullptr);
    }
    const Vec2 stretch = Vec2(area.w, area.h) / Vec2(picture.size);
    SDL_RenderSetScale(Sdl(), stretch.x, stretch.y);
    DrawBatches(picture);

    // SDL maps touches into whatever viewport is left set, and ours are read as shares of the whole window.
    SDL_RenderSetScale(Sdl(), 1, 1);
    SDL_RenderSetViewport(Sdl(), nullptr);
}

void PictureRenderer::UpdateAtlas(const Picture& picture) {
    if (std::exchange(atlasSize, picture.atlasSize) != picture.atlasSize) {
        atlas = Made(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlasSize.x,
                                       atlasSize.y),
                     "The atlas could not be made");
        SDL_SetTextureBlendMode(atlas.get(), PremultipliedBlend());
        SDL_SetTextureScaleMode(atlas.get(), SDL_ScaleModeLinear);
    }
    for (const Picture::AtlasPatch& patch : picture.patches) {
        const SDL_Rect place{patch.corner.x, patch.corner.y, patch.bitmap.size.x, patch.bitmap.size.y};
        SDL_UpdateTexture(atlas.get(), &place, patch.bitmap.pixels.data(),
                          place.w * static_cast<int>(sizeof(Pixel)));
    }
}

void PictureRenderer::DrawBatches(const Picture& picture) {
    constexpr int stride = sizeof(Picture::Vertex);
    const int* indices = picture.indices.data();
    for (const Picture::Batch& batch : picture.batches) {
        const Picture::Vertex& first = picture.vertices.front();
        const SDL_Rect clip = Rounded(batch.clip);
        SDL_RenderSetClipRect(Sdl(), &clip);
        SDL_RenderGeometryRaw(Sdl(), atlas.get(), &first.position.x, stride,
                              reinterpret_cast<const SDL_Color*>(&first.color), stride, &first.uv.x, stride,
                              static_cast<int>(picture.vertices.size()), indices, batch.indexCount,
                              sizeof(int));
        indices += batch.indexCount;
    }
    SDL_RenderSetClipRect(Sdl(), nullptr);
}

}  // namespace coilrun
