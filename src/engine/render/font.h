#pragma once

#include "engine/core/symbol.h"
#include "engine/host/picture.h"

namespace coilrun {

/// A typeface, by the name of its file in the fonts folder. Lengths are shares of the font size.
class Font {
public:
    struct Glyph {
        /// Coverage in the alpha channel.
        Bitmap bitmap;
        /// From the pen on the baseline to the bitmap's bottom left corner, in pixels.
        Vec2 offset{};
    };

    static constexpr float capHeight = 0.72f;

    /// The default is the heavy face.
    Font() : Font(Heavy()) {}
    explicit Font(Symbol name) : name(name) {}
    static Font Heavy();
    static Font Medium();

    Symbol Name() const { return name; }
    float Advance(char32_t character) const;
    Glyph Rasterise(char32_t character, float pixelSize) const;
    bool operator==(const Font&) const = default;

private:
    Symbol name;
};

}  // namespace coilrun
