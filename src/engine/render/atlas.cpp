#include "engine/render/atlas.h"

#include "engine/host/host.h"
#include "engine/storage/resources.h"

namespace coilrun {
namespace {

/// A clear border, so that filtering never picks up a neighbour.
constexpr int padding = 1;

std::uint64_t CellKey(Symbol name, std::uint64_t a, std::uint64_t b) {
    return std::uint64_t{name.Id()} << 42 | a << 21 | b;
}

Bitmap DrawShape(glm::ivec2 size, bool round) {
    Bitmap bitmap{size};
    const Vec2 centre = Vec2(size) / 2.0f;
    const float radius = std::min(centre.x, centre.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            const float inside = round ? radius - glm::distance(Vec2(x, y) + 0.5f, centre) + 0.5f : 1;
            bitmap.pixels.push_back({255, 255, 255, static_cast<std::uint8_t>(Clamp01(inside) * 255)});
        }
    }
    return bitmap;
}

/// Lays a soft-edged disc around each of the glyph's pixels.
Font::Glyph Grown(const Font::Glyph& glyph, float radius) {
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
                pixel.a = std::max(pixel.a,
                                   static_cast<std::uint8_t>(cover * static_cast<float>(source.pixels[i].a)));
            }
        }
    }
    return {std::move(grown), glyph.offset - static_cast<float>(reach)};
}

Bitmap PadAndPremultiply(const Bitmap& source) {
    const glm::ivec2 size = source.size + 2 * padding;
    Bitmap padded{size, std::vector<Pixel>(static_cast<std::size_t>(size.x) * size.y)};
    for (int y = 0; y < source.size.y; ++y) {
        for (int x = 0; x < source.size.x; ++x) {
            const Pixel pixel = source.pixels[y * source.size.x + x];
            const auto times = [&](int channel) {
                return static_cast<std::uint8_t>((channel * pixel.a + 127) / 255);
            };
            padded.pixels[(y + padding) * size.x + x + padding] = {times(pixel.r), times(pixel.g),
                                                                   times(pixel.b), pixel.a};
        }
    }
    return padded;
}

}  // namespace

const Atlas::Cell& Atlas::SpriteCell(Sprite sprite, glm::ivec2 size) {
    const auto [entry, added] = sprites.try_emplace(CellKey(sprite.Name(), size.x, size.y));
    if (added) entry->second = Place(Rasterise(sprite, size));
    return entry->second;
}

const Atlas::Cell& Atlas::GlyphCell(Font font, char32_t character, float pixelSize, float growth) {
    const long quarterPixels = std::clamp(std::lround(growth * 4), 0L, 127L);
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

void Atlas::Reset(glm::ivec2 newSize) {
    extent = newSize;
    sprites.clear();
    glyphs.clear();
    shelves.clear();
    patches.clear();
    overflowed = false;
}

Bitmap Atlas::Rasterise(Sprite sprite, glm::ivec2 size) {
    if (sprite == Sprite::Solid() || sprite == Sprite::Disc())
        return DrawShape(size, sprite == Sprite::Disc());
    if (reportedBroken.contains(sprite.Name())) return {};
    if (const std::optional<std::string> svg = Resources::Read(sprite.AssetPath())) {
        if (std::optional<Bitmap> bitmap = Host::Current().RasteriseSvg(*svg, size))
            return std::move(*bitmap);
        Log::Error("The asset {} is not a readable SVG picture.", sprite.AssetPath());
    }
    reportedBroken.insert(sprite.Name());
    return {};
}

Atlas::Cell Atlas::Place(const Bitmap& bitmap, Vec2 offset) {
    if (bitmap.pixels.empty()) return {};
    Bitmap padded = PadAndPremultiply(bitmap);
    Shelf* shelf = FindShelf(padded.size);
    if (!shelf) {
        overflowed = true;
        return {};
    }
    const glm::ivec2 corner(shelf->used, shelf->y);
    shelf->used += padded.size.x;
    patches.push_back({corner, std::move(padded)});

    const Vec2 texel = 1.0f / Vec2(extent);
    const Vec2 min(corner + padding);
    return {Rect::Between(min * texel, (min + Vec2(bitmap.size)) * texel), bitmap.size, offset};
}

int Atlas::HeightUsed() const {
    return shelves.empty() ? 0 : shelves.back().y + shelves.back().height;
}

Atlas::Shelf* Atlas::FindShelf(glm::ivec2 cell) {
    // Heights are rounded up, so that cells of about one height share a shelf.
    const int step = cell.y < 128 ? 8 : 32;
    const int height = (cell.y + step - 1) / step * step;
    Shelf* lowest = nullptr;
    for (Shelf& shelf : shelves) {
        const bool fits = shelf.height >= height && shelf.used + cell.x <= extent.x;
        if (fits && (!lowest || shelf.height < lowest->height)) lowest = &shelf;
    }
    // A shelf for every height would use the atlas up while most of each shelf is still empty.
    if (lowest && lowest->height <= 2 * height) return lowest;
    const int y = HeightUsed();
    if (y + height > extent.y || cell.x > extent.x) return lowest;
    shelves.push_back({y, height, 0});
    return &shelves.back();
}

}  // namespace coilrun
