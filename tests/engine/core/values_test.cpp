/*
 * Pins down the plain value code that needs no running engine: seeded random numbers, UTF-8 text,
 * colours and number helpers. The random tests use fixed seeds, so each run draws the same numbers
 * and the statistical bounds cannot fail by chance. The rest compare a result with a known value,
 * with its own round trip, or with the standard library.
 */
#include <climits>
#include <set>

#include <gmock/gmock.h>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "engine/core/utf8.h"

namespace coilrun {
namespace {

TEST(RandomTest, ASeedGivesTheSameNumbersEverywhereAndACopyCarriesOn) {
    // Stored race boards are rebuilt from their seed, so this number must never change.
    Random random(0);
    EXPECT_EQ(random.Bits(), 0xE220A8397B1DCDAF);
    // The copy takes the state as it stands after one draw, so both must give the same second
    // number.
    Random copy = random;
    EXPECT_EQ(copy.Value(), random.Value());
}

TEST(RandomTest, RangesLeaveOutTheirTopAndSurviveAnyBounds) {
    Random random(7);
    std::set<int> drawn;
    int successes = 0;
    for (int i = 0; i < 4000; ++i) {
        drawn.insert(random.Range(-1, 2));
        successes += random.Chance(0.25f) ? 1 : 0;
    }
    EXPECT_THAT(drawn, testing::ElementsAre(-1, 0, 1));
    // 4000 draws at a chance of 0.25 should succeed about 1000 times; the spread is about 27, so
    // 100 leaves ample room.
    EXPECT_NEAR(successes, 1000, 100);
    // An empty or reversed range gives back its first bound.
    EXPECT_EQ(random.Range(5, 5), 5);
    EXPECT_EQ(random.Range(INT_MAX, INT_MIN), INT_MAX);
    // The width of this range does not fit in an int, so a plain signed subtraction would
    // overflow.
    EXPECT_LT(random.Range(INT_MIN, INT_MAX), INT_MAX);
}

TEST(Utf8Test, CharactersOfEveryLengthComeBackWhole) {
    // These are the first and last characters around each change of encoded length, from one byte
    // (0x7F) to four (0x10FFFF).
    for (const char32_t character : {0x7FU, 0x80U, 0x7FFU, 0x800U, 0xFFFFU, 0x10000U, 0x10FFFFU}) {
        std::string text = "a";
        utf8::Append(text, character);
        std::string_view rest = std::string_view(text).substr(1);
        EXPECT_EQ(utf8::TakeFirst(rest), character);
        EXPECT_TRUE(rest.empty());
        utf8::RemoveLast(text);
        EXPECT_EQ(text, "a");
    }
}

TEST(Utf8Test, BrokenBytesAreReplacedOneByOne) {
    // A stray continuation, a cut sequence, an overlong slash, a surrogate, and one beyond the last
    // character.
    for (std::string_view text :
         {"\x80", "\xE2\x82", "\xC0\xAF", "\xED\xA0\x80", "\xF4\x90\x80\x80", "\xFF"}) {
        // Length comes first because TakeFirst shortens the view. Every broken byte counts as one
        // character, so "\xE2\x82" has length 2.
        EXPECT_EQ(utf8::Length(text), text.size());
        EXPECT_EQ(utf8::TakeFirst(text), utf8::replacement);
    }
}

TEST(ColorTest, ParsesOnlyWholeHexCodes) {
    EXPECT_EQ(Color::Parse("#ff9A4d"), Color::Hex(0xFF9A4D));
    // The last two digits are alpha: 0x33 is 51, and 51 / 255 is 0.2.
    EXPECT_EQ(Color::Parse("#FF000033"), colors::red.WithAlpha(0.2f));
    // A general number parser would let the sign, the 0x prefix and the blank through.
    for (const char* text : {"", "#", "FF9A4D0", "#FF9A4", "#FF9A4G", "#-F9A4D", "#0xFF9A", "# F9A4D"}) {
        EXPECT_FALSE(Color::Parse(text)) << text;
    }
}

TEST(ColorTest, HueSaturationAndBrightnessComeBack) {
    // Hue runs round a circle, so 1 is red again.
    EXPECT_EQ(Color::FromHsb({1, 1, 1}), colors::red);
    EXPECT_EQ(Color::FromHsb({0.5f, 1, 1}), Color::Hex(0x00FFFF));
    // Grey and black have no hue of their own; a division by their zero spread would give a NaN,
    // which fails the comparison below.
    for (const std::uint32_t rgb : {0xFF9A4DU, 0x4FE3B0U, 0x1C2350U, 0xFF6B86U, 0x808080U, 0U}) {
        const Color off = Color::FromHsb(Color::Hex(rgb).ToHsb()) - Color::Hex(rgb);
        EXPECT_LT(glm::length(Vec4(off.r, off.g, off.b, off.a)), 1e-5f) << rgb;
    }
}

TEST(MathTest, SmoothDampKeepsToItsTopSpeedAndNeverOvershoots) {
    for (const float smoothTime : {0.0f, 0.04f, 0.5f}) {
        float position = 0;
        float velocity = 0;
        for (int step = 0; step < 1000; ++step) {
            // At a top speed of 4 a step of 0.01 covers at most 0.04; the check below adds a
            // little for rounding. A smooth time of zero has no limit and may jump.
            const float next =
                SmoothDamp(position, 10, velocity, smoothTime, 0.01f, smoothTime > 0 ? 4 : infinity);
            ASSERT_TRUE(next >= position && next <= 10) << smoothTime;
            ASSERT_TRUE(smoothTime == 0 || next - position < 0.0401f) << smoothTime;
            position = next;
        }
        EXPECT_NEAR(position, 10, 1e-3) << smoothTime;
    }
    // At -500 a step of 0.1 would fly far past the target, so the result stops at 0 and the speed
    // is dropped.
    float rushing = -500;
    EXPECT_EQ(SmoothDamp(1, 0, rushing, 0.2f, 0.1f), 0);
    EXPECT_EQ(rushing, 0);
}

TEST(MathTest, ConversionsToIntSaturate) {
    EXPECT_EQ(TruncateToInt(1e30), INT_MAX);
    EXPECT_EQ(FloorToInt(-infinity), INT_MIN);
    EXPECT_EQ(RoundToInt(std::nan("")), 0);
    // Halves go to the even neighbour, so 2.5 becomes 2 and not 3.
    EXPECT_EQ(RoundToInt(2.5), 2);
    EXPECT_EQ(SaturatingAdd(INT_MAX, 1), INT_MAX);
}

TEST(MathTest, FloorAndRoundAgreeWithTheLibrary) {
    // The conversions work without the library calls; these are where a shortcut would round differently.
    const double big = 4503599627370496.0;
    // Adding 0.5 to 0.49999999999999994 rounds up to 1, so a floor after that sum would wrongly
    // give 1 instead of 0.
    for (const double value : {0.5,
                               1.5,
                               2.5,
                               -0.5,
                               -1.5,
                               -2.5,
                               0.49999999999999994,
                               -0.49999999999999994,
                               -0.0,
                               -1e-300,
                               2147483646.5,
                               2147483647.5,
                               -2147483648.5,
                               -2147483647.5,
                               big - 0.5,
                               big + 1,
                               -big - 1,
                               1e30,
                               -1e30,
                               double(infinity)}) {
        EXPECT_EQ(FloorToInt(value), TruncateToInt(std::floor(value))) << value;
        EXPECT_EQ(RoundToInt(value), TruncateToInt(std::nearbyint(value))) << value;
    }
    EXPECT_EQ(FloorToInt(std::nan("")), 0);
}

}  // namespace
}  // namespace coilrun
