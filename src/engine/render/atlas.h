#pragma once

#include <cstdint>
#include <unordered_map>
#include <unordered_set>
#include <vector>

#include "engine/host/picture.h"
#include "engine/render/font.h"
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
    /// `growth` thickens the glyph by that many pixels on every side.
    const Cell& GlyphCell(Font font, char32_t character, float pixelSize, float growth);

    int Side() const { return side; }
    /// Empties it, and makes it a square of that many pixels.
    void Reset(int newSide);
    /// Whether something has found no room since the last `Reset`.
    bool Overflowed() const { return overflowed; }
    bool IsCrowded() const { return overflowed || HeightUsed() > side * 3 / 4; }
    /// What has been added and is yet to be sent to the host.
    std::vector<Picture::AtlasPatch>& Patches() { return patches; }

private:
    struct Shelf {
        int y;
        int height;
        int used;
    };

    Bitmap Rasterise(Sprite sprite, glm::ivec2 size);
    Cell Place(const Bitmap& bitmap, Vec2 offset = {});
    int HeightUsed() const;
    Shelf* FindShelf(glm::ivec2 size);

    std::unordered_map<std::uint64_t, Cell> sprites;
    std::unordered_map<std::uint64_t, Cell> glyphs;
    std::unordered_set<Symbol> reportedBroken;
    std::vector<Shelf> shelves;
    std::vector<Picture::AtlasPatch> patches;
    int side = 0;
    bool overflowed = false;
};

}  // namespace coilrun
