#pragma once

#include <array>
#include <iterator>
#include <string>
#include <string_view>
#include <vector>

#include <fmt/format.h>

#include "engine/core/affine.h"
#include "engine/render/painter.h"
#include "engine/render/sprite.h"
#include "engine/text/text_layout.h"

namespace coilrun {

/// What labels and world texts share: a styled text that is laid out again only when it has changed.
class TextBlock {
public:
    TextStyle style;
    /// What <sprite=N> shows.
    std::vector<Sprite> inlineSprites;

    const std::string& Text() const { return text; }
    void SetText(std::string_view value);
    /// Formats into the text's own buffer, so that a changing figure allocates nothing.
    template <class... Args>
    void Format(fmt::format_string<Args...> format, Args&&... args) {
        fmt::memory_buffer buffer;
        fmt::vformat_to(std::back_inserter(buffer), format, fmt::make_format_args(args...));
        SetText({buffer.data(), buffer.size()});
    }
    /// The text without its markup.
    std::string PlainText() const;

protected:
    const TextLayout& LayoutIn(Vec2 box) const;
    void PaintText(Painter& painter, const Rect& box, const Affine& toScreen, Color color) const;

private:
    /// The glyph of each character of the layout, for one raster.
    struct Glyphs {
        // As much room as the layout has, so that a counter allocates no more than it does.
        Glyphs() { ofCharacters.reserve(TextLayout::anyNumber); }

        Painter::GlyphRaster raster;
        std::vector<Painter::Glyph> ofCharacters;
    };
    Glyphs& GlyphsFor(const Painter::GlyphRaster& raster) const;

    /// A copy starts empty: the layout looks into the text of the block it was made for.
    struct Cache {
        Cache() = default;
        Cache(const Cache&) {}
        Cache& operator=(const Cache&) = delete;
        ~Cache() = default;

        TextLayout layout;
        TextStyle style;
        Vec2 box{};
        bool valid = false;
        /// The layout's glyphs as they are first drawn, an outline's apart from the plain ones.
        std::array<Glyphs, 2> glyphs;
    };

    std::string text;
    mutable Cache cache;
};

}  // namespace coilrun
