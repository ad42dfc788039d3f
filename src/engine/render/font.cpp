/*
 * Opens typefaces through FreeType and takes advances and glyph bitmaps from them. A face is
 * opened at its first use and kept by name, with its ASCII advances measured at once; other
 * characters are measured at each call. A face that failed to open is kept too, without a handle,
 * so it is not tried again.
 */
#include "engine/render/font.h"

#include <array>
#include <memory>
#include <unordered_map>

#include <ft2build.h>
#include FT_ADVANCES_H
#include FT_FREETYPE_H

#include "engine/core/launch_state.h"
#include "engine/host/host.h"

namespace coilrun {
namespace {

// In a face of 1000 units to the em, an unscaled advance of 600 gives 0.6. FreeType's calls return
// non-zero on failure, which ends in 0 here.
float MeasureAdvance(FT_Face face, char32_t character) {
    FT_Fixed advance = 0;
    if (!face || FT_Get_Advance(face, FT_Get_Char_Index(face, character), FT_LOAD_NO_SCALE, &advance))
        return 0;
    return static_cast<float>(advance) / static_cast<float>(face->units_per_EM);
}

class FontLibrary {
public:
    struct Face {
        /// Null when the file could not be opened; it then draws nothing.
        FT_Face handle = nullptr;
        std::array<float, 128> asciiAdvances{};
    };

    FontLibrary() { FT_Init_FreeType(&library); }
    // A copy would release the same library twice.
    FontLibrary(const FontLibrary&) = delete;
    FontLibrary& operator=(const FontLibrary&) = delete;
    ~FontLibrary() { FT_Done_FreeType(library); }

    // References into an `unordered_map` survive later insertions, so a face stays valid while
    // others are opened.
    const Face& Get(Symbol name) {
        const auto [entry, added] = faces.try_emplace(name);
        if (added) Open(name, entry->second);
        return entry->second;
    }

private:
    void Open(Symbol name, Face& face) {
        const std::filesystem::path path = Host::Current().ProgramFolder() / "fonts" / (name.Text() + ".ttf");
        if (FT_New_Face(library, path.c_str(), 0, &face.handle)) {
            return Log::Error("The font {} is missing or broken.", path.string());
        }
        for (char32_t c = 0; c < face.asciiAdvances.size(); ++c)
            face.asciiAdvances[c] = MeasureAdvance(face.handle, c);
        // Made for print, the faces' own spaces let words run together at a glance.
        face.asciiAdvances[' '] *= 1.3f;
    }

    FT_Library library = nullptr;
    std::unordered_map<Symbol, Face> faces;
};

LaunchState<FontLibrary> fonts;

}  // namespace

Font Font::Heavy() {
    static const Font font("ExtraBold");
    return font;
}

Font Font::Medium() {
    static const Font font("SemiBold");
    return font;
}

float Font::Advance(char32_t character) const {
    const FontLibrary::Face& face = fonts->Get(name);
    return character < face.asciiAdvances.size() ? face.asciiAdvances[character]
                                                 : MeasureAdvance(face.handle, character);
}

Font::Glyph Font::Rasterise(char32_t character, float pixelSize) const {
    FT_Face face = fonts->Get(name).handle;
    // The size goes in as 64ths of a point, and at 72 dots per inch a point is a pixel: 20.5
    // pixels become 1312.
    if (!face || FT_Set_Char_Size(face, 0, std::lround(pixelSize * 64), 72, 72) ||
        FT_Load_Char(face, character, FT_LOAD_RENDER | FT_LOAD_NO_HINTING)) {
        return {};
    }
    const FT_Bitmap& coverage = face->glyph->bitmap;
    const glm::ivec2 size(coverage.width, coverage.rows);
    // `bitmap_top` is measured up from the baseline to the top row, so a top of 10 with 13 rows
    // puts the bottom edge at -3.
    Glyph glyph{{size}, Vec2(face->glyph->bitmap_left, face->glyph->bitmap_top - size.y)};
    glyph.bitmap.pixels.reserve(static_cast<std::size_t>(size.x) * size.y);
    for (int y = 0; y < size.y; ++y) {
        for (int x = 0; x < size.x; ++x) {
            glyph.bitmap.pixels.push_back({255, 255, 255, coverage.buffer[y * coverage.pitch + x]});
        }
    }
    return glyph;
}

}  // namespace coilrun
