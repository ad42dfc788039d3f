/*
 * Keeps a text's layout and glyphs between frames and draws them. `PaintText` first asks
 * `LayoutIn` for a layout that suits the box, then `GlyphsFor` for a slot for each of its
 * characters, and fills an empty slot when its character is drawn. That order matters, for
 * `GlyphsFor` reads the cached layout. The const methods change the shared `cache`.
 */
#include "engine/text/text_block.h"

#include "engine/core/utf8.h"
#include "engine/render/painter.h"

namespace coilrun {

void TextBlock::SetText(std::string_view value) {
    if (text == value) return;
    text = value;
    cache.valid = false;
}

std::string TextBlock::PlainText() const {
    std::vector<StyledCharacter> characters;
    ParseRichText(text, style.richText, style.size, characters);
    std::string plain;
    for (const StyledCharacter& styled : characters) {
        // A sprite's character is 0, which must not end up in the text.
        if (styled.sprite < 0) utf8::Append(plain, styled.character);
    }
    return plain;
}

const TextLayout& TextBlock::LayoutIn(Vec2 box) const {
    if (!cache.valid || cache.box != box || cache.style != style) {
        cache.layout.Arrange(text, style, box);
        cache.style = style;
        cache.box = box;
        cache.valid = true;
        // A new layout with as many characters as the old one would otherwise pass the size test
        // in `GlyphsFor` and be drawn with the old glyphs.
        for (Glyphs& glyphs : cache.glyphs) glyphs.ofCharacters.clear();
    }
    return cache.layout;
}

TextBlock::Glyphs& TextBlock::GlyphsFor(const Painter::GlyphRaster& raster) const {
    // Rasters with growth and those without have a set each, so that drawing with both in turn
    // clears neither.
    Glyphs& glyphs = cache.glyphs[raster.growth > 0 ? 1 : 0];
    std::vector<Painter::Glyph>& ofCharacters = glyphs.ofCharacters;
    const std::vector<TextLayout::Placed>& characters = cache.layout.Characters();
    const bool sameRaster = glyphs.raster == raster;
    glyphs.raster = raster;
    // Most frames draw the layout as the last one did, and what follows would change nothing.
    if (sameRaster && ofCharacters.size() == characters.size() &&
        ofCharacters.capacity() >= characters.capacity())
        return glyphs;
    if (!sameRaster) ofCharacters.clear();
    ofCharacters.reserve(characters.capacity());
    // No cell until a character is drawn, so that the atlas takes them in the order that they are drawn.
    ofCharacters.resize(characters.size());
    return glyphs;
}

void TextBlock::PaintText(Painter& painter, const Rect& box, const Affine& toScreen, Color color) const {
    const TextLayout& layout = LayoutIn(box.Size());
    const Affine centred = toScreen * Affine{.origin = box.Centre()};
    // Text may run over its box, so the tested area reaches one layout size past it on each side:
    // a box 100 wide with a layout 300 wide is tested as 700.
    if (!centred.Bounds(Rect::Around({0, 0}, box.Size() + 2.0f * layout.Size())).Overlaps(painter.Clip()))
        return;

    Glyphs& glyphs = GlyphsFor(painter.RasterOfGlyphs(centred));
    Painter::GlyphRun run(painter, centred);
    for (std::size_t i = 0; i < layout.Characters().size(); ++i) {
        const TextLayout::Placed& placed = layout.Characters()[i];
        const StyledCharacter& styled = placed.styled;
        const Color ink = styled.color ? *styled.color * colors::white.WithAlpha(color.a) : color;
        // An index beyond the inline sprites draws nothing, for its character is 0 and fails the
        // next test too.
        if (styled.sprite >= 0 && styled.sprite < std::ssize(inlineSprites)) {
            const Vec2 centre = placed.pen + Vec2(1, Font::capHeight) * placed.size / 2.0f;
            painter.DrawSprite(inlineSprites[styled.sprite], Rect::Around(centre, Vec2(placed.size)), centred,
                               ink);
        } else if (styled.character > ' ') {
            Painter::Glyph& glyph = glyphs.ofCharacters[i];
            if (!glyph.cell)
                glyph = painter.GlyphOf(placed.font, styled.character, placed.size, glyphs.raster);
            run.Draw(glyph, placed.pen, ink);
        }
        // Spaces are underlined as well, so that the line runs on between the words of a link.
        if (!styled.link.empty()) {
            const Rect underline{placed.pen.x, placed.pen.y - 0.2f * placed.size, placed.advance,
                                 0.07f * placed.size};
            painter.DrawSprite(Sprite::Solid(), underline, centred, ink);
        }
    }
}

}  // namespace coilrun
