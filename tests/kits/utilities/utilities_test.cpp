/*
 * Covers helpers that do not depend on each other: angles and axes, dealing from a shuffled deck,
 * swapping scene objects for copies of a model, and settings read from a JSON asset. The last two
 * work on the scene and on files, so they need the engine fixture.
 */
#include <set>

#include "engine/core/json.h"
#include "kits/utilities/angle_2d_utility.h"
#include "kits/utilities/random_utility.h"
#include "kits/utilities/replace_by_utility.h"
#include "kits/utilities/serialized_resourced_asset.h"
#include "kits/utilities/space_utility.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using ::testing::HasSubstr;
using ::testing::UnorderedElementsAre;

// The base takes the derived type in order to call its Parse and keep the one instance. The empty
// braces in Parse initialise that base, and a missing "most" makes at() throw.
struct Limits : SerializedResourcedAsset<Limits> {
    int most = 0;

    static Limits Parse(std::string_view text) { return {{}, ParseJson(text).at("most").get<int>()}; }
};

using UtilitiesTest = EngineTest;

TEST_F(UtilitiesTest, AnglesWrapToHalfATurnAndAxesHaveComplements) {
    for (const auto& [angle, wrapped] :
         {std::pair{270, -90}, {-270, 90}, {540, 180}, {-180, -180}, {30, 30}}) {
        EXPECT_EQ(Angle2DUtility::ExpressAngleBetween180AndMinus180(angle), wrapped);
    }
    EXPECT_NEAR(Angle2DUtility::Angle(Angle2DUtility::VectorFromAngle(-120)), -120, 1e-4);
    EXPECT_EQ(_2DSpaceUtility::GetComplementaryAxis({3, 4}, E2DSpaceAxis::X), Vec2(0, 4));
    // A flat vector has no third axis, which reads as 0.
    EXPECT_EQ(_2DSpaceUtility::GetAxisValue({3, 4}, 2), 0);
    EXPECT_EQ(_3DSpaceUtility::GetAxisValue({3, 4, 5}, 2), 5);
}

TEST_F(UtilitiesTest, EachRoundOfADeckDealsEveryItemOnceInAFreshOrder) {
    std::vector<int> deck{1, 2, 3};
    // The deck and the index outlive the rounds because they carry the state of the dealing from
    // one call to the next.
    int index = -1;
    std::set<std::vector<int>> orders;
    for (int round = 0; round < 100; ++round) {
        std::vector<int> dealt(3);
        for (int& item : dealt) item = RandomUtility::NextShuffled(deck, index);
        ASSERT_THAT(dealt, UnorderedElementsAre(1, 2, 3));
        orders.insert(dealt);
    }
    // Three items have 3! = 6 orders. If these are equally likely, 100 rounds miss one of them
    // about once in 14 million runs.
    EXPECT_EQ(orders.size(), 6U);
}

TEST_F(UtilitiesTest, AReplacementTakesTheNameAndPlaceOfTheOriginal) {
    SceneObject& parent = Create();
    const Ref<SceneObject> old = parent.AddChild("Old");
    parent.AddChild("Next");
    old->SetLocalPosition({1, 2, 3});
    SceneObject& model = Create("Model");
    model.SetLocalScale(2);
    std::vector<SceneObject*> created;
    // The null entry is skipped and leaves no gap in the created list.
    ReplaceByUtility::ReplaceBy(std::vector<SceneObject*>{old, nullptr}, &model, &created, true);

    EXPECT_FALSE(old);
    ASSERT_THAT(created, ElementsAre(&parent.Child(0)));
    EXPECT_EQ(created[0]->Name(), "Old");
    EXPECT_EQ(created[0]->LocalPosition(), Vec3(1, 2, 3));
    // Name, position and place among the children come from the original, but the scale is the
    // model's.
    EXPECT_EQ(created[0]->LocalScale(), Vec3(2));
}

TEST_F(UtilitiesTest, SettingsAreLoadedOnceAndABrokenFileIsNamed) {
    const std::string path = "ResourcedScriptalbeObjects/Limits.json";
    WriteAsset(path, R"({"most": 4})");
    EXPECT_EQ(Limits::Instance()->most, 4);
    // The broken text goes unnoticed while the instance is kept, and is read only after Unload.
    WriteAsset(path, "{");
    EXPECT_EQ(Limits::Instance()->most, 4);
    Limits::Unload();
    EXPECT_EQ(Limits::Instance(), nullptr);
    EXPECT_THAT(TakeErrors(), ElementsAre(HasSubstr(path)));
}

}  // namespace
}  // namespace coilrun
