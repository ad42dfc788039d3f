/*
 * Deals a three-item deck a hundred times, checking that no round repeats or omits an item.
 */
#include "engine/core/random_utility.h"

#include <set>

#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::UnorderedElementsAre;

using RandomUtilityTest = EngineTest;

TEST_F(RandomUtilityTest, EachRoundOfADeckDealsEveryItemOnceInAFreshOrder) {
    std::vector<int> deck{1, 2, 3};
    // Starts before the first item, and is carried from call to call by NextShuffled.
    int index = -1;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector<int> dealt(3);
        for (int& item : dealt) item = RandomUtility::NextShuffled(deck, index);
        ASSERT_THAT(dealt, UnorderedElementsAre(1, 2, 3));
        orders.insert(dealt);
    }
    // Three items have six orders, and all must turn up.
    EXPECT_EQ(orders.size(), 6U);
}

}  // namespace
}  // namespace coilrun
