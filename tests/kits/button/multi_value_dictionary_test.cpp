/*
 * Pins down a dictionary that keeps several distinct values under a key, in the order they were
 * added, and drops the key with its last value.
 */
#include "kits/button/multi_value_dictionary.h"

#include <string>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace coilrun {
namespace {

using testing::ElementsAre;
using testing::IsEmpty;
using testing::Pointee;
using Dictionary = MultiValueDictionary<std::string, int>;

TEST(MultiValueDictionary, AKeyLastsAsLongAsItHasAValue) {
    Dictionary sets;
    for (const int value : {3, 1, 3, 2}) sets.Add("a", value);
    EXPECT_THAT(sets.GetValues("a"), Pointee(ElementsAre(3, 1, 2)));

    // Takes out 3 and 2 and leaves 1, so the key survives until the removal of 1 below.
    sets.RemoveWhere("a", [](int value) { return value > 1; });
    sets.Remove("missing", 1);
    EXPECT_TRUE(sets.ContainsValue("a", 1));
    EXPECT_FALSE(sets.ContainsValue("a", 3));

    sets.Remove("a", 1);
    EXPECT_EQ(sets.Count(), 0U);
    EXPECT_EQ(sets.GetValues("a"), nullptr);
    // With true as second argument, a missing key yields an empty list instead of null.
    EXPECT_THAT(sets.GetValues("a", true), Pointee(IsEmpty()));
}

TEST(MultiValueDictionary, KeepsTheOrderOfAdditionThroughRemovalsAndMerges) {
    Dictionary sets;
    for (const char* key : {"c", "b", "a"}) sets.Add(key, 1);
    sets.Remove("c");
    Dictionary other;
    other.Add("d", 4);
    other.Add("b", 2);
    sets.Merge(&other);
    // Merging with itself or with null must change nothing.
    sets.Merge(&sets);
    sets.Merge(nullptr);

    std::string listing;
    for (const auto& entry : sets) {
        for (const int value : entry.values) listing += entry.key + std::to_string(value);
    }
    // The merged 2 joins b at its old place, while the new key d goes last.
    EXPECT_EQ(listing, "b1b2a1d4");
}

}  // namespace
}  // namespace coilrun
