#pragma once

#include <string_view>
#include <vector>

#include "engine/render/font.h"
#include "engine/text/rich_text.h"

namespace coilrun {

enum class TextAlign { Left, Centre, Right };

struct TextStyle {
    Font font;
    float size = 48;
    /// Above 0, a text that is too big for its box shrinks down to this size, and is then cut short with "…".
    float minSize = 0;
    TextAlign align = TextAlign::Centre;
    /// Lines hang from the top of the box rather than sit in its middle.
    bool fromTop = false;
    /// Breaks lines at the width of the box.
    bool wrap = false;
    /// Off, markup is shown as it stands. Anything that a player typed needs it off.
    bool richText = true;
    bool bold = false;
    float lineSpacing = 1.3f;

    bool operator==(const TextStyle&) const = default;
};

/// A text's characters placed in a box that is centred on the origin.
class TextLayout {
public:
    /// Characters that a layout has room for from the start: enough for any number.
    static constexpr std::size_t anyNumber = 12;

    struct Placed {
        StyledCharacter styled;
        Font font;
        float size = 0;
        /// On the baseline, at the character's left.
        Vec2 pen{};
        float advance = 0;

        Rect Bounds() const { return {pen.x, pen.y - 0.3f * size, advance, 1.3f * size}; }
    };

    TextLayout();

    /// The links of the result are views into `text`.
    void Arrange(std::string_view text, const TextStyle& style, Vec2 box);

    const std::vector<Placed>& Characters() const { return placed; }
    Vec2 Size() const { return size; }

private:
    struct Line {
        std::size_t begin = 0;
        std::size_t end = 0;
        float width = 0;
        float fontSize = 0;
    };

    /// What an arrangement needs only while it lasts, shared by every layout.
    struct Scratch;

    void Measure(Scratch& scratch, const TextStyle& style, float fontSize, float width);
    Line TakeLine(std::size_t begin, float maxWidth) const;
    void CutShort(std::vector<Line>& lines, float width);
    void Position(const std::vector<Line>& lines, const TextStyle& style, Vec2 box);

    std::vector<Placed> placed;
    Vec2 size{};
};

}  // namespace coilrun
