#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "platform/offscreen.h"
#include "platform/picture_renderer.h"
#include "platform/sdl_input.h"
#include "platform/svg.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

TEST(ViewportTest, LetterboxesOnlyBeyondTheShapesOfPhonesAndTablets) {
    EXPECT_EQ(Viewport({540, 960}, {540, 960}).size, glm::ivec2(540, 960));
    EXPECT_EQ(Viewport({1920, 1080}, {1920, 1080}).size, glm::ivec2(810, 1080));
    EXPECT_EQ(Viewport({360, 1200}, {360, 1200}).size, glm::ivec2(360, 840));
}

TEST(SdlInputTest, ATouchArrivesOnceAndInTheGamesOwnPixels) {
    const Viewport wideAndDense({1600, 800}, {800, 400});
    SDL_Event press{.button = {.type = SDL_MOUSEBUTTONDOWN, .button = SDL_BUTTON_LEFT, .x = 250, .y = 100}};
    const SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.5f, .y = 1}};
    EXPECT_EQ(TranslateEvent(press, wideAndDense).value().position, Vec2(0, 600));
    EXPECT_EQ(TranslateEvent(touch, wideAndDense).value().position, Vec2(300, 0));
    press.button.which = SDL_TOUCH_MOUSEID;
    EXPECT_FALSE(TranslateEvent(press, wideAndDense));
}

TEST(SdlInputTest, ATouchOnALetterboxedWindowLandsWhereTheFingerIs) {
    const Offscreen display;
    const auto window = Made(SDL_CreateWindow("", 0, 0, 160, 80, SDL_WINDOW_HIDDEN), "No window");
    const Viewport viewport({160, 80}, {160, 80});
    PictureRenderer renderer(*window, false);
    renderer.Draw({.size = viewport.size}, {viewport.corner.x, 0, viewport.size.x, viewport.size.y});

    SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.375f, .y = 0.5f}};
    SDL_PushEvent(&touch);
    ASSERT_EQ(SDL_PeepEvents(&touch, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN), 1);
    EXPECT_EQ(TranslateEvent(touch, viewport).value().position, Vec2(10, 40));
}

TEST(SvgTest, EveryShippedPictureDrawsSomethingAndABrokenOneIsRefused) {
    for (const auto& file :
         std::filesystem::recursive_directory_iterator(LocateProgramFolder() / "assets/art")) {
        if (!file.is_regular_file()) continue;
        const Bitmap bitmap = DrawSvg(ReadFile(file).value(), {64, 64}).value_or(Bitmap{});
        EXPECT_TRUE(std::ranges::any_of(bitmap.pixels, [](Pixel pixel) { return pixel.a > 0; })) << file;
    }
    EXPECT_FALSE(DrawSvg("not a picture", {64, 64}));
}

TEST(OffscreenTest, BlendsTheRightWayUp) {
    struct Screenshots : HeadlessHost {
        void Present(const Picture& picture) override { last = offscreen.Draw(picture); }
        Offscreen offscreen;
        Bitmap last;
    } host;
    host.display = Display::OfPhone({10, 10});
    const Runtime runtime(host);
    Scene::Main().Create("Camera").Add<Camera>().background = Color::Hex(0x0000FF);
    auto& upperHalf = Scene::Main().Create("Square").Add<SpriteRenderer>();
    upperHalf.sprite = Sprite::Solid();
    upperHalf.size = {10, 5};
    upperHalf.color = colors::red.WithAlpha(0.5f);
    upperHalf.Object().SetPosition({0, 2.5f, 0});
    Scene::Main().Wake();
    Graphics::Present();

    EXPECT_NEAR(host.last.pixels.front().r, 128, 1);
    EXPECT_NEAR(host.last.pixels.front().b, 127, 1);
    EXPECT_EQ(host.last.pixels.back().b, 255);
}

}  // namespace
}  // namespace coilrun

// SDL, its SVG loader and the graphics driver each keep memory that we cannot free, and unload the code that
// a suppression would have to name.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier)
    return 1;
}
