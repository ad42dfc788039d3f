#pragma once

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/host/picture.h"
#include "engine/render/font.h"
#include "engine/render/prepared_art.h"
#include "engine/render/sprite.h"

namespace coilrun {

/// The one texture that everything is drawn from. Art and glyphs are rasterised into it at their first use,
/// at the size in pixels that they are shown at.
class Atlas {
public:
    struct Cell {
        /// In texture coordinates; y runs down the bitmap.
        Rect uv;
        Vec2 size{};
        Vec2 offset{};
    };

    const Cell& SpriteCell(Sprite sprite, glm::ivec2 size);
    /// Rasterises the sprites at those sizes on a thread of their own; each cell is still placed at its first
    /// use, which then finds its bitmap drawn. What has a cell already is left out.
    void Prepare(std::span<const Sprite> sprites, std::span<const glm::ivec2> sizes);
    /// `growth` thickens the glyph by that many pixels on every side.
    const Cell& GlyphCell(Font font, char32_t character, float pixelSize, float growth);

    glm::ivec2 Size() const { return extent; }
    /// Empties it, and gives it that many pixels across and down.
    void Reset(glm::ivec2 newSize);
    /// Which contents it has: no other atlas, nor this one before its last `Reset`, had the same. A cell that
    /// was handed out stays where it is while this does.
    std::uint64_t Stamp() const { return stamp; }
    /// Whether something has found no room since the last `Reset`.
    bool Overflowed() const { return overflowed; }
    bool IsCrowded() const { return overflowed || HeightUsed() > extent.y * 3 / 4; }
    /// What has been added and is yet to be sent to the host.
    std::vector<Picture::AtlasPatch>& Patches() { return patches; }

private:
    /// A stretch of the skyline: the columns from `x` to `x + width` are taken from the top down to `y`.
    struct Span {
        int x;
        int y;
        int width;
    };

    Bitmap Rasterise(Sprite sprite, glm::ivec2 size, std::uint64_t key);
    /// The sprite's document, or nothing for art that is missing, which is reported once.
    std::optional<std::string> ArtOf(Sprite sprite);
    Cell Place(const Bitmap& bitmap, Vec2 offset = {});
    int HeightUsed() const;
    /// The lowest place where a cell of that size fits under the skyline, which it then takes.
    std::optional<glm::ivec2> Take(glm::ivec2 cell);
    /// How far down a cell as wide as `width` would sit if it began at the span `first`.
    int Floor(std::size_t first, int width) const;

    std::unordered_map<std::uint64_t, Cell> sprites;
    std::unordered_map<std::uint64_t, Cell> glyphs;
    std::unordered_set<Symbol> reportedBroken;
    /// Kept through a `Reset`, as a bitmap does not depend on where its cell goes.
    PreparedArt prepared;
    std::vector<Span> skyline;
    std::vector<Picture::AtlasPatch> patches;
    glm::ivec2 extent{};
    bool overflowed = false;
    std::uint64_t stamp = NewStamp();

    static std::uint64_t NewStamp();
};

}  // namespace coilrun
