#include "platform/picture_renderer.h"

#include <algorithm>
#include <utility>

namespace coilrun {
namespace {

static_assert(sizeof(Pixel) == sizeof(SDL_Color));

SDL_BlendMode PremultipliedBlend() {
    return SDL_ComposeCustomBlendMode(SDL_BLENDFACTOR_ONE, SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA,
                                      SDL_BLENDOPERATION_ADD, SDL_BLENDFACTOR_ONE,
                                      SDL_BLENDFACTOR_ONE_MINUS_SRC_ALPHA, SDL_BLENDOPERATION_ADD);
}

/// Read as a renderer is made, so the window and the offscreen renderer draw alike.
void SetRendererHints() {
    // Fixed-function OpenGL draws a picture's textured triangles to the same pixels as the renderer's
    // shaders, and compiling those shaders took over half of the renderer's start.
    SDL_SetHint(SDL_HINT_RENDER_OPENGL_SHADERS, "0");
}

SDL_Renderer* MakeRenderer(SDL_Window& window, RendererKind kind, bool vsync) {
    SetRendererHints();
    const Uint32 way = kind == RendererKind::OpenGl ? SDL_RENDERER_ACCELERATED : SDL_RENDERER_SOFTWARE;
    return SDL_CreateRenderer(&window, -1, way | (vsync ? SDL_RENDERER_PRESENTVSYNC : 0));
}

/// A colour without its alpha multiplied in. Premultiplied, no channel outgrows the alpha.
Pixel Straight(Pixel pixel) {
    if (pixel.a == 0 || pixel.a == 255) return pixel;
    const auto channel = [alpha = pixel.a](std::uint8_t value) {
        return static_cast<std::uint8_t>(std::min(255, (value * 255 + alpha / 2) / alpha));
    };
    return {channel(pixel.r), channel(pixel.g), channel(pixel.b), pixel.a};
}

SDL_Rect Rounded(const Rect& rect) {
    const glm::ivec2 min = glm::round(rect.Min());
    const glm::ivec2 max = glm::round(rect.Max());
    return {min.x, min.y, max.x - min.x, max.y - min.y};
}

}  // namespace

PictureRenderer::PictureRenderer(SDL_Window& window, RendererKind kind, bool vsync)
    : renderer(Made(MakeRenderer(window, kind, vsync), "No renderer could be made")) {}

SdlPtr<SDL_Texture> PictureRenderer::Target(glm::ivec2 size) {
    auto target =
        Made(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_TARGET, size.x, size.y),
             "The picture is too large");
    textureMade = true;
    Check(SDL_SetRenderTarget(Sdl(), target.get()), "The picture's target could not be set");
    return target;
}

const char* PictureRenderer::Name() const {
    SDL_RendererInfo info{};
    return SDL_GetRendererInfo(Sdl(), &info) == 0 && info.name ? info.name : "";
}

void PictureRenderer::Draw(const Picture& picture, const SDL_Rect& area) {
    UpdateAtlas(picture);

    const Pixel& background = picture.background;
    const bool letterboxed = area.x > 0 || area.y > 0;
    const Pixel bars{0, 0, 0, 255};
    Paint(letterboxed ? bars : background, false);

    // The viewport is given in unscaled pixels, so the scale comes after it.
    Check(SDL_RenderSetViewport(Sdl(), &area), "The viewport could not be set");
    // Untextured, so that fixed-function OpenGL textures the atlas again: making a texture, as a grown atlas
    // or a new target does, turns texturing off behind SDL's back once a picture has turned it on. The first
    // picture goes without, as drawing it untextured costs the software driver a shader of its own.
    const bool texturingLost = std::exchange(textureMade, false) && std::exchange(drawn, true);
    if (texturingLost || letterboxed) Paint(background, true);
    const Vec2 stretch = Vec2(area.w, area.h) / Vec2(picture.size);
    Check(SDL_RenderSetScale(Sdl(), stretch.x, stretch.y), "The picture could not be scaled");
    DrawBatches(picture);

    // SDL maps touches into whatever viewport is left set, and ours are read as shares of the whole window.
    Check(SDL_RenderSetScale(Sdl(), 1, 1), "The picture could not be scaled");
    Check(SDL_RenderSetViewport(Sdl(), nullptr), "The viewport could not be set");
}

void PictureRenderer::Paint(const Pixel& color, bool viewportOnly) {
    Check(SDL_SetRenderDrawColor(Sdl(), color.r, color.g, color.b, 255), "The colour could not be set");
    Check(viewportOnly ? SDL_RenderFillRect(Sdl(), nullptr) : SDL_RenderClear(Sdl()),
          "The picture could not be painted");
}

void PictureRenderer::UpdateAtlas(const Picture& picture) {
    if (std::exchange(atlasSize, picture.atlasSize) != picture.atlasSize) {
        atlas = Made(SDL_CreateTexture(Sdl(), SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, atlasSize.x,
                                       atlasSize.y),
                     "The atlas could not be made");
        ChooseBlend();
        Check(SDL_SetTextureScaleMode(atlas.get(), SDL_ScaleModeLinear),
              "The atlas's smooth scaling was refused");
        textureMade = true;
    }
    for (const Picture::AtlasPatch& patch : picture.patches) {
        const SDL_Rect place{patch.corner.x, patch.corner.y, patch.bitmap.size.x, patch.bitmap.size.y};
        const std::vector<Pixel>* pixels = &patch.bitmap.pixels;
        if (straight) {
            straightPixels.resize(pixels->size());
            std::ranges::transform(*pixels, straightPixels.begin(), Straight);
            pixels = &straightPixels;
        }
        Check(
            SDL_UpdateTexture(atlas.get(), &place, pixels->data(), place.w * static_cast<int>(sizeof(Pixel))),
            "The atlas could not be written");
    }
}

void PictureRenderer::ChooseBlend() {
    straight = SDL_SetTextureBlendMode(atlas.get(), PremultipliedBlend()) != 0;
    // SDL's software renderer knows only the blend of straight colours.
    if (straight && SDL_SetTextureBlendMode(atlas.get(), SDL_BLENDMODE_BLEND) != 0)
        ThrowSdlError("The renderer cannot blend");
}

void PictureRenderer::DrawBatches(const Picture& picture) {
    if (picture.vertices.empty()) return;
    constexpr int stride = sizeof(Picture::Vertex);
    const Picture::Vertex& first = picture.vertices.front();
    int colorStride = 0;
    const SDL_Color* colors = VertexColors(picture, colorStride);
    const int* indices = picture.indices.data();
    for (const Picture::Batch& batch : picture.batches) {
        const SDL_Rect clip = Rounded(batch.clip);
        Check(SDL_RenderSetClipRect(Sdl(), &clip), "The picture could not be clipped");
        Check(SDL_RenderGeometryRaw(Sdl(), atlas.get(), &first.position.x, stride, colors, colorStride,
                                    &first.uv.x, stride, static_cast<int>(picture.vertices.size()), indices,
                                    batch.indexCount, sizeof(int)),
              "The picture could not be drawn");
        indices += batch.indexCount;
    }
    Check(SDL_RenderSetClipRect(Sdl(), nullptr), "The picture could not be clipped");
}

const SDL_Color* PictureRenderer::VertexColors(const Picture& picture, int& stride) {
    if (!straight) {
        stride = sizeof(Picture::Vertex);
        return reinterpret_cast<const SDL_Color*>(&picture.vertices.front().color);
    }
    straightColors.resize(picture.vertices.size());
    std::ranges::transform(picture.vertices, straightColors.begin(), [](const Picture::Vertex& vertex) {
        const Pixel color = Straight(vertex.color);
        return SDL_Color{color.r, color.g, color.b, color.a};
    });
    stride = sizeof(SDL_Color);
    return straightColors.data();
}

}  // namespace coilrun
