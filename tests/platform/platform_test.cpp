#include <csignal>

#include "engine/render/camera.h"
#include "engine/render/graphics.h"
#include "engine/render/sprite_renderer.h"
#include "engine/storage/resources.h"
#include "platform/offscreen.h"
#include "platform/picture_renderer.h"
#include "platform/sdl_input.h"
#include "platform/svg.h"
#include "platform/termination.h"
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
    PictureRenderer renderer(*window, RendererKind::OpenGl, false);
    renderer.Draw({.size = viewport.size}, {viewport.corner.x, 0, viewport.size.x, viewport.size.y});

    SDL_Event touch{.tfinger = {.type = SDL_FINGERDOWN, .x = 0.375f, .y = 0.5f}};
    SDL_PushEvent(&touch);
    ASSERT_EQ(SDL_PeepEvents(&touch, 1, SDL_GETEVENT, SDL_FINGERDOWN, SDL_FINGERDOWN), 1);
    EXPECT_EQ(TranslateEvent(touch, viewport).value().position, Vec2(10, 40));
}

TEST(TerminationSignalsTest, ASignalIsHeardAndTheGameGoesOnToItsOwnEnd) {
    for (const int signal : {SIGTERM, SIGINT}) {
        const TerminationSignals signals;
        EXPECT_FALSE(TerminationSignals::Received());
        std::raise(signal);
        EXPECT_TRUE(TerminationSignals::Received()) << signal;
    }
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

/// A red square, half clear, over a white disc, on blue, drawn by the renderer of the parameter.
class OffscreenTest : public ::testing::TestWithParam<RendererKind> {
protected:
    struct Screenshots : HeadlessHost {
        explicit Screenshots(RendererKind kind) : offscreen(kind) {}
        void Present(const Picture& picture) override { last = offscreen.Draw(picture); }
        Offscreen offscreen;
        Bitmap last;
    };

    OffscreenTest() {
        host.display = Display::OfPhone({10, 20});
        auto& camera = Scene::Main().Create("Camera").Add<Camera>();
        camera.background = Color::Hex(0x0000FF);
        camera.halfHeight = 10;
        auto& upperHalf = Scene::Main().Create("Square").Add<SpriteRenderer>();
        upperHalf.sprite = Sprite::Solid();
        upperHalf.size = {10, 10};
        upperHalf.color = colors::red.WithAlpha(0.5f);
        upperHalf.Object().SetPosition({0, 5, 0});
        auto& disc = Scene::Main().Create("Disc").Add<SpriteRenderer>();
        disc.sprite = Sprite::Disc();
        disc.size = {10, 10};
        disc.color = colors::white;
        disc.Object().SetPosition({0, -5, 0});
        Scene::Main().Wake();
    }

    Pixel At(int x, int y) const { return host.last.pixels[y * 10 + x]; }

    /// How many pixels of the last picture differ from that one's.
    std::size_t PixelsUnlike(const Bitmap& other) const {
        const auto same = [](Pixel a, Pixel b) {
            return a.r == b.r && a.g == b.g && a.b == b.b && a.a == b.a;
        };
        std::size_t unlike = 0;
        for (std::size_t i = 0; i < other.pixels.size(); ++i)
            unlike += !same(host.last.pixels.at(i), other.pixels[i]);
        return unlike;
    }

    Screenshots host{GetParam()};
    Runtime runtime{host};
};

// SDL's software renderer lacks the premultiplied blend that OpenGL draws with, and must blend alike.
TEST_P(OffscreenTest, BlendsTheRightWayUpAndLetsTheBackgroundThroughWhatIsClear) {
    Graphics::Present();
    EXPECT_NEAR(At(0, 0).r, 128, 1);
    EXPECT_NEAR(At(0, 0).b, 127, 1);
    // The disc's square is clear in its corners, and white in its middle.
    EXPECT_EQ(At(0, 19).b, 255);
    EXPECT_EQ(At(0, 19).r, 0);
    EXPECT_EQ(At(5, 15).r, 255);
}

// Fixed-function OpenGL had stopped texturing once a texture was made after a picture: every sprite came out
// a solid block.
TEST_P(OffscreenTest, EveryPictureDrawsAlikeThoughTexturesAreMadeBetween) {
    Graphics::Present();
    const Bitmap first = host.last;
    Graphics::Present();
    EXPECT_EQ(PixelsUnlike(first), 0) << "the second picture";
    // A new size gets a new target and atlas.
    host.display = Display::OfPhone({12, 24});
    Graphics::Present();
    host.display = Display::OfPhone({10, 20});
    Graphics::Present();
    EXPECT_EQ(PixelsUnlike(first), 0) << "after a resize";
}

// Draws that SDL refused had passed for pictures, and left the last one's pixels behind.
TEST_P(OffscreenTest, APictureThatSdlCannotDrawThrowsAndSaysWhy) {
    Picture picture{.size = {4, 4}, .atlasSize = {2, 2}};
    picture.vertices.resize(3);
    picture.indices = {0, 1, 3};
    picture.batches = {{Rect::Between({0, 0}, {4, 4}), 3}};
    EXPECT_THAT([&] { host.offscreen.Draw(picture); },
                ::testing::ThrowsMessage<std::runtime_error>(::testing::HasSubstr("could not be drawn")));
}

INSTANTIATE_TEST_SUITE_P(EachRenderer, OffscreenTest,
                         ::testing::Values(RendererKind::OpenGl, RendererKind::Software),
                         [](const auto& kind) {
                             return kind.param == RendererKind::OpenGl ? "OpenGl" : "Software";
                         });

}  // namespace
}  // namespace coilrun

// SDL, its SVG loader and the graphics driver each keep memory that we cannot free, and unload the code that
// a suppression would have to name.
extern "C" int __lsan_is_turned_off() {  // NOLINT(bugprone-reserved-identifier)
    return 1;
}
