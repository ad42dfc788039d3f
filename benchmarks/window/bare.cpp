// The yardstick: about the least a plain SDL2 program can do to show what the game shows. It opens a window
// of 540 by 960 with vsync, and draws 300 balls and 60 two-digit labels from one atlas in one call, with a
// font read from the system.

#include <array>
#include <cmath>
#include <vector>

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

constexpr int width = 540;
constexpr int height = 960;
constexpr int cell = 32;
constexpr int ballCell = 10;
constexpr int sheetWidth = 11 * cell;
constexpr int balls = 300;
constexpr int labels = 60;
constexpr int quads = balls + 2 * labels;

/// The ten digits and a ball in one texture.
SDL_Texture* MakeSheet(SDL_Renderer* renderer) {
    std::vector<SDL_Color> pixels(sheetWidth * cell, {255, 255, 255, 0});
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    if (FT_Init_FreeType(&library) != 0 || FT_New_Face(library, SYSTEM_FONT, 0, &face) != 0) return nullptr;
    FT_Set_Pixel_Sizes(face, 0, cell);
    for (unsigned digit = 0; digit < 10; ++digit) {
        FT_Load_Char(face, '0' + digit, FT_LOAD_RENDER);
        const FT_Bitmap& glyph = face->glyph->bitmap;
        for (unsigned i = 0; i < glyph.width * glyph.rows; ++i) {
            pixels[i / glyph.width * sheetWidth + digit * cell + i % glyph.width].a = glyph.buffer[i];
        }
    }
    FT_Done_Face(face);
    FT_Done_FreeType(library);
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

/// Lays one cell of the sheet at a place as two triangles.
void Quad(SDL_Vertex* corners, int index, float x, float y) {
    constexpr std::array<SDL_FPoint, 6> shape{{{0, 0}, {1, 0}, {1, 1}, {0, 0}, {1, 1}, {0, 1}}};
    for (const SDL_FPoint& corner : shape) {
        *corners++ = {{x + corner.x * cell, y + corner.y * cell},
                      {255, 255, 255, 255},
                      {(static_cast<float>(index) + corner.x) / 11, corner.y}};
    }
}

}  // namespace

int main() {
    if (SDL_Init(SDL_INIT_VIDEO) != 0) return 1;
    SDL_Window* window =
        SDL_CreateWindow("Bare", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                         SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI | SDL_WINDOW_OPENGL);
    SDL_Renderer* renderer =
        window ? SDL_CreateRenderer(window, -1, SDL_RENDERER_ACCELERATED | SDL_RENDERER_PRESENTVSYNC)
               : nullptr;
    SDL_Texture* sheet = renderer ? MakeSheet(renderer) : nullptr;
    if (!sheet) return 1;

    std::vector<SDL_Vertex> vertices(quads * 6);
    for (int frame = 0;; ++frame) {
        // Paced like the game, as Xvfb's vsync does not wait.
        const Uint64 due = SDL_GetTicks64() + 16;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_Vertex* next = vertices.data();
        for (int i = 0; i < balls; ++i, next += 6)
            Quad(next, ballCell, i * 37 % width, (i * 53 + frame) % height);
        for (int i = 0; i < 2 * labels; ++i, next += 6) {
            Quad(next, i % 10, (i / 2 * 89 + i % 2 * 20) % width, (i / 2 * 71 + frame) % height);
        }
        SDL_SetRenderDrawColor(renderer, 16, 20, 43, 255);
        SDL_RenderClear(renderer);
        SDL_RenderGeometry(renderer, sheet, vertices.data(), static_cast<int>(vertices.size()), nullptr, 0);
        SDL_RenderPresent(renderer);
        if (const Uint64 now = SDL_GetTicks64(); now < due) SDL_Delay(static_cast<Uint32>(due - now));
    }
}
