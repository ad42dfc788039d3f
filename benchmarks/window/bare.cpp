// The yardstick: a plain SDL2 program that opens the game's window and draws 300 sprites and 60 labels.

#include <array>
#include <cmath>
#include <string>
#include <vector>

#include <SDL.h>
#include <ft2build.h>
#include FT_FREETYPE_H

namespace {

struct Image {
    SDL_Texture* texture = nullptr;
    int width = 0;
    int height = 0;
};

template <class Coverage>
Image MakeImage(SDL_Renderer* renderer, int width, int height, Coverage coverage) {
    std::vector<SDL_Color> pixels;
    for (int i = 0; i < width * height; ++i)
        pixels.push_back({255, 255, 255, coverage(i % width, i / width)});
    SDL_Texture* texture =
        SDL_CreateTexture(renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
    SDL_UpdateTexture(texture, nullptr, pixels.data(), width * 4);
    SDL_SetTextureBlendMode(texture, SDL_BLENDMODE_BLEND);
    return {texture, width, height};
}

std::array<Image, 10> MakeDigits(SDL_Renderer* renderer) {
    FT_Library library = nullptr;
    FT_Face face = nullptr;
    FT_Init_FreeType(&library);
    FT_New_Face(library, (std::string(SDL_GetBasePath()) + "fonts/ExtraBold.ttf").c_str(), 0, &face);
    FT_Set_Pixel_Sizes(face, 0, 32);
    std::array<Image, 10> digits;
    for (std::size_t digit = 0; digit < digits.size(); ++digit) {
        FT_Load_Char(face, '0' + digit, FT_LOAD_RENDER);
        const FT_Bitmap& glyph = face->glyph->bitmap;
        digits[digit] = MakeImage(renderer, static_cast<int>(glyph.width), static_cast<int>(glyph.rows),
                                  [&](int x, int y) { return glyph.buffer[y * glyph.pitch + x]; });
    }
    return digits;
}

void Draw(SDL_Renderer* renderer, const Image& image, int x, int y) {
    const SDL_Rect place{x, y, image.width, image.height};
    SDL_RenderCopy(renderer, image.texture, nullptr, &place);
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
    const Image ball = MakeImage(
        renderer, 32, 32, [](int x, int y) -> Uint8 { return std::hypot(x - 16, y - 16) < 15 ? 255 : 0; });
    const std::array<Image, 10> digits = MakeDigits(renderer);

    for (int frame = 0;; ++frame) {
        const Uint64 due = SDL_GetTicks64() + 16;
        for (SDL_Event event; SDL_PollEvent(&event);) {
            if (event.type == SDL_QUIT) return 0;
        }
        SDL_SetRenderDrawColor(renderer, 16, 20, 43, 255);
        SDL_RenderClear(renderer);
        for (int i = 0; i < 300; ++i) Draw(renderer, ball, i * 37 % width, (i * 53 + frame) % height);
        for (int i = 0; i < 120; ++i)
            Draw(renderer, digits[i % 10], i / 2 * 89 % width + i % 2 * 20, (i / 2 * 71 + frame) % height);
        SDL_RenderPresent(renderer);
        if (const Uint64 now = SDL_GetTicks64(); now < due) SDL_Delay(static_cast<Uint32>(due - now));
    }
}
