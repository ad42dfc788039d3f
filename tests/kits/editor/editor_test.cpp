/*
 * Builds, copies and strips components on scene objects, then checks which objects they land on
 * and what is left. Each test makes its own objects through the engine fixture. Destruction needs
 * care: some of it waits for frames to run, so checks stand on both sides of RunFrames.
 */
#include "kits/editor/component_builder_utility.h"
#include "kits/editor/debug_toggles.h"
#include "kits/editor/reference_one_owner_object.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using namespace ComponentBuilderUtility;

struct Wheel : Component {};
struct SpareWheel : Wheel {};
struct Horn : Component {};

using EditorKitTest = EngineTest;

TEST_F(EditorKitTest, BuildsAComponentOnlyOnceAndWhereItIsAskedFor) {
    const Horn& horn = BuildComponent<Horn>();
    Wheel& wheel = BuildComponentIfDoesntExist<Wheel>("Front", &horn);
    // Neither name nor parent is given here, and the existing wheel is still found rather than a
    // second one built.
    EXPECT_EQ(&BuildComponentIfDoesntExist<Wheel>(), &wheel);
    wheel.Object().SetLocalPosition({1, 2, 3});

    const SceneObject& spare = BuildAtSamePlace<SpareWheel>(wheel.Object()).Object();
    EXPECT_EQ(spare.Name(), "SpareWheel");
    EXPECT_EQ(spare.Parent(), &horn.Object());
    EXPECT_EQ(spare.LocalPosition(), Vec3(1, 2, 3));
    EXPECT_EQ(GetOrAddComponent<Horn>(nullptr), nullptr);
}

TEST_F(EditorKitTest, CopiesAndStripsComponentsByClassOrBase) {
    SceneObject& car = Create("Car");
    car.Add<SpareWheel>();
    car.Add<Debug_OnDisable>();
    const SceneObject& copy = CopyComponents<Wheel>("Copy", car);
    EXPECT_TRUE(copy.Get<SpareWheel>() && !copy.Get<Debug_OnDisable>());
    EXPECT_FALSE(CopyComponents("Bare", car, {}).Get<Component>());

    const ComponentTest loggers[] = {Is<Debug_OnDisable>};
    DestroyComponents(car, loggers, false, false);
    // With these flags the removal is deferred: the component is still present here, and after the
    // frames only SpareWheel remains.
    EXPECT_TRUE(car.Get<Debug_OnDisable>());
    RunFrames();
    EXPECT_EQ(car.GetAll<Component>().size(), 1U);
    EXPECT_EQ(Logged("On Disable : Car (Debug_OnDisable)"), 1);
}

TEST_F(EditorKitTest, AReferenceTakesAlongOnlyWhatItOwns) {
    for (const bool owns : {false, true}) {
        const Ref<SceneObject> resource = Create();
        // The reference is a temporary that dies with this statement, so an owned resource is gone
        // by the next line without a frame having run.
        Reference_OneOwner_Object().Create(resource, this, owns);
        EXPECT_EQ(!resource, owns);
    }
}

}  // namespace
}  // namespace coilrun
