// The yardstick: a plain SDL2 program that opens the game's window and draws 300 sprites and 60 labels.

#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr int cell = 32;
constexpr int ballCell = 10;
constexpr int sheetWidth = 11 * cell;

/// The ten digits and a ball in one texture, so that SDL can batch a whole frame as well as it can.
SDL_Texture* MakeSheet(SDL_Renderer* renderer) {
    std::vector<SDL_Color> pixels(sheetWidth * cell, {255, 255, 255, 0});
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    FT_New_Face(library, (std::string(SDL_GetBasePath()) + "fonts/ExtraBold.ttf").c_str(), 0, &face);
    FT_Set_Pixel_Sizes(face, 0, cell);
    for (unsigned digit = 0; digit < 10; ++digit) {
        FT_Load_Char(face, '0' + digit, FT_LOAD_RENDER);
        const FT_Bitmap& glyph = face->glyph->bitmap;
        for (unsigned i = 0; i < glyph.width * glyph.rows; ++i) {
            pixels[i / glyph.width * sheetWidth + digit * cell + i % glyph.width].a = glyph.buffer[i];
        }
    }
    for (int i = 0; i < cell * cell; ++i) {
        const bool inside = std::hypot(i % cell - 16, i / cell - 16) < 15;
        pixels[i / cell * sheetWidth + ballCell * cell + i % cell].a = inside ? 255 : 0;
    }
    SDL_Texture* sheet =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, sheetWidth, cell);
    SDL_UpdateTexture(sheet, nullptr, pixels.data(), sheetWidth * 4);
    SDL_SetTextureBlendMode(sheet, SDL_BLENDMODE_BLEND);
    return sheet;
}

}  // namespace

int main() {
    SDL_Init(SDL_INIT_VIDEO);
    SDL_Rect desktop{};
    SDL_GetDisplayUsableBounds(0, &desktop);
    const int height = desktop.h * 9 / 10 / 16 * 16;
    const int width = height * 9 / 16;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC);
    if (!renderer) return 1;
    SDL_Texture* sheet = MakeSheet(renderer);
    const auto draw = [&](int index, int x, int y) {
        const SDL_Rect source{index * cell, 0, cell, cell};
        const SDL_Rect place{x % width, y % height, cell, cell};
        SDL_RenderCopy(renderer, sheet, &source, &place);
    };

    for (int frame = 0;; ++frame) {
        const Uint64 due = SDL_GetTicks64() + 16;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 16, 20, 43, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 300; ++i) draw(ballCell, i * 37, i * 53 + frame);
        for (int i = 0; i < 120; ++i) draw(i % 10, i / 2 * 89 + i % 2 * 20, i / 2 * 71 + frame);
        SDL_RenderPresent(renderer);
        if (const Uint64 now = SDL_GetTicks64(); now < due) SDL_Delay(static_cast<Uint32>(due - now));
    }
}
