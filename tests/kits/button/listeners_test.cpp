/*
 * Checks the components that follow a button, both those that change a look and those that pass an
 * event on. Listeners sit on one shared object, get their button through Listen, and are then
 * driven by pressing, releasing or cancelling that button. Looks are judged by reading colours,
 * sprites, materials and active flags back. Forwarded events are judged by one text in which the
 * words of the fixture and the notes of the test appear in the order they happened.
 */
#include "engine/animation/animator.h"
#include "engine/render/sprite_renderer.h"
#include "engine/text/world_text.h"
#include "engine/ui/ui_button.h"
#include "kits/button/button_fixture.h"
#include "kits/button/listeners/button_action_triggers.h"
#include "kits/button/listeners/button_looks.h"
#include "kits/button/listeners/ui_button_bridges.h"

namespace coilrun {
namespace {

class ButtonListenerTest : public ButtonFixture {
protected:
    template <class Listener>
    Listener& Listen() {
        // All listeners made here share one object, so looks that write to the same renderer must
        // not undo each other's work.
        auto& listener = face.Add<Listener>();
        listener.button = button;
        return listener;
    }

    // Must stay above sprite: members are initialised in the order of declaration, and sprite is
    // added to this object.
    SceneObject& face = Create();
    SpriteRenderer& sprite = face.Add<SpriteRenderer>();
};

TEST_F(ButtonListenerTest, EveryLookFollowsTheButtonFromTheStart) {
    const Sprite up("up");
    const Sprite down("down");
    const WorldText& text = face.Add<WorldText>();
    // Set before the look wakes, so the half transparency has to survive both the first colouring
    // and the later ones.
    sprite.color.a = 0.5f;
    Listen<ButtonRenderer_SpriteColor>().dontControlAlpha = true;
    Listen<ButtonRenderer_MaterialColor>();
    // Red instead of the white that the other looks show when up, which proves that colours are
    // kept for each look separately.
    Listen<ButtonRenderer_TextColor>().colorUp = colors::red;
    for (ButtonSpriteRenderer* look : std::array<ButtonSpriteRenderer*, 2>{
             &Listen<ButtonRenderer_SpriteTexture>(), &Listen<ButtonRenderer_Texture>()}) {
        look->spriteUp = up;
        look->spriteDown = down;
    }
    auto& material = Listen<ButtonRenderer_Material>();
    material.buttonRenderer = Make<SpriteRenderer>();
    material.up = std::make_shared<Material>();
    material.down = std::make_shared<Material>();
    auto& objects = Listen<ButtonRenderer_ObjectActivation>();
    SceneObject& always = Create();
    // The null entry must be skipped. The object in both lists must stay active in both states, so
    // switching one list off may not win over switching the other on.
    objects.activateOnUp = {Create(), always, nullptr};
    objects.activateOnDown = {Create(), always};
    Wake();

    // The first pass toggles nothing and so checks the state shown straight after waking. The next
    // two cover going down and coming back up.
    for (const bool pressed : {false, true, false}) {
        if (pressed != button.Pressed()) button.Toggle();
        const Color shade = pressed ? colors::black : colors::white;
        EXPECT_EQ(sprite.color, shade.WithAlpha(0.5f));
        EXPECT_EQ(sprite.Surface().color, shade);
        EXPECT_EQ(text.color, pressed ? colors::black : colors::red);
        EXPECT_EQ(sprite.sprite, pressed ? down : up);
        EXPECT_EQ(sprite.Surface().mainTexture, pressed ? down : up);
        EXPECT_EQ(material.buttonRenderer->SharedMaterial(), pressed ? material.down : material.up);
        EXPECT_EQ(objects.activateOnUp[0]->ActiveSelf(), !pressed);
        EXPECT_EQ(objects.activateOnDown[0]->ActiveSelf(), pressed);
        EXPECT_TRUE(always.ActiveSelf());
    }
}

TEST_F(ButtonListenerTest, APressShorterThanTheDelayIsNeverShown) {
    // The two presses last 0.15 s each, 0.3 s together, yet nothing shows, because a release
    // starts the delay of 0.2 s afresh. Only after another 0.1 s has the second press lasted 0.25
    // s and turned the sprite black.
    Listen<ButtonRenderer_SpriteColor>().downDelay = 0.2f;
    button.Press();
    RunFor(0.15f);
    button.Release();
    RunFor(0.15f);
    button.Press();
    RunFor(0.15f);
    EXPECT_EQ(sprite.color, colors::white);
    RunFor(0.1f);
    EXPECT_EQ(sprite.color, colors::black);
}

TEST_F(ButtonListenerTest, ADisabledLookStandsStillAndCatchesUpWithOneSubscription) {
    // Counted before the look exists, so that subscribers it has nothing to do with drop out of
    // the comparison at the end.
    const std::size_t others = button.onDown.SubscriberCount();
    auto& look = Listen<ButtonRenderer_SpriteColor>();
    Wake();
    look.SetEnabled(false);
    button.Press();
    EXPECT_EQ(sprite.color, colors::white);
    // No frame runs between enabling and the check, so the look must read the button's present
    // state as it is enabled.
    look.SetEnabled(true);
    EXPECT_EQ(sprite.color, colors::black);
    // One more call on a look that is already listening must not subscribe it a second time.
    look.AfterRuntimeCreation();
    EXPECT_EQ(button.onDown.SubscriberCount(), others + 1);
}

TEST_F(ButtonListenerTest, TriggersForwardTheirOwnEventAndClicksAreLogged) {
    Listen<ButtonActionTrigger_OnDown>().onEvent.Subscribe(this, [this] { Note("D"); });
    Listen<ButtonActionTrigger_OnHold>().onEvent.Subscribe(this, [this] { Note("H"); });
    Listen<ButtonActionTrigger_OnClick>().onEvent.Subscribe(this, [this] { Note("C"); });
    Listen<ButtonActionTrigger_OnUp>().onEvent.Subscribe(this, [this] { Note("U"); });
    button.Object().Add<uniButton_Debug_OnClick>();
    Wake();
    button.Press();
    // Long enough for the hold event to fire before the release.
    RunFor(1);
    button.Release();
    EXPECT_EQ(Events(), "down D hold H click C up U");
    EXPECT_EQ(Logged("On Click : Object (uniButton_Debug_OnClick)"), 1);
}

TEST_F(ButtonListenerTest, ABridgePressesACanvasButtonAndClicksItOnlyOnARelease) {
    auto& uiButton = Make<UIButton>();
    uiButton.onClick.Subscribe(this, [this] { Note("ui"); });
    Listen<ControlUIButtonWithUniButton>().uiButton = uiButton;
    Wake();
    button.Press();
    EXPECT_TRUE(uiButton.Pressed());
    // A cancel lets the canvas button go without clicking it, which is why "ui" appears only once
    // in the text below, after the second press.
    button.Cancel();
    EXPECT_FALSE(uiButton.Pressed());
    button.Press();
    button.Release();
    EXPECT_EQ(Events(), "down up down click ui up");
}

TEST_F(ButtonListenerTest, AnUnusableCanvasButtonIsHeldInItsDisabledState) {
    AnimatorGraph graph;
    // The graph has no way out of "Disabled", so only a reset of the animator can bring "Normal"
    // back.
    graph.Add("Normal").On("Disabled", "Disabled");
    graph.Add("Disabled");
    auto& animator = face.Add<Animator>(graph);
    auto& uiButton = face.Add<UIButton>();
    Make<EnforceDeactivateStateWhenButtonNotInteractable>().uiButton = uiButton;
    RunFrames();
    EXPECT_EQ(animator.CurrentState(), "Normal");

    uiButton.SetInteractable(false);
    // Deactivating an object sends its animator back to the first state.
    for (int round = 0; round < 2; ++round) {
        // In the second round the interactable flag has not changed since the first, so the
        // component has to enforce the state again rather than react to a change only.
        RunFrames();
        EXPECT_EQ(animator.CurrentState(), "Disabled");
        face.SetActive(false);
        face.SetActive(true);
    }
}

}  // namespace
}  // namespace coilrun
