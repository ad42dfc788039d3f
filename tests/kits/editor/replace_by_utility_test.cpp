/*
 * Swaps a child for a copy of a model and checks what the copy takes from each of the two.
 */
#include "kits/editor/replace_by_utility.h"

#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

using ReplaceByUtilityTest = EngineTest;

TEST_F(ReplaceByUtilityTest, AReplacementTakesTheNameAndPlaceOfTheOriginal) {
    SceneObject& parent = Create();
    const Ref<SceneObject> old = parent.AddChild("Old");
    parent.AddChild("Next");
    old->SetLocalPosition({1, 2, 3});
    SceneObject& model = Create("Model");
    model.SetLocalScale(2);
    std::vector<SceneObject*> created;
    // The null entry yields nothing, so created ends up with one object. It sits at index 0,
    // before "Next", with the old position but the model's scale of 2.
    ReplaceByUtility::ReplaceBy(std::vector<SceneObject*>{old, nullptr}, &model, &created, true);

    EXPECT_FALSE(old);
    ASSERT_THAT(created, ElementsAre(&parent.Child(0)));
    EXPECT_EQ(created[0]->Name(), "Old");
    EXPECT_EQ(created[0]->LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(created[0]->LocalScale(), Vec3(2));
}

}  // namespace
}  // namespace coilrun
