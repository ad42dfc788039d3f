#include "engine/render/painter.h"

#include <array>
#include <bit>
#include <cmath>
#include <numbers>

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

constexpr float largestRaster = 640;
/// Art is rasterised at half, one or two times its pixels a unit, whichever is nearest what it is shown at.
constexpr std::array<float, 3> rasterSteps{0.5f, 1, 2};
constexpr Rect wholeSprite{0, 0, 1, 1};

/// Whole pixels, without letting rounding noise add one.
glm::ivec2 RasterSize(Vec2 pixels) {
    const float longest = std::max({pixels.x, pixels.y, largestRaster});
    return glm::max(glm::ceil(pixels * (largestRaster / longest) - 0.01f), 1.0f);
}

/// `std::round` to the bit, halves away from zero, without calling the library.
float Rounded(float value) {
    // From 2^23 on every float is whole; NaN stays itself too.
    if (!(std::abs(value) < 8388608.0f)) return value;
    const float whole = static_cast<float>(static_cast<std::int32_t>(value));
    return std::copysign(std::abs(value - whole) >= 0.5f ? whole + std::copysign(1.0f, value) : whole, value);
}

/// A cell's texture coordinates with y running up, as shapes count it.
Rect UpsideDown(const Rect& uv) {
    return {uv.x, uv.y + uv.height, uv.width, -uv.height};
}

/// Where `Painter::UvOf` keeps its answer for a sprite at a size and raster, modulo the slots.
std::size_t SlotOf(Sprite sprite, Vec2 size, float scale) {
    const std::uint32_t mixed = (sprite.Name().Id() * 0x9E3779B1U) ^ std::bit_cast<std::uint32_t>(size.x) ^
                                (std::bit_cast<std::uint32_t>(scale) >> 7);
    return (mixed * 0x9E3779B1U) >> 16;
}

using ColorBits = std::array<std::uint64_t, 2>;

/// Colours the same to the bit premultiply alike, and comparing the bits is cheaper than comparing floats.
bool SameBits(const Color& a, const Color& b) {
    const ColorBits left = std::bit_cast<ColorBits>(a);
    const ColorBits right = std::bit_cast<ColorBits>(b);
    return left[0] == right[0] && left[1] == right[1];
}

Pixel PremultipliedAnew(Color color) {
    const float alpha = Clamp01(color.a) * 255;
    const auto channel = [alpha](float value) {
        // NOLINTNEXTLINE(bugprone-incorrect-roundings): never negative, and cheaper than lround.
        return static_cast<std::uint8_t>(Clamp01(value) * alpha + 0.5f);
    };
    return {channel(color.r), channel(color.g), channel(color.b), channel(1)};
}

/// Colours as they were premultiplied, a slot for each by its bits, kept from frame to frame: the balls of
/// every snake have colours of their own, and the next frame brings them back.
struct KnownPixels {
    KnownPixels() { slots.fill({Color{}, PremultipliedAnew(Color{})}); }

    std::pair<Color, Pixel>& SlotOf(const Color& color) {
        const ColorBits bits = std::bit_cast<ColorBits>(color);
        return slots[((bits[0] ^ bits[1]) * 0x9E3779B97F4A7C15U) >> 54];
    }

    std::array<std::pair<Color, Pixel>, 1024> slots;
};

LaunchState<KnownPixels> knownPixels;

}  // namespace

Painter::Painter(Picture& picture, Atlas& atlas)
    : picture(picture), atlas(atlas), height(static_cast<float>(picture.size.y)) {
    SetClip(Rect::Between({0, 0}, picture.size));
    picture.vertices.clear();
    picture.indices.clear();
    picture.batches.clear();
}

void Painter::SetClip(const Rect& screenRect) {
    clip = screenRect;
    clipFromTop = {clip.x, height - clip.y - clip.height, clip.width, clip.height};
    batchOfClip = false;
}

// These run for every corner of every shape, so they are inlined into the shapes.

[[gnu::always_inline]] inline Pixel Painter::Premultiplied(Color color) {
    // Shape after shape comes in the same colour, mostly white.
    if (SameBits(color, premultiplied.first)) return premultiplied.second;
    std::pair<Color, Pixel>& known = knownPixels->SlotOf(color);
    if (!SameBits(color, known.first)) known = {color, PremultipliedAnew(color)};
    premultiplied = known;
    return known.second;
}

// Field by field, where a whole vertex at once would be put together on the stack and copied.
[[gnu::always_inline]] inline void Painter::Write(Picture::Vertex& to, Vec2 pixel, Pixel color,
                                                  Vec2 uv) const {
    to.position = {pixel.x, height - pixel.y};
    to.color = color;
    to.uv = uv;
}

[[gnu::always_inline]] inline int Painter::AddVertex(Vec2 pixel, Pixel color, Vec2 uv) {
    Write(*picture.vertices.Extend(1), pixel, color, uv);
    return static_cast<int>(picture.vertices.size()) - 1;
}

template <std::same_as<int>... Index>
[[gnu::always_inline]] inline void Painter::AddTriangles(Index... indices) {
    GrowingList<Picture::Batch>& batches = picture.batches;
    // Until the clip changes, the last batch is the one of the clip.
    if (!batchOfClip) {
        if (batches.empty() || batches.back().clip != clipFromTop) batches.push_back({clipFromTop});
        batchOfClip = true;
    }
    batches.back().indexCount += static_cast<int>(sizeof...(indices));
    int* to = picture.indices.Extend(sizeof...(indices));
    ((*to++ = indices), ...);
}

[[gnu::always_inline]] inline void Painter::AddQuad(const Rect& rect, const Rect& uv, const Affine& toScreen,
                                                    Pixel bottom, Pixel top) {
    const int first = static_cast<int>(picture.vertices.size());
    // The corners as `toScreen(rect.At(share))` places them, each product worked out once for two corners.
    const Vec2 left = toScreen.x * rect.x;
    const Vec2 right = toScreen.x * (rect.x + rect.width);
    const Vec2 low = toScreen.y * rect.y;
    const Vec2 high = toScreen.y * (rect.y + rect.height);
    const Vec2 uvMin = uv.Min();
    const Vec2 uvMax = uv.Max();
    Picture::Vertex* corner = picture.vertices.Extend(4);
    Write(corner[0], left + low + toScreen.origin, bottom, uvMin);
    Write(corner[1], right + low + toScreen.origin, bottom, {uvMax.x, uvMin.y});
    Write(corner[2], right + high + toScreen.origin, top, uvMax);
    Write(corner[3], left + high + toScreen.origin, top, {uvMin.x, uvMax.y});
    AddTriangles(first, first + 1, first + 2, first, first + 2, first + 3);
}

void Painter::DrawSprite(Sprite sprite, const Rect& rect, const Affine& toScreen, const Tint& tint,
                         float corner) {
    if (corner <= 0) return DrawCropped(sprite, rect, wholeSprite, toScreen, tint);
    if (sprite && rect.width > 0 && rect.height > 0 && toScreen.Bounds(rect).Overlaps(clip)) {
        DrawSliced(sprite == Sprite::Solid() ? Sprite::Disc() : sprite, rect, toScreen, tint, corner);
    }
}

void Painter::DrawCropped(Sprite sprite, const Rect& rect, const Rect& share, const Affine& toScreen,
                          const Tint& tint) {
    if (!sprite || !toScreen.Bounds(rect).Overlaps(clip)) return;
    const KnownUv& known = Known(sprite, rect.Size(), toScreen);
    const Rect& uv = known.uv;
    if (uv == Rect{}) return;
    const Vec2 min = share.Min() - known.fringe;
    const Vec2 max = share.Max() + known.fringe;
    AddQuad(Rect::Between(rect.At(min), rect.At(max)), Rect::Between(uv.At(min), uv.At(max)), toScreen, tint);
}

void Painter::DrawSwept(Sprite sprite, const Rect& rect, float turns, const Affine& toScreen, Color color) {
    const Rect uv = UvOf(sprite, rect.Size(), toScreen);
    if (uv == Rect{}) return;
    const auto addPoint = [&](Vec2 share) {
        return AddVertex(toScreen(rect.At(share)), Premultiplied(color), uv.At(share));
    };
    const auto addOnEdge = [&](float turn) {
        const float angle = turn * 2 * std::numbers::pi_v<float>;
        const Vec2 hand(std::sin(angle), std::cos(angle));
        return addPoint(0.5f + 0.5f * hand / std::max(std::abs(hand.x), std::abs(hand.y)));
    };
    // A fan in eighths, which end at the square's corners and the middles of its sides.
    const int centre = addPoint({0.5f, 0.5f});
    addOnEdge(0);
    for (int eighth = 0; eighth < TruncateToInt(std::ceil(Clamp01(turns) * 8)); ++eighth) {
        const int next = addOnEdge(std::min(turns, static_cast<float>(eighth + 1) / 8));
        AddTriangles(centre, next - 1, next);
    }
}

Painter::GlyphRaster Painter::RasterOfGlyphs(const Affine& toScreen) const {
    return {atlas.Stamp(), RasterScale(toScreen), glyphGrowth};
}

Painter::Glyph Painter::GlyphOf(Font font, char32_t character, float size, const GlyphRaster& raster) {
    const float scale = std::min(raster.scale, largestRaster / size);
    return {&atlas.GlyphCell(font, character, size * scale, raster.growth * scale), scale};
}

void Painter::GlyphRun::Draw(const Glyph& glyph, Vec2 pen, Color color) {
    const Atlas::Cell& cell = *glyph.cell;
    if (cell.size.x == 0) return;
    // The glyphs of a block mostly share one scale; the bits tell a scale of -0 from one of 0.
    if (const std::uint32_t bits = std::bit_cast<std::uint32_t>(glyph.scale); scaleBits != bits) {
        scaleBits = bits;
        x = toScreen.x / glyph.scale;
        y = toScreen.y / glyph.scale;
        // At its own size a glyph is only sharp on whole pixels.
        snaps = Affine{x, y}.IsUpright() && std::abs(x.x - 1) < 0.001f;
    }
    Affine placed{x, y, toScreen(pen)};
    if (snaps) placed.origin = {Rounded(placed.origin.x), Rounded(placed.origin.y)};
    const Pixel premultiplied = painter.Premultiplied(color);
    painter.AddQuad(Rect::Between(cell.offset, cell.offset + cell.size), UpsideDown(cell.uv), placed,
                    premultiplied, premultiplied);
}

void Painter::DrawTriangles(Sprite sprite, std::span<const MeshPoint> points, std::span<const int> indices,
                            const Affine& toScreen) {
    const Rect uv = UvOf(sprite ? sprite : Sprite::Solid(), Vec2(1), toScreen);
    const int first = static_cast<int>(picture.vertices.size());
    for (const MeshPoint& point : points) {
        AddVertex(toScreen(point.position), Premultiplied(point.color),
                  uv.At(glm::clamp(point.uv, 0.0f, 1.0f)));
    }
    for (std::size_t i = 0; i + 2 < indices.size(); i += 3) {
        const bool valid = std::ranges::all_of(
            indices.subspan(i, 3), [&](int index) { return index >= 0 && index < std::ssize(points); });
        if (valid) AddTriangles(first + indices[i], first + indices[i + 1], first + indices[i + 2]);
    }
}

void Painter::DrawLine(Vec2 fromPixel, Vec2 toPixel, Color color) {
    if (fromPixel == toPixel) return;
    const Vec2 along = toPixel - fromPixel;
    DrawSprite(Sprite::Solid(), {0, -1, 1, 2}, {along, glm::normalize(Vec2(-along.y, along.x)), fromPixel},
               color);
}

float Painter::RasterScale(const Affine& toScreen) const {
    const float stretch = toScreen.Scale() / pixelsPerUnit;
    return pixelsPerUnit * rasterSteps[stretch < 0.55f ? 0 : stretch < 1.35f ? 1 : 2];
}

std::array<glm::ivec2, 3> Painter::RasterSizes(Vec2 size, float pixelsPerUnit) {
    std::array<glm::ivec2, 3> sizes;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        sizes[i] = RasterSize(glm::abs(size) * (pixelsPerUnit * rasterSteps[i]));
    return sizes;
}

/// With y running up the sprite; an empty rectangle when there is nothing to draw.
Rect Painter::UvOf(Sprite sprite, Vec2 size, const Affine& toScreen) {
    return Known(sprite, size, toScreen).uv;
}

const Painter::KnownUv& Painter::Known(Sprite sprite, Vec2 size, const Affine& toScreen) {
    // The solid sprite is one colour throughout, so its middle serves every size.
    const bool solid = sprite == Sprite::Solid();
    const KnownUv asked{sprite, solid ? Vec2(0) : size, solid ? 0 : RasterScale(toScreen), atlas.Stamp()};
    KnownUv& known = knownUvs[SlotOf(asked.sprite, asked.size, asked.scale) % knownUvs.size()];
    if (known.sprite == asked.sprite && known.size == asked.size && known.scale == asked.scale &&
        known.atlas == asked.atlas)
        return known;
    known = asked;
    known.uv = solid ? Rect::Around(atlas.SpriteCell(sprite, {4, 4}).uv.Centre(), {0, 0})
                     : UpsideDown(atlas.SpriteCell(sprite, RasterSize(glm::abs(size) * asked.scale)).uv);
    // Half a texel into the cell's clear border, or the quad's own edge would flatten a ball's sides.
    known.fringe = known.uv.width > 0 ? 0.5f / (glm::abs(known.uv.Size()) * Vec2(atlas.Size())) : Vec2(0);
    return known;
}

void Painter::DrawSliced(Sprite sprite, Rect rect, const Affine& toScreen, const Tint& tint, float corner) {
    // An even size puts the stretched middle between two texels of full cover.
    const float rasterCorner = std::ceil(corner * RasterScale(toScreen)) / RasterScale(toScreen);
    const Rect uv = UvOf(sprite, Vec2(2 * rasterCorner), toScreen);
    if (uv == Rect{}) return;
    corner = std::min({corner, rect.width / 2, rect.height / 2});

    const std::array<Vec2, 4> lines{rect.Min(), rect.Min() + corner, rect.Max() - corner, rect.Max()};
    constexpr std::array<float, 4> shares{0, 0.5f, 0.5f, 1};
    const int first = static_cast<int>(picture.vertices.size());
    Picture::Vertex* point = picture.vertices.Extend(16);
    for (int row = 0; row < 4; ++row) {
        const Pixel color = Premultiplied(tint.At((lines[row].y - rect.y) / rect.height));
        for (int column = 0; column < 4; ++column) {
            Write(*point++, toScreen({lines[column].x, lines[row].y}), color,
                  uv.At({shares[column], shares[row]}));
        }
    }
    for (const int cell : {0, 1, 2, 4, 5, 6, 8, 9, 10}) {
        AddTriangles(first + cell, first + cell + 1, first + cell + 5, first + cell, first + cell + 5,
                     first + cell + 4);
    }
}

void Painter::AddQuad(const Rect& rect, const Rect& uv, const Affine& toScreen, const Tint& tint) {
    const Pixel top = Premultiplied(tint.top);
    AddQuad(rect, uv, toScreen, SameBits(tint.bottom, tint.top) ? top : Premultiplied(tint.bottom), top);
}

}  // namespace coilrun
