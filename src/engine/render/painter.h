#pragma once

#include <array>
#include <concepts>
#include <cstdint>
#include <optional>
#include <span>
#include <utility>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/render/atlas.h"

namespace coilrun {

/// A colour, or a fade from it at the top of a shape to another at the bottom.
struct Tint {
    Tint(Color color) : top(color), bottom(color) {}
    Tint(Color top, Color bottom) : top(top), bottom(bottom) {}

    Color At(float heightShare) const { return Lerp(bottom, top, heightShare); }

    Color top;
    Color bottom;
};

/// A corner of a free-form triangle. `uv` runs from 0 to 1 across the sprite, from its bottom left.
struct MeshPoint {
    Vec2 position{};
    Color color;
    Vec2 uv{};
};

/// Turns shapes into a picture's triangles. Each call takes a shape in its own space and the transform from
/// there to screen pixels, counted from the bottom left.
class Painter {
public:
    /// What the glyphs drawn through a transform are rasterised for, beside their own font, character and
    /// size: the cells of `GlyphOf` stay the same while this does.
    struct GlyphRaster {
        std::uint64_t atlas = 0;
        float scale = 0;
        float growth = 0;
        bool operator==(const GlyphRaster&) const = default;
    };
    /// A glyph's cell in the atlas, and the scale that it was rasterised at.
    struct Glyph {
        const Atlas::Cell* cell = nullptr;
        float scale = 1;
    };
    /// Draws the glyphs of one text block through one transform, working out once what they share.
    class GlyphRun {
    public:
        GlyphRun(Painter& painter, const Affine& toScreen) : painter(painter), toScreen(toScreen) {}
        void Draw(const Glyph& glyph, Vec2 pen, Color color);

    private:
        Painter& painter;
        const Affine& toScreen;
        /// The bits of the last glyph's scale; at that scale a glyph's axes on the screen, and whether it
        /// snaps to whole pixels.
        std::optional<std::uint32_t> scaleBits;
        Vec2 x{};
        Vec2 y{};
        bool snaps = false;
    };

    Painter(Picture& picture, Atlas& atlas);

    /// The sizes in pixels that a sprite `size` units big is rasterised at, where a unit covers that many
    /// pixels: one for each scale that a transform may take it to.
    static std::array<glm::ivec2, 3> RasterSizes(Vec2 size, float pixelsPerUnit);

    /// How many pixels one unscaled unit covers in what follows. Art is rasterised for that, and then
    /// stretched, so that a scale animation does not fill the atlas.
    void SetPixelsPerUnit(float value) { pixelsPerUnit = value; }
    /// Thickens the glyphs that follow by that many units on every side.
    void SetGlyphGrowth(float value) { glyphGrowth = value; }
    const Rect& Clip() const { return clip; }
    /// Each change costs a draw call.
    void SetClip(const Rect& screenRect);

    /// With a `corner`, the sprite's quarters are drawn that big in the corners and its middle is stretched;
    /// for the solid sprite that is a rounded rectangle.
    void DrawSprite(Sprite sprite, const Rect& rect, const Affine& toScreen, const Tint& tint,
                    float corner = 0);
    /// Only the part of the sprite within `share`, a rectangle in the unit square.
    void DrawCropped(Sprite sprite, const Rect& rect, const Rect& share, const Affine& toScreen,
                     const Tint& tint);
    /// The slice that a clock's hand sweeps from twelve in `turns` of a turn.
    void DrawSwept(Sprite sprite, const Rect& rect, float turns, const Affine& toScreen, Color color);
    GlyphRaster RasterOfGlyphs(const Affine& toScreen) const;
    Glyph GlyphOf(Font font, char32_t character, float size, const GlyphRaster& raster);
    /// Three indices a triangle. Without a sprite the triangles are plain.
    void DrawTriangles(Sprite sprite, std::span<const MeshPoint> points, std::span<const int> indices,
                       const Affine& toScreen);
    void DrawLine(Vec2 fromPixel, Vec2 toPixel, Color color);

private:
    /// A sprite, size and raster that `UvOf` was asked for, and its answer.
    struct KnownUv {
        Sprite sprite;
        Vec2 size{};
        float scale = 0;
        std::uint64_t atlas = 0;
        Rect uv;
        /// Half a texel of the cell, as a share of the cell.
        Vec2 fringe{};
    };

    float RasterScale(const Affine& toScreen) const;
    Rect UvOf(Sprite sprite, Vec2 size, const Affine& toScreen);
    const KnownUv& Known(Sprite sprite, Vec2 size, const Affine& toScreen);
    void DrawSliced(Sprite sprite, Rect rect, const Affine& toScreen, const Tint& tint, float corner);
    Pixel Premultiplied(Color color);
    void Write(Picture::Vertex& to, Vec2 pixel, Pixel color, Vec2 uv) const;
    int AddVertex(Vec2 pixel, Pixel color, Vec2 uv);
    void AddQuad(const Rect& rect, const Rect& uv, const Affine& toScreen, const Tint& tint);
    void AddQuad(const Rect& rect, const Rect& uv, const Affine& toScreen, Pixel bottom, Pixel top);
    /// Three indices a triangle, all in the batch of the clip as it stands.
    template <std::same_as<int>... Index>
    void AddTriangles(Index... indices);

    Picture& picture;
    Atlas& atlas;
    Rect clip;
    /// The clip as a batch holds it, counted from the top.
    Rect clipFromTop;
    /// Whether the last batch is known to be the clip's.
    bool batchOfClip = false;
    /// The picture's, in pixels.
    float height;
    float pixelsPerUnit = 1;
    float glyphGrowth = 0;
    /// A slot for each question by its hash. A frame draws a few dozen arts at a few sizes each, over and
    /// over.
    std::array<KnownUv, 64> knownUvs{};
    /// The last colour premultiplied, and what it became.
    std::pair<Color, Pixel> premultiplied{Color{}, {255, 255, 255, 255}};
};

}  // namespace coilrun
