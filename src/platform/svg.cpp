/*
 * Rasterises an SVG in memory with SDL_image, then copies it row by row into the middle of a
 * bitmap of the size asked for.
 */
#include "platform/svg.h"

#include <cstring>

#include <SDL_image.h>

#include "platform/sdl_handles.h"

namespace coilrun {

std::optional<Bitmap> DrawSvg(std::string_view svg, glm::ivec2 size) {
    // The stream borrows the text without copying it, and loading does not close it.
    SDL_RWops* source = SDL_RWFromConstMem(svg.data(), static_cast<int>(svg.size()));
    if (!source) return std::nullopt;
    const SdlPtr<SDL_Surface> drawn(IMG_LoadSizedSVG_RW(source, size.x, size.y));
    SDL_RWclose(source);
    if (!drawn || drawn->format->format != SDL_PIXELFORMAT_RGBA32) return std::nullopt;

    Bitmap bitmap{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    // The drawing keeps its proportions: one twice as wide as tall, asked for at 100 by 100, comes
    // out 100 by 50 and gets a margin of 25 rows.
    const glm::ivec2 used = glm::min(size, {drawn->w, drawn->h});
    const glm::ivec2 margin = (size - used) / 2;
    for (int y = 0; y < used.y; ++y) {
        const auto* row = static_cast<const std::byte*>(drawn->pixels) + std::ptrdiff_t{y} * drawn->pitch;
        std::memcpy(&bitmap.pixels[(y + margin.y) * size.x + margin.x], row, used.x * sizeof(Pixel));
    }
    return bitmap;
}

}  // namespace coilrun
