/*
 * Lists the games, from 0 to 6, at which an offer falls due, for ordinary and for broken records.
 */
#include "progression/offers/offer_schedule.h"

#include <climits>
#include <vector>

#include <gtest/gtest.h>

namespace coilrun {
namespace {

TEST(OfferScheduleTest, RepeatsAroundTheDelayWhateverTheRecordHolds) {
    // Due games lie whole steps from the delay, on either side: delay 3, step 3 includes 0. A zero
    // step means once, and INT_MIN must not overflow the subtraction.
    const struct {
        int delay;
        int step;
        std::vector<int> due;
    } cases[] = {
        {0, 3, {0, 3, 6}},
        {3, 3, {0, 3, 6}},
        {2, 3, {2, 5}},
        {4, 0, {4}},
        {INT_MIN, -1, {0, 1, 2, 3, 4, 5, 6}},
        {INT_MIN, INT_MIN, {0}},
    };
    for (const auto& each : cases) {
        std::vector<int> due;
        for (int games = 0; games < 7; ++games) {
            if (OfferIsDue(games, each.delay, each.step)) due.push_back(games);
        }
        EXPECT_EQ(due, each.due) << "delay " << each.delay << ", step " << each.step;
    }
}

}  // namespace
}  // namespace coilrun
