/*
 * Checks what a frame would draw by reading the composed vertices and batches rather than pixels.
 * Squares are numbered by the red in their colour, so a list of reds shows both what is drawn and
 * in which order. Further tests cover the camera, the packing of sprite cells into the atlas, art
 * drawn ahead on another thread, and text. A host that wants a picture makes the engine prepare
 * real bitmaps; otherwise that work is left out.
 */
#include "engine/render/graphics.h"

#include <chrono>
#include <random>
#include <thread>

#include "engine/render/atlas.h"
#include "engine/render/camera.h"
#include "engine/render/prepared_art.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphic.h"
#include "engine/ui/ui_rect.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;

class GraphicsTest : public EngineTest {
protected:
    // With a half height of 9.6, a 1920 pixel high screen shows 100 pixels to a unit. The camera
    // member is already made when this body runs.
    GraphicsTest() { camera.halfHeight = 9.6f; }

    /// A square that is told from the others by the red in its colour.
    static SpriteRenderer& Square(int red, Vec2 position = {}) {
        auto& square = Make<SpriteRenderer>();
        square.sprite = Sprite::Solid();
        square.color = Color::Hex(red << 16);
        square.Object().SetPosition({position, 0});
        return square;
    }

    // Each square gives four vertices of one colour, so every fourth vertex is read. The order of
    // the vertices is the order of drawing.
    static std::vector<int> SquaresDrawn() {
        std::vector<int> reds;
        const auto& vertices = Graphics::Compose().vertices;
        for (std::size_t i = 0; i < vertices.size(); i += 4) reds.push_back(vertices[i].color.r);
        return reds;
    }

    Camera& camera = Make<Camera>();
};

/// Waits a few seconds at most for another thread to make it so.
bool Eventually(const std::function<bool()>& done) {
    // The condition is tried again after each short sleep, so a test goes on soon after the other
    // thread is done.
    for (int wait = 0; wait < 5000; ++wait) {
        if (done()) return true;
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    return false;
}

TEST_F(GraphicsTest, CameraConvertsBothWays) {
    camera.Object().SetPosition({0, 100, -10});
    // The point lies 5.4 units right of the centre: 540 + 540 = 1080. Its depth is 10, the
    // distance along z from the camera.
    EXPECT_LT(glm::distance(camera.WorldToScreenPoint({5.4f, 100, 0}), Vec3(1080, 960, 10)), 0.01f);
    camera.Object().SetLocalAngle(30);
    const Vec3 point(2, 97, 0);
    EXPECT_LT(glm::distance(camera.ViewportToWorldPoint(camera.WorldToViewportPoint(point)), point), 0.001f);
    // The ready-made conversion must agree with the one done point by point, also when the camera
    // is turned.
    EXPECT_LT(glm::distance(camera.WorldToScreen()(point), Vec2(camera.WorldToScreenPoint(point))), 0.01f);
}

TEST_F(GraphicsTest, DrawsWhatIsInViewByLayerThenOrderInOneCall) {
    Square(1).sortingLayer = "UI";
    Square(2).sortingOrder = 5;
    Square(3);
    Square(4).sortingLayer = "Background";
    // This one is above the view, which ends at 9.6.
    Square(5, {0, 11});
    Square(6).SetEnabled(false);
    RunFrames();
    // The layer counts before the order: 4 is in the background, 3 and 2 follow by order on the
    // default layer, and 1 is on the top layer.
    EXPECT_THAT(SquaresDrawn(), ElementsAre(4, 3, 2, 1));
    EXPECT_EQ(Graphics::Compose().batches.size(), 1);
}

TEST_F(GraphicsTest, TheOrderOfDrawingFollowsEveryChangeFromOnePictureToTheNext) {
    std::vector<SpriteRenderer*> squares;
    for (int red = 0; red < 60; ++red) squares.push_back(&Square(red));
    // The standard fixes this generator's raw output, and a plain remainder is used in place of a
    // distribution, so the sequence is the same on each platform.
    std::mt19937 random(7);
    for (int frame = 0; frame < 40; ++frame) {
        // Mostly a few changes, as in play, and now and then a shuffle of them all.
        const int changes = frame % 10 == 9 ? 60 : frame % 4;
        for (int change = 0; change < changes; ++change) {
            SpriteRenderer& square = *squares[random() % squares.size()];
            square.sortingOrder = static_cast<int>(random() % 8);
            square.SetEnabled(random() % 5 != 0);
        }
        std::vector<int> expected;
        for (int red = 0; red < 60; ++red) {
            if (squares[red]->Enabled()) expected.push_back(red);
        }
        // Squares of equal order keep the order in which they were made, so the sort must be
        // stable.
        std::ranges::stable_sort(expected, {}, [&](int red) { return squares[red]->sortingOrder; });
        RunFrames();
        ASSERT_EQ(SquaresDrawn(), expected) << frame;
    }
}

TEST_F(GraphicsTest, ARendererOnALayerAddedLaterIsDrawnOnItFromThen) {
    Square(1).sortingLayer = "UI";
    SpriteRenderer& late = Square(2);
    late.sortingLayer = "Late";
    Square(3);
    RunFrames();
    // Until its layer is known, the square is drawn as if on the default layer, before 3 because
    // it was made earlier.
    EXPECT_THAT(SquaresDrawn(), ElementsAre(2, 3, 1));
    Renderer::AddSortingLayer("Late");
    // A new layer goes on top of the others and takes effect without another frame.
    EXPECT_THAT(SquaresDrawn(), ElementsAre(3, 1, 2));
    late.sortingLayer = "Background";
    EXPECT_THAT(SquaresDrawn(), ElementsAre(2, 3, 1));
}

TEST_F(GraphicsTest, AGameThatAScreenHidesIsNotDrawn) {
    Square(1);
    SceneObject& screen = Scene::Overlay().Create("Screen");
    screen.Add<Canvas>();
    auto& group = screen.Add<CanvasGroup>();
    SceneObject& backdrop = screen.AddChild("Backdrop");
    auto& rect = backdrop.Add<UIRect>();
    // Anchored to all corners with no size of its own, the backdrop covers the whole screen.
    rect.SetAnchors({0, 0}, {1, 1});
    rect.SetSizeDelta({0, 0});
    auto& image = backdrop.Add<Image>();
    const auto gameDrawn = [this] {
        RunFrames();
        // Only the game's square counts here, whatever else the overlay adds to the picture.
        return std::ranges::count(SquaresDrawn(), 1) == 1;
    };
    // Whatever lets the game show through leaves it drawn.
    const std::function<void(bool)> uncovering[] = {
        [&](bool on) { group.alpha = on ? 0.99f : 1; },
        [&](bool on) { image.color.a = on ? 0.99f : 1; },
        [&](bool on) { image.cornerRadius = on ? 20 : 0; },
        [&](bool on) { image.fillAmount = on ? 0.99f : 1; },
        [&](bool on) { image.sprite = on ? Sprite::Disc() : Sprite::Solid(); },
        [&](bool on) {
            // This leaves a strip of a hundredth of the height uncovered.
            rect.SetAnchors({0, 0}, {1, on ? 0.99f : 1});
        },
        [&](bool on) { backdrop.SetLocalAngle(on ? 1 : 0); },
        [&](bool on) { image.SetEnabled(!on); },
    };
    for (std::size_t i = 0; i < std::size(uncovering); ++i) {
        // This also proves that the entry before has undone its change, so each entry must restore
        // what it touched.
        ASSERT_FALSE(gameDrawn()) << i;
        uncovering[i](true);
        EXPECT_TRUE(gameDrawn()) << i;
        uncovering[i](false);
    }
}

TEST_F(GraphicsTest, AMissingSpriteIsNamedOnceAndTheRestIsDrawn) {
    host.wantsPicture = true;
    Graphics::Prepare(std::array{Sprite("nowhere")}, Vec2(1));
    Square(1).sprite = Sprite("nowhere");
    Square(2);
    RunFrames();
    EXPECT_THAT(SquaresDrawn(), ElementsAre(2));
    // A new display size asks for the sprite at another scale, one more chance to report it; still
    // only one error may come.
    host.display = Display::OfPhone({540, 960});
    EXPECT_THAT(SquaresDrawn(), ElementsAre(2));
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr("art/nowhere.svg")));
}

TEST_F(GraphicsTest, AFullAtlasMakesWayForWhatTheFrameNeeds) {
    auto& disc = Square(1);
    disc.sprite = Sprite::Disc();
    RunFrames();
    for (int pixels = 560; pixels < 600; ++pixels) {
        // At 100 pixels to a unit each round asks for a disc one pixel larger, which cannot use an
        // earlier cell. Old cells must give way without losing the one in use.
        disc.size = Vec2(static_cast<float>(pixels) / 100);
        ASSERT_THAT(SquaresDrawn(), ElementsAre(1)) << pixels;
    }
}

TEST_F(GraphicsTest, CellsOfManyHeightsPackTogether) {
    Atlas atlas;
    atlas.Reset({2048, 2048});
    // The widths add up to 2220, more than 2048, so the cells cannot all stand in one row.
    for (const int side : {200, 240, 280, 320, 740, 440}) atlas.SpriteCell(Sprite::Disc(), {side, side});
    EXPECT_FALSE(atlas.Overflowed());

    // Small cells fill the room beside a tall one: with their padding, 4 across and 8 down.
    atlas.Reset({256, 256});
    atlas.SpriteCell(Sprite::Solid(), {100, 250});
    for (int i = 0; i < 32; ++i) atlas.SpriteCell(Sprite::Disc(), {30 - i % 4, 30 - i / 4});
    EXPECT_FALSE(atlas.Overflowed());
    // Beside the tall cell 156 pixels are left, too few for 155 and the padding, and only 6 are
    // left below it.
    atlas.SpriteCell(Sprite::Disc(), {155, 20});
    EXPECT_TRUE(atlas.Overflowed());
}

TEST_F(GraphicsTest, CellsNeverOverlapAndStayInside) {
    Atlas atlas;
    atlas.Reset({512, 256});
    // Sizes in a scramble, past the point where the atlas is full, so that small cells fill the last gaps.
    for (int i = 0; i < 400; ++i) atlas.SpriteCell(Sprite::Disc(), {1 + i * 37 % 61, 1 + i * 53 % 47});
    EXPECT_TRUE(atlas.Overflowed());

    const auto& cells = atlas.Patches();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const glm::ivec2 min = cells[i].corner;
        // The far corner is not part of the cell, so cells that only touch do not overlap.
        const glm::ivec2 max = min + cells[i].bitmap.size;
        ASSERT_TRUE(glm::all(glm::greaterThanEqual(min, glm::ivec2(0)))) << i;
        ASSERT_TRUE(glm::all(glm::lessThanEqual(max, atlas.Size()))) << i;
        for (std::size_t j = 0; j < i; ++j) {
            const glm::ivec2 otherMin = cells[j].corner;
            const glm::ivec2 otherMax = otherMin + cells[j].bitmap.size;
            // Two cells overlap only if, on both axes, each begins before the other ends.
            ASSERT_FALSE(glm::all(glm::lessThan(min, otherMax)) && glm::all(glm::lessThan(otherMin, max)))
                << i << " overlaps " << j;
        }
    }
}

TEST_F(GraphicsTest, TheAtlasGrowsForAFrameThatWouldNotFit) {
    EXPECT_EQ(Graphics::Compose().atlasSize, glm::ivec2(2048, 512));
    for (int i = 0; i < 12; ++i) {
        auto& disc = Square(1);
        disc.sprite = Sprite::Disc();
        // The discs are 600 to 622 pixels wide, two apart, so each needs its own cell. Together
        // they take about 4.5 million pixels, while the first atlas holds about one million.
        disc.size = Vec2(6 + 0.02f * static_cast<float>(i));
    }
    RunFrames();
    EXPECT_EQ(SquaresDrawn().size(), 12);
    EXPECT_EQ(Graphics::Compose().atlasSize, glm::ivec2(4096, 4096));
}

TEST_F(GraphicsTest, ACellSpansItsPixelsInAnAtlasOfAnyShape) {
    for (const glm::ivec2 atlasSize : {glm::ivec2(1024, 512), glm::ivec2(512, 1024)}) {
        Atlas atlas;
        atlas.Reset(atlasSize);
        const Rect uv = atlas.SpriteCell(Sprite::Disc(), {100, 60}).uv;
        // Two unlike sides would show a width divided by the height. The sides are powers of two,
        // so the result is exact; the sign is dropped because a cell may be stored flipped.
        EXPECT_EQ(glm::abs(uv.Size()) * Vec2(atlasSize), Vec2(100, 60)) << atlasSize.x;
    }
}

TEST_F(GraphicsTest, ArtPreparedAheadIsDrawnOnceAtEveryScaleAndTakenAtItsFirstUse) {
    WriteAsset("art/shape.svg", R"(<svg xmlns="http://www.w3.org/2000/svg" width="8" height="8"/>)");
    const std::array shape{Sprite("shape")};
    RunFrames();
    // Nothing is drawn ahead for a host that shows no picture.
    Graphics::Prepare(shape, Vec2(1));
    host.wantsPicture = true;
    Graphics::Prepare(shape, Vec2(1));
    ASSERT_TRUE(Eventually([&] { return host.svgsRasterised == 3; }));

    // Its first use finds it drawn, so it needs its document no more.
    std::filesystem::remove(folder.Path() / "assets/art/shape.svg");
    Square(1).sprite = shape[0];
    RunFrames();
    EXPECT_THAT(SquaresDrawn(), ElementsAre(1));
    Graphics::Prepare(shape, Vec2(1));
    RunFrames();
    // Neither the first use nor asking again has drawn the shape anew.
    EXPECT_EQ(host.svgsRasterised, 3);
}

/// Draws a document as a bitmap whose red is the document's length, when it is not "broken".
class SlowHost : public HeadlessHost {
public:
    std::optional<Bitmap> RasteriseSvg(std::string_view svg, glm::ivec2 size) override {
        std::this_thread::sleep_for(delay);
        ++svgsRasterised;
        if (svg == "broken") return std::nullopt;
        const Pixel red{static_cast<std::uint8_t>(svg.size()), 0, 0, 255};
        // The width is widened before the product, so the pixel count is not worked out in int.
        return Bitmap{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y, red)};
    }

    // Set this before the work starts, since another thread reads it.
    std::chrono::milliseconds delay{0};
};

TEST(PreparedArtTest, EachBitmapIsHandedOverOnceAndBrokenArtAsNothing) {
    // The host is declared before the art, so it is destroyed after it and outlives the work that
    // calls it.
    SlowHost host;
    PreparedArt art;
    art.Start(host, {{1, "good", {2, 3}}, {2, "broken", {2, 3}}});
    EXPECT_TRUE(art.Promised(1));
    EXPECT_TRUE(art.Promised(2));
    EXPECT_FALSE(art.Promised(3));

    std::optional<Bitmap> taken;
    // Take gives nothing until the bitmap is ready, so it is asked again until it hands one over.
    ASSERT_TRUE(Eventually([&] { return (taken = art.Take(1)).has_value(); }));
    EXPECT_EQ(taken->size, glm::ivec2(2, 3));
    // Index 5 is the last of 2 x 3 pixels, and "good" has four letters.
    EXPECT_EQ(taken->pixels.at(5).r, 4);
    EXPECT_FALSE(art.Take(1));
    EXPECT_FALSE(art.Promised(1));
    // Broken art gives no bitmap, but taking it ends the promise all the same.
    EXPECT_FALSE(art.Take(2));
    EXPECT_FALSE(art.Promised(2));
}

TEST(PreparedArtTest, WhatIsStillBeingDrawnIsGivenUpWithIt) {
    SlowHost host;
    // One after another, 200 pieces of 20 milliseconds would take 4 seconds. The end of the block
    // must give up the rest well before that.
    host.delay = std::chrono::milliseconds(20);
    const auto started = std::chrono::steady_clock::now();
    {
        PreparedArt art;
        std::vector<PreparedArt::Wanted> wanted;
        for (std::uint64_t key = 0; key < 200; ++key) wanted.push_back({key, "art", {1, 1}});
        art.Start(host, std::move(wanted));
    }
    EXPECT_LT(std::chrono::steady_clock::now() - started, std::chrono::seconds(2));
    EXPECT_LT(host.svgsRasterised, 200);
}

TEST_F(GraphicsTest, ATextsRimFadesWithIt) {
    auto& text = Make<WorldText>();
    text.SetText("42");
    text.outlineWidth = 0.06f;
    for (const float alpha : {0.0f, 0.5f, 1.0f}) {
        text.color = colors::white.WithAlpha(alpha);
        RunFrames();
        const auto& vertices = Graphics::Compose().vertices;
        // Without this check an empty picture would pass the loop below. Even a fully clear text
        // still gives vertices.
        ASSERT_FALSE(vertices.empty());
        // Half of 255 is 127.5, so a difference of 1 allows rounding either way.
        for (const auto& vertex : vertices) EXPECT_NEAR(vertex.color.a, 255 * alpha, 1) << alpha;
    }
}

TEST_F(GraphicsTest, AChangingFigureAllocatesNothingOnceItsDigitsHaveBeenSeen) {
    auto& text = Make<WorldText>();
    // This brings in every digit, and a text longer than any that follows.
    text.SetText("0123456789");
    host.wantsPicture = true;
    RunFrames(2);
    EXPECT_EQ(AllocationsDuring([&] {
                  // The values 1, 3, 9 and so on up to 59049 cover figures of one to five digits.
                  for (int value = 1; value < 100000; value *= 3) {
                      text.Format("{}", value);
                      RunFrames();
                  }
              }),
              0);
}

}  // namespace
}  // namespace coilrun
