/*
 * Turns a text into characters placed in a box that is centred on the origin. `Arrange` parses the
 * text once, then measures it at smaller and smaller sizes until it fits or the smallest size is
 * reached. `Measure` also breaks the lines. A single line that is still too big is cut short, and
 * the pens are set last. Lines are ranges of indices into `placed`, so a step that changes
 * `placed` has to renew the lines and `size` with it.
 */
#include "engine/text/text_layout.h"

#include "engine/core/launch_state.h"

namespace coilrun {
namespace {

constexpr char32_t ellipsis = U'…';
constexpr float shrinkStep = 0.92f;

}  // namespace

struct TextLayout::Scratch {
    // The first text laid out may be a counter, too.
    Scratch() {
        parsed.reserve(anyNumber);
        lines.reserve(1);
    }

    std::vector<StyledCharacter> parsed;
    std::vector<Line> lines;
};

TextLayout::TextLayout() {
    // Room for any number from the start, so that a counter allocates neither when first shown nor as it
    // grows.
    placed.reserve(anyNumber);
}

void TextLayout::Arrange(std::string_view text, const TextStyle& style, Vec2 box) {
    static LaunchState<Scratch> shared;
    Scratch& scratch = *shared;
    ParseRichText(text, style.richText, style.size, scratch.parsed);

    const std::vector<Line>& lines = scratch.lines;
    // The small allowance keeps a rounding error in the width from shrinking a text that fits.
    // Height counts only from two lines on, so a single line is never shrunk for being taller than
    // its box.
    const auto tooBig = [&] { return size.x > box.x + 0.01f || (lines.size() > 1 && size.y > box.y); };
    float fontSize = style.size;
    Measure(scratch, style, fontSize, box.x);
    while (style.minSize > 0 && fontSize > style.minSize && tooBig()) {
        // From 48 with a smallest size of 40, the sizes tried are 44.16, 40.63 and 40. The clamp
        // makes the last step land on `minSize`, which ends the loop.
        fontSize = std::max(fontSize * shrinkStep, style.minSize);
        Measure(scratch, style, fontSize, box.x);
    }
    // Having one line also means that `placed` is not empty, which `CutShort` relies on. A text of
    // several lines is left to overflow.
    if (style.minSize > 0 && lines.size() == 1 && tooBig()) CutShort(scratch.lines, box.x);
    Position(lines, style, box);
}

void TextLayout::Measure(Scratch& scratch, const TextStyle& style, float fontSize, float width) {
    std::vector<Line>& lines = scratch.lines;
    placed.clear();
    for (const StyledCharacter& styled : scratch.parsed) {
        const Font font = styled.bold || style.bold ? Font::Heavy() : style.font;
        const float share = styled.sprite >= 0         ? 1
                            : styled.character == '\n' ? 0
                                                       : font.Advance(styled.character);
        placed.push_back({styled, font, fontSize * styled.scale, {}, fontSize * styled.scale * share});
    }
    lines.clear();
    size = {};
    // Each line starts where the last one ended. This ends only because `TakeLine` takes at least
    // one character.
    for (std::size_t begin = 0; begin < placed.size(); begin = lines.back().end) {
        lines.push_back(TakeLine(begin, style.wrap ? width : infinity));
        size = {std::max(size.x, lines.back().width), size.y + lines.back().fontSize * style.lineSpacing};
    }
}

// Breaks after the last space that fits, or inside a word if the line has no space. With advances
// of 10 and a width of 35, "ab cd" breaks before the "c": the line holds three characters but is
// 20 wide.
TextLayout::Line TextLayout::TakeLine(std::size_t begin, float maxWidth) const {
    Line line{begin, begin};
    Line atLastSpace = line;
    for (std::size_t i = begin; i < placed.size(); ++i) {
        const char32_t character = placed[i].styled.character;
        line.fontSize = std::max(line.fontSize, placed[i].size);
        // The space or line feed at a break belongs to the line but adds nothing to its width.
        if (character == '\n') return {begin, i + 1, line.width, line.fontSize};
        if (character == ' ') {
            atLastSpace = {begin, i + 1, line.width, line.fontSize};
        } else if (i > begin && line.width + placed[i].advance > maxWidth) {
            return atLastSpace.end > begin ? atLastSpace : line;
        }
        line.end = i + 1;
        line.width += placed[i].advance;
    }
    return line;
}

// Drops characters from the end until the dots fit. Seven characters of 20 in a width of 100, with
// dots of 10, lose three and end up 90 wide. If not even the dots fit, they stand alone.
void TextLayout::CutShort(std::vector<Line>& lines, float width) {
    Placed dots = placed.back();
    // Font, size and colour come from the last character of the full text, the rest of its styling
    // is dropped.
    dots.styled = {.character = ellipsis, .color = dots.styled.color};
    dots.advance = dots.font.Advance(ellipsis) * dots.size;
    for (; !placed.empty() && size.x + dots.advance > width; placed.pop_back())
        size.x -= placed.back().advance;
    placed.push_back(dots);
    size.x += dots.advance;
    lines.back() = {0, placed.size(), size.x, lines.back().fontSize};
}

void TextLayout::Position(const std::vector<Line>& lines, const TextStyle& style, Vec2 box) {
    const float alignment = style.align == TextAlign::Left ? 0 : style.align == TextAlign::Centre ? 0.5f : 1;
    float top = (style.fromTop ? box.y : size.y) / 2;
    for (const Line& line : lines) {
        // Capitals and digits sit in the middle of their line.
        const float height = line.fontSize * style.lineSpacing;
        // In a box 200 wide, a line of 120 starts at -100, -60 or -20 for left, centre and right.
        Vec2 pen((box.x - line.width) * alignment - box.x / 2,
                 top - (height + line.fontSize * Font::capHeight) / 2);
        for (std::size_t i = line.begin; i < line.end; ++i) {
            placed[i].pen = pen;
            pen.x += placed[i].advance;
        }
        top -= height;
    }
}

}  // namespace coilrun
