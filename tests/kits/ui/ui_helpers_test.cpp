/*
 * Runs small interface components through the engine against a pretend host, whose display, frame
 * rate and count of moves to the background show the effects. The tests change the host or the
 * scene, run frames or press keys, and read back anchors, scales, sorting orders, materials and
 * colours. Components that follow something else are linked before the frames run.
 */
#include "kits/ui/ui_helpers.h"

#include "engine/host/screen.h"
#include "engine/render/sprite_renderer.h"
#include "engine/ui/canvas.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_rect.h"
#include "kits/ui/animator_helpers.h"
#include "kits/ui/application_setup.h"
#include "kits/ui/render_order.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using UiHelpersTest = EngineTest;

TEST_F(UiHelpersTest, ALowEndDeviceIsSetUpAsTheSceneAsksAndTheBackKeyOnlyHidesTheApp) {
    // Set before the components are made, since they act on it when they start.
    Quality::SetHighEnd(false);
    const auto& resolution = Make<SetScreenResolution>();
    Make<SetApplicationTargetFramerate>().lowEndTargetFramerate = 30;
    // Held by Ref, which turns false once the component is destroyed. A plain reference would
    // dangle.
    const Ref<Component> luxury = Make<DestroyOnLowEnd>();
    Make<ApplicationQuitOnBackButton>();
    PressKey(Key::Escape);

    // Three quarters of 1080 x 1920.
    EXPECT_EQ(Screen::Size(), Vec2(810, 1440));
    EXPECT_EQ(resolution.EffectiveScreenScaleDown(), 0.75f);
    EXPECT_EQ(host.targetFrameRate, 30);
    EXPECT_FALSE(luxury);
    EXPECT_EQ(host.movesToBackground, 1);
}

TEST_F(UiHelpersTest, TheBackKeyThatEndsAnEditLeavesTheAppInFront) {
    SceneObject& box = Make<Canvas>().Object().AddChild("Field");
    box.Add<UIRect>();
    const auto& field = box.Add<TextField>();
    Make<ApplicationQuitOnBackButton>();
    Tap({540, 960});
    ASSERT_TRUE(field.Editing());
    // The first press is used up by the field, and only the next one reaches the app.
    PressKey(Key::Escape);
    EXPECT_FALSE(field.Editing());
    EXPECT_EQ(host.movesToBackground, 0);
    PressKey(Key::Escape);
    EXPECT_EQ(host.movesToBackground, 1);
}

TEST_F(UiHelpersTest, ContentKeepsClearOfANotchAndShrinksOnlyOnNarrowScreens) {
    // The safe area starts at 195 of 1950 and ends at 195 + 1560 = 1755, which gives the anchors
    // 0.1 and 0.9. The width to height ratio is 0.4615, and against the 0.5625 of a 9:16 screen
    // that makes a scale of 0.82.
    host.display = {.size = {900, 1950}, .safeArea = {0, 195, 900, 1560}};
    auto& rect = Make<UIRect>();
    rect.Object().Add<SafeAreaUIRectangle>();
    // Needed for the second half of the test, where the display changes after the first frame.
    rect.Object().Add<ScaleToMatchInferiorRatio>().updateEachFrame = true;
    RunFrames();
    EXPECT_FLOAT_EQ(rect.AnchorMin().y, 0.1f);
    EXPECT_FLOAT_EQ(rect.AnchorMax().y, 0.9f);
    EXPECT_NEAR(rect.Object().LocalScale().x, 0.82, 0.001);

    // At 0.75 this screen is wider than 9:16, and the content is not enlarged beyond 1.
    host.display = Display::OfPhone({1200, 1600});
    RunFrames();
    EXPECT_EQ(rect.Object().LocalScale().x, 1);
}

TEST_F(UiHelpersTest, DepthRoundsHalvesToEvenAndCountsOnFromTheParent) {
    auto& parent = Make<SpriteRenderer>();
    parent.Object().Add<SpriteDepthSorting>();
    parent.Object().SetLocalPosition({0, 0, -0.125f});
    // "Gap" has no renderer, so the child has to look past it to find the order it counts on from.
    auto& child = parent.Object().AddChild("Gap").AddChild("Child").Add<SpriteRenderer>();
    child.Object().Add<SpriteDepthSorting>().sortingDepthOffset = 1;
    child.Object().SetLocalPosition({0, 0, -0.375f});
    RunFrames();
    // Both depths are ties: 12.5 goes down to 12 and 37.5 up to 38. Rounding ties up would give
    // the child 13 + 38 + 1 = 52, and rounding them down 12 + 37 + 1 = 50.
    EXPECT_EQ(parent.sortingOrder, 12);
    EXPECT_EQ(child.sortingOrder, 12 + 38 + 1);
}

TEST_F(UiHelpersTest, ARenderQueueOverrideTouchesASharedMaterialOnlyWhenToldTo) {
    for (const bool shared : {false, true}) {
        const auto material = std::make_shared<Material>();
        auto& renderer = Make<SpriteRenderer>();
        renderer.SetMaterial(material);
        auto& queue = renderer.Object().Add<RenderQueueOverride>();
        queue.renderQueue = 10;
        queue.useSharedMaterial = shared;
        RunFrames();
        EXPECT_EQ(renderer.Surface().renderQueue, 10);
        // Unless told to share, the renderer draws with a material of its own and the original
        // keeps the default queue of 3000.
        EXPECT_EQ(material->renderQueue, shared ? 10 : 3000);
    }
}

TEST_F(UiHelpersTest, AnUnusedTriggerIsDroppedAndAStateCanStopItsAnimatorOncePosed) {
    StateMachineBehaviour_DeactivateAnimator stop;
    // Makes the state's first pose, a scale of 3, arrive before the animator stops. Otherwise the
    // object would keep its scale of 1.
    stop.forceUpdateBeforeDeactivation = true;
    AnimatorGraph graph;
    graph.Add("Busy", AnimationClip(0.1f)).Then("Ready");
    graph.Add("Ready").On("go", "Done");
    graph.Add("Done", AnimationClip().Scale("", {{0, 3}, {1, 5}})).With(stop);
    auto& animator = Make<Animator>(graph);
    auto& controller = Make<EnhancedAnimatorController>();
    controller.animator = animator;
    animator.Object().Add<ResetTransformToInitialValuesOnDisable>();
    RunFrames();
    // "Busy" lasts 0.1 seconds and has no use for "go". Were the trigger kept, "Ready" would take
    // it up well within the half second and move on to "Done".
    controller.SetTrigger("go", true);
    RunFor(0.5f);
    EXPECT_EQ(animator.CurrentState().Text(), "Ready");

    controller.SetTrigger("go", true);
    RunFor(0.5f);
    EXPECT_FALSE(animator.Enabled());
    EXPECT_EQ(animator.Object().LocalScale().x, 3);
    // Switching the object off brings back the scale it had before the animation.
    animator.Object().SetActive(false);
    EXPECT_EQ(animator.Object().LocalScale().x, 1);
}

TEST_F(UiHelpersTest, AGraphicsColourCanLeadAnotherGraphicAndAGroup) {
    auto& master = Make<Image>();
    master.color = colors::red.WithAlpha(0.5f);
    auto& slave = Make<Image>();
    slave.Object().Add<CanvasRendererSlave>().master = master;
    auto& link = Make<LinkCanvasRendererAlphaToCanvasGroupAlpha>();
    link.canvasFrom = master;
    link.canvasGroupTo = Make<CanvasGroup>();
    link.scale = 0.5f;
    RunFrames();
    EXPECT_EQ(slave.color, master.color);
    // Half way between opaque and the graphic's alpha of 0.5. A plain product would be 0.25.
    EXPECT_EQ(link.canvasGroupTo->alpha, 0.75f);
}

}  // namespace
}  // namespace coilrun
