/*
 * Packs sprites and glyphs into one texture and remembers where each lies. SpriteCell and
 * GlyphCell look up a packed key, and on a miss they rasterise the picture and hand it to Place,
 * which pads it, finds room along the skyline and queues a patch of pixels. Prepare starts sprite
 * pictures ahead of time, and Rasterise takes those that are ready. When room runs out,
 * `overflowed` is set and empty cells are returned; Reset starts over with an empty atlas of a
 * given size.
 */
#include "engine/render/atlas.h"

#include <algorithm>

#include "engine/host/host.h"
#include "engine/storage/resources.h"

namespace coilrun {
namespace {

/// A clear border, so that filtering never picks up a neighbour.
constexpr int padding = 1;

std::uint64_t CellKey(Symbol name, std::uint64_t a, std::uint64_t b) {
    // The two lower fields have 21 bits each, so `a` and `b` must stay below 2097152 or they spill
    // into their neighbours. Every Unicode character fits.
    return std::uint64_t{name.Id()} << 42 | a << 21 | b;
}

/// The shapes that are drawn here rather than from a document.
bool IsShape(Sprite sprite) {
    return sprite == Sprite::Solid() || sprite == Sprite::Disc();
}

Bitmap DrawShape(glm::ivec2 size, bool round) {
    Bitmap bitmap{size};
    const Vec2 centre = Vec2(size) / 2.0f;
    const float radius = std::min(centre.x, centre.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            // Fades over one pixel around the rim, measured from pixel centres. In a 4 by 4 disc
            // the corner pixel lies 2.12 from the centre, so 2 - 2.12 + 0.5 gives 0.38 and an
            // alpha of 96.
            const float inside = round ? radius - glm::distance(Vec2(x, y) + 0.5f, centre) + 0.5f : 1;
            bitmap.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(Clamp01(inside) * 255)});
        }
    }
    return bitmap;
}

/// Lays a soft-edged disc around each of the glyph's pixels.
Font::Glyph Grown(const Font::Glyph& glyph, float radius) {
    // The result is larger by this much on each side, and the offset moves back by the same amount
    // to keep the glyph in place. A radius of 1.25 gives 2, so 10 by 12 pixels become 14 by 16.
    const int reach = TruncateToInt(std::ceil(radius));
    const Bitmap& source = glyph.bitmap;
    const glm::ivec2 size = source.size + 2 * reach;
    Bitmap grown{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y, {255, 255, 255, 0})};
    for (int dy = -reach; dy <= reach; ++dy) {
        for (int dx = -reach; dx <= reach; ++dx) {
            const float cover = Clamp01(radius + 1 - glm::length(Vec2(dx, dy)));
            for (int i = 0; i < std::ssize(source.pixels); ++i) {
                Pixel& pixel =
                    grown.pixels[(i / source.size.x + reach + dy) * size.x + i % source.size.x + reach + dx];
                // Takes the strongest cover instead of a sum, so overlapping discs do not harden
                // the soft edge.
                pixel.a = std::max(pixel.a,
                                   static_cast<std::uint8_t>(cover * static_cast<float>(source.pixels[i].a)));
            }
        }
    }
    return {std::move(grown), glyph.offset - static_cast<float>(reach)};
}

/// Clear and opaque texels, most of any art, need no sums.
void Premultiply(Pixel& pixel) {
    if (pixel.a == 255) return;
    if (pixel.a == 0) {
        pixel = {};
        return;
    }
    const auto times = [&](int channel) {
        // Adding 127 rounds to the nearest value: 200 at alpha 128 gives 25727 / 255 = 100.
        return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
    };
    pixel = {times(pixel.r), times(pixel.g), times(pixel.b), pixel.a};
}

Bitmap PadAndPremultiply(const Bitmap& source) {
    const glm::ivec2 size = source.size + 2 * padding;
    Bitmap padded{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    for (int y = 0; y < source.size.y; ++y) {
        const auto from = source.pixels.begin() + y * source.size.x;
        const auto to = padded.pixels.begin() + (y + padding) * size.x + padding;
        // The copy returns the end of the row it wrote, so exactly those pixels are premultiplied
        // and the border is left as it is.
        std::for_each(to, std::copy(from, from + source.size.x, to), Premultiply);
    }
    return padded;
}

}  // namespace

const Atlas::Cell& Atlas::SpriteCell(Sprite sprite, glm::ivec2 size) {
    const std::uint64_t key = CellKey(sprite.Name(), size.x, size.y);
    const auto [entry, added] = sprites.try_emplace(key);
    // A failed picture is stored as an empty cell, so it is not tried again until Reset.
    if (added) entry->second = Place(Rasterise(sprite, size, key));
    return entry->second;
}

void Atlas::Prepare(std::span<const Sprite> wanted, std::span<const glm::ivec2> sizes) {
    std::vector<PreparedArt::Wanted> work;
    for (const Sprite sprite : wanted) {
        if (IsShape(sprite)) continue;
        std::optional<std::string> svg;
        for (const glm::ivec2 size : sizes) {
            const std::uint64_t key = CellKey(sprite.Name(), size.x, size.y);
            if (sprites.contains(key) || prepared.Promised(key)) continue;
            // Reads the document at most once per sprite, and only if some size is still needed.
            // Without art there is nothing to do for the other sizes either.
            if (!svg && !(svg = ArtOf(sprite))) break;
            work.push_back({key, *svg, size});
        }
    }
    prepared.Start(Host::Current(), std::move(work));
}

const Atlas::Cell& Atlas::GlyphCell(Font font, char32_t character, float pixelSize, float growth) {
    // Growth goes in quarter pixels and must fit the seven low bits of the key. 1.3 becomes 5
    // quarters, drawn as 1.25, and the largest is 31.75.
    const long quarterPixels = std::clamp(std::lround(growth * 4), 0L, 127L);
    // Sizes count in eighths of a pixel: 16 becomes 128, shifted to 16384, and 5 quarters of
    // growth make 16389. The field holds sizes below 2048 pixels.
    const std::uint64_t key =
        CellKey(font.Name(), character, std::lround(pixelSize * 8) << 7 | quarterPixels);
    const auto [entry, added] = glyphs.try_emplace(key);
    if (added) {
        Font::Glyph glyph = font.Rasterise(character, pixelSize);
        if (quarterPixels > 0) glyph = Grown(glyph, static_cast<float>(quarterPixels) / 4);
        entry->second = Place(glyph.bitmap, glyph.offset);
    }
    return entry->second;
}

std::uint64_t Atlas::NewStamp() {
    // Shared by all atlases, so no two resets get the same stamp.
    static std::uint64_t last = 0;
    return ++last;
}

void Atlas::Reset(glm::ivec2 newSize) {
    stamp = NewStamp();
    extent = newSize;
    sprites.clear();
    glyphs.clear();
    // One span at the top edge, as wide as the atlas. Spans run from left to right without gaps,
    // and `y` is the first free row below each.
    skyline = {{0, 0, newSize.x}};
    patches.clear();
    overflowed = false;
}

Bitmap Atlas::Rasterise(Sprite sprite, glm::ivec2 size, std::uint64_t key) {
    if (IsShape(sprite)) return DrawShape(size, sprite == Sprite::Disc());
    if (std::optional<Bitmap> ready = prepared.Take(key)) return std::move(*ready);
    const std::optional<std::string> svg = ArtOf(sprite);
    if (!svg) return {};
    if (std::optional<Bitmap> bitmap = Host::Current().RasteriseSvg(*svg, size)) return std::move(*bitmap);
    Log::Error("The asset {} is not a readable SVG picture.", sprite.AssetPath());
    // Remembered across Reset, so the error is logged once and ArtOf refuses the sprite from then
    // on.
    reportedBroken.insert(sprite.Name());
    return {};
}

std::optional<std::string> Atlas::ArtOf(Sprite sprite) {
    if (reportedBroken.contains(sprite.Name())) return std::nullopt;
    std::optional<std::string> svg = Resources::Read(sprite.AssetPath());
    if (!svg) reportedBroken.insert(sprite.Name());
    return svg;
}

Atlas::Cell Atlas::Place(const Bitmap& bitmap, Vec2 offset) {
    if (bitmap.pixels.empty()) return {};
    Bitmap padded = PadAndPremultiply(bitmap);
    const std::optional<glm::ivec2> corner = Take(padded.size);
    if (!corner) {
        overflowed = true;
        return {};
    }
    patches.push_back({*corner, std::move(padded)});

    const Vec2 texel = 1.0f / Vec2(extent);
    const Vec2 min(*corner + padding);
    // The rectangle leaves out the border. With an extent of 256, an 8 by 8 picture at corner (10,
    // 20) spans (11, 21) to (19, 29), each divided by 256.
    return {Rect::Between(min * texel, (min + Vec2(bitmap.size)) * texel), bitmap.size, offset};
}

int Atlas::HeightUsed() const {
    int lowest = 0;
    for (const Span& span : skyline) lowest = std::max(lowest, span.y);
    return lowest;
}

// Finds the lowest point of the skyline under a cell that starts at span `first`, which is the
// highest the cell can sit there.
int Atlas::Floor(std::size_t first, int width) const {
    int floor = 0;
    for (std::size_t i = first; i < skyline.size() && skyline[i].x < skyline[first].x + width; ++i) {
        floor = std::max(floor, skyline[i].y);
    }
    return floor;
}

std::optional<glm::ivec2> Atlas::Take(glm::ivec2 cell) {
    // Cells go where their foot would be highest up, so that cells of every height pack together.
    std::optional<std::size_t> best;
    int bestFoot = extent.y + 1;
    for (std::size_t i = 0; i < skyline.size() && skyline[i].x + cell.x <= extent.x; ++i) {
        const int foot = Floor(i, cell.x) + cell.y;
        // On a tie the leftmost place wins. With spans at depth 4 over columns 0 to 5 and depth 0
        // over 6 to 9, a 4 by 3 cell has its foot at 7 or 3 and goes to (6, 0).
        if (foot < bestFoot) {
            best = i;
            bestFoot = foot;
        }
    }
    if (!best || bestFoot > extent.y) return std::nullopt;

    const glm::ivec2 corner(skyline[*best].x, bestFoot - cell.y);
    // The new span covers the cell's columns; what it hides of the spans it lies on goes.
    auto covered = skyline.begin() + static_cast<std::ptrdiff_t>(*best);
    auto after = covered;
    while (after != skyline.end() && after->x + after->width <= corner.x + cell.x) ++after;
    // A span that sticks out on the right loses only its covered columns.
    if (after != skyline.end() && after->x < corner.x + cell.x) {
        after->width -= corner.x + cell.x - after->x;
        after->x = corner.x + cell.x;
    }
    const auto added = skyline.insert(skyline.erase(covered, after), {corner.x, bestFoot, cell.x});
    // Neighbours at one depth become one span, which keeps the skyline short.
    if (const auto next = added + 1; next != skyline.end() && next->y == added->y) {
        // The width must be taken over before the erase; `added` stays valid because it lies in
        // front of the erased span.
        added->width += next->width;
        skyline.erase(next);
    }
    if (added != skyline.begin() && (added - 1)->y == added->y) {
        (added - 1)->width += added->width;
        skyline.erase(added);
    }
    return corner;
}

}  // namespace coilrun
