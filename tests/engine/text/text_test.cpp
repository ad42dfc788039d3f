/*
 * Checks how marked-up text is parsed and laid out: which tags vanish, how nested styles are
 * restored, and how lines wrap, shrink or are cut to fit a box. Lines() runs a text through the
 * fixture's layout, which keeps the result, so a test can ask for sizes afterwards.
 */
#include "engine/core/utf8.h"
#include "engine/text/text_layout.h"
#include "engine/text/world_text.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

class TextTest : public EngineTest {
protected:
    /// The arranged text, with a bar between its lines.
    std::string Lines(std::string_view text, const TextStyle& style, Vec2 box) {
        layout.Arrange(text, style, box);
        std::string lines;
        const TextLayout::Placed* previous = nullptr;
        // The pen's y falls from line to line, so a drop marks a new one. Newline characters are
        // placed as well but left out of the result.
        for (const TextLayout::Placed& placed : layout.Characters()) {
            if (previous && placed.pen.y < previous->pen.y) lines += '|';
            if (placed.styled.character != '\n') utf8::Append(lines, placed.styled.character);
            previous = &placed;
        }
        return lines;
    }

    TextLayout layout;
};

TEST_F(TextTest, KnownTagsVanishAndEverythingElseIsShownAsItStands) {
    // An unknown colour, a negative size and an unfinished tag stay as text. In "a<<b>>" only the
    // inner <b> is a tag, which leaves "<>". The stray byte FF becomes U+FFFD.
    const std::pair<const char*, const char*> cases[] = {
        {"<b>a</b><color=green>b</color><size=165%>c</size>", "abc"},
        {"<link=\"x\">a</link> <sprite=0>", "a "},
        {"1 < 2 <i>a</i> <color=mauve>b <size=-4>c <b", "1 < 2 <i>a</i> <color=mauve>b <size=-4>c <b"},
        {"</b></color>a<<b>>", "a<>"},
        {"Zo\xC3\xAB \xFF", "Zo\xC3\xAB \xEF\xBF\xBD"},
    };
    auto& text = Make<WorldText>();
    for (const auto& [source, shown] : cases) {
        text.SetText(source);
        EXPECT_EQ(text.PlainText(), shown);
    }
    text.style.richText = false;
    text.SetText("<b>a</b>");
    EXPECT_EQ(text.PlainText(), "<b>a</b>");
}

TEST_F(TextTest, TagsNestAndClosingRestoresTheOuterStyle) {
    std::vector<StyledCharacter> characters;
    // Sizes are measured against the 40 given here, so <size=20> yields a scale of 0.5.
    ParseRichText("<color=#FF0000><size=20>a<color=#00FF00>b</color></size>c</color>d", true, 40, characters);
    ASSERT_EQ(characters.size(), 4);
    EXPECT_EQ(characters[0].scale, 0.5f);
    EXPECT_EQ(characters[1].color, Color::Hex(0x00FF00));
    EXPECT_EQ(characters[2].color, colors::red);
    EXPECT_EQ(characters[2].scale, 1);
    EXPECT_EQ(characters[3].color, std::nullopt);
}

TEST_F(TextTest, WrapsAtSpacesAndBreaksAWordThatIsTooLong) {
    const TextStyle style{.size = 100, .wrap = true};
    EXPECT_EQ(Lines("one two three\nx", style, {450, 900}), "one two |three|x");
    EXPECT_EQ(Lines("mmmmm", style, {300, 900}), "mmm|mm");
    // Each line takes at least one character, even in a box narrower than that.
    EXPECT_EQ(Lines("mm", style, {1, 900}), "m|m");
}

TEST_F(TextTest, ShrinksToFitAndThenCutsShort) {
    const TextStyle style{.size = 100, .minSize = 50};
    EXPECT_EQ(Lines("Challenges", style, {400, 130}), "Challenges");
    EXPECT_LE(layout.Size().x, 400);
    // The lower bound shows that the text shrinks no further than it must.
    EXPECT_GT(layout.Size().x, 360);

    EXPECT_THAT(Lines("A name that goes on and on and on", style, {400, 130}), ::testing::EndsWith("…"));
    EXPECT_LE(layout.Size().x, 400);
    // Text is cut only after the size has come down to minSize.
    EXPECT_EQ(layout.Characters().front().size, 50);
}

}  // namespace
}  // namespace coilrun
