/*
 * Checks that a GrowingList keeps its contents while it grows, that copies stand apart from it,
 * and that a list moved from is empty and can be filled again.
 */
#include "engine/host/picture.h"

#include <utility>

namespace coilrun {
namespace {

using ::testing::ElementsAre;

TEST(GrowingListTest, KeepsWhatWasWrittenAsItGrowsAndAListMovedFromStartsEmpty) {
    GrowingList<int> list;
    for (int shape = 0; shape < 5; ++shape) {
        // Extend returns the start of the three new places, which the caller must fill.
        int* room = list.Extend(3);
        for (int i = 0; i < 3; ++i) room[i] = 3 * shape + i;
    }
    ASSERT_EQ(list.size(), 15u);
    EXPECT_EQ(list.back(), 14);

    const GrowingList<int> copy = list;
    list.clear();
    list.push_back(7);
    // Clearing and refilling the source leaves the earlier copy whole.
    EXPECT_EQ(copy.size(), 15u);
    EXPECT_EQ(copy[4], 4);

    GrowingList<int> taken = std::move(list);
    EXPECT_THAT(taken, ElementsAre(7));
    EXPECT_TRUE(list.empty());
    // Room that went with the move is not written to.
    list.push_back(1);
    list.push_back(2);
    EXPECT_THAT(list, ElementsAre(1, 2));
    list = std::move(taken);
    EXPECT_THAT(list, ElementsAre(7));
    EXPECT_TRUE(taken.empty());
    taken.push_back(3);
    EXPECT_THAT(taken, ElementsAre(3));
}

}  // namespace
}  // namespace coilrun
