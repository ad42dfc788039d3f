/*
 * Checks how skin items pick a value for a position in a row, by gradient or by sequence. Row
 * collects the values for every index of a given length, so whole patterns can be compared. Empty
 * lists, lengths of zero or less and extreme sizes must still give a value.
 */
#include "kits/skin/skin_items.h"

#include <climits>

#include <gmock/gmock.h>

namespace coilrun {
namespace {

using ::testing::ElementsAre;

std::vector<float> Row(const SkinItem_FloatBase& item, int count) {
    std::vector<float> row;
    for (int index = 0; index < count; ++index) row.push_back(item.GetFloat(index, count));
    return row;
}

TEST(SkinItemsTest, AGradientSpreadsOverTheRowOrUpToItsFixedEnd) {
    SkinItem_FloatGradient gradient;
    gradient.values = {0, 4, 2};
    // Five places span three entries, so index 1 lies halfway between 0 and 4 and gives 2, and
    // index 3 gives 3.
    EXPECT_THAT(Row(gradient, 5), ElementsAre(0, 2, 4, 3, 2));
    EXPECT_EQ(gradient.GetFloat(3, 1), 0);
    EXPECT_EQ(gradient.GetFloat(3, INT_MIN), 0);

    gradient.gradientType = EGradientType::FixedMax;
    EXPECT_EQ(gradient.GetFloat(-1, 1), 0);
    // The length is ignored in this mode. Index 10 hits the middle entry, which puts the end at
    // 20, and 30 is held at the last entry.
    EXPECT_EQ(gradient.GetFloat(10, 1), 4);
    EXPECT_EQ(gradient.GetFloat(30, 1), 2);
    gradient.values.clear();
    EXPECT_EQ(gradient.GetFloat(0, 1), 1);
}

TEST(SkinItemsTest, AGradientThatDoesNotBlendTakesTheNearerEntry) {
    SkinItem_ColorGradient gradient;
    gradient.colors = {colors::black, colors::white};
    EXPECT_EQ(gradient.GetColor(1, 5).r, 0.25f);
    gradient.interpolateColor = false;
    EXPECT_EQ(gradient.GetColor(1, 5), colors::black);
    // Index 2 of 5 lies exactly halfway, and a tie goes to the later entry.
    EXPECT_EQ(gradient.GetColor(2, 5), colors::white);
    EXPECT_FALSE(SkinItem_SpriteGradient().GetSprite(0, 1));
}

TEST(SkinItemsTest, ASequenceHasAHeadAFillingMiddleAndATail) {
    struct Case {
        ESequenceMode mode;
        int head;
        int tail;
        std::vector<float> row;
    };
    using Mode = ESequenceMode;
    // With one head and one tail entry, 1, 2, 3 fill the middle: repeated, bounced without
    // doubling the ends, or held at 3. In the last row the sizes are limited to the list, so the
    // head takes all five entries and 4 fills the rest.
    const Case cases[] = {
        {Mode::Repeat, 1, 1, {0, 1, 2, 3, 1, 2, 3, 4}},
        {Mode::PingPong, 1, 1, {0, 1, 2, 3, 2, 1, 2, 4}},
        {Mode::Clamp, 1, 1, {0, 1, 2, 3, 3, 3, 3, 4}},
        {Mode::PingPong, 2, 2, {0, 1, 2, 2, 2, 3, 4}},
        {Mode::Clamp, 0, 1, {0, 4}},
        {Mode::Repeat, INT_MAX, INT_MIN, {0, 1, 2, 3, 4, 4, 4}},
    };
    for (const Case& each : cases) {
        SkinItem_FloatSequence sequence;
        sequence.values = {0, 1, 2, 3, 4};
        sequence.sequenceMode = each.mode;
        sequence.startLoopIndex = each.head;
        sequence.endSize = each.tail;
        EXPECT_EQ(Row(sequence, static_cast<int>(each.row.size())), each.row);
        EXPECT_EQ(sequence.GetFloat(3, 0), 0);
    }
}

}  // namespace
}  // namespace coilrun
