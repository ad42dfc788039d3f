/*
 * Sends keyboard events through the input mappings to a button and reads the same input through
 * the manager's static queries. A scheme holds lists of mappings, a list is found by the name of
 * its object, and a key controller presses its button while a list with one of its names is down.
 * Schemes have to be activated before they answer, which the fixture does once. The tests combine
 * several mappings on one list, then cover repeats, axes, platform selectors and layers.
 */
#include "engine/core/time.h"
#include "kits/button/button_fixture.h"
#include "kits/button/keys/input_button_mapping.h"
#include "kits/button/keys/input_manager.h"
#include "kits/button/keys/input_mapping_scheme.h"
#include "kits/button/keys/key_button_controller.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

constexpr const char* fire = "Fire the main weapon";

/// A scheme "Keyboard" whose one input, fed by the F key, drives the button.
class KeyInputTest : public ButtonFixture {
protected:
    KeyInputTest() {
        controller.controlledButton = button;
        // No list is called "Unknown", and the schemes below include an empty entry; both must be
        // passed over without hiding the real input.
        controller.keys = {"Unknown", fire};
        manager.inputMappingSchemes = {nullptr, scheme};
        scheme.inputButtonMappingLists = {list};
        key.keyCode = Key{'f'};
        InputManager::ActivateScheme("Keyboard", true);
    }

    template <class Mapping>
    Mapping& Map() {
        auto& mapping = Make<Mapping>();
        list.inputButtonMappings.emplace_back(mapping);
        return mapping;
    }

    void KeyDown(Key pressed) { Send({.kind = InputEvent::Kind::KeyDown, .key = pressed}); }
    void KeyUp(Key released) { Send({.kind = InputEvent::Kind::KeyUp, .key = released}); }

    KeyButtonController& controller = Make<KeyButtonController>();
    InputManager& manager = Make<InputManager>();
    InputMappingScheme& scheme = Create("Keyboard").Add<InputMappingScheme>();
    InputButtonMappingList& list = Create(fire).Add<InputButtonMappingList>();
    // Adds itself to `list`, so it has to be declared after it.
    InputButtonMapping_KeyCode& key = Map<InputButtonMapping_KeyCode>();
};

TEST_F(KeyInputTest, TheButtonIsDownWhileAnyMappedKeyIs) {
    Map<InputButtonMapping_Button>().buttonName = "Submit";
    KeyDown(Key{'f'});
    KeyDown(Key::Return);
    // Return still holds the input, so letting go of F must not release the button.
    KeyUp(Key{'f'});
    EXPECT_EQ(Events(), "down");
    KeyUp(Key::Return);
    EXPECT_EQ(Events(), "click up");
}

TEST_F(KeyInputTest, EachStrokeFlipsAToggleAndTheKeyboardsOwnRepeatDoesNot) {
    button.buttonType = Button::EButtonType::ToggleButton;
    KeyDown(Key{'f'});
    // A second key-down without a key-up is what a held key sends. It must not count as a stroke,
    // or the toggle would flip back.
    KeyDown(Key{'f'});
    KeyUp(Key{'f'});
    EXPECT_EQ(Events(), "down on");
    PressKey(Key{'f'});
    EXPECT_EQ(Events(), "up off");
}

TEST_F(KeyInputTest, DisablingEitherSideCancelsThePress) {
    for (Component* side : std::array<Component*, 2>{&button, &controller}) {
        KeyDown(Key{'f'});
        side->SetEnabled(false);
        // The press was already ended by a cancel, hence "up" without "click", and neither this
        // release nor the next stroke may reach the button.
        KeyUp(Key{'f'});
        PressKey(Key{'f'});
        EXPECT_EQ(Events(), "down up");
        side->SetEnabled(true);
    }
}

TEST_F(KeyInputTest, RepeatsRunOnRealTime) {
    key.repeat = true;
    key.repeatDelay = 0.04f;
    // Scaled time stands still, so repeats can come from real time alone: downs are seen in frames
    // 0, 2 and 5.
    Time::SetScale(0);
    KeyDown(Key{'f'});
    std::string downs;
    for (int frame = 0; frame < 6; ++frame) {
        downs += InputManager::GetButtonDown(fire) ? 'x' : '.';
        RunFrames();
    }
    EXPECT_EQ(downs, "x.x..x");
}

TEST_F(KeyInputTest, AnAxisPressesInItsDirectionUnlessAnotherOutdoesIt) {
    auto& axis = Map<InputButtonMapping_Axis>();
    axis.axisName = "Horizontal";
    axis.axisDirection = InputButtonMapping_Axis::EAxisDirection::Negative;
    axis.concurentialAxes = {{"Vertical"}};
    PressKey(Key::Right);
    EXPECT_EQ(Events(), "");
    KeyDown(Key::Left);
    EXPECT_EQ(Events(), "down");
    // Both axes are now at full strength. A tie does not outdo the mapped axis, so it keeps its
    // value of -1.
    KeyDown(Key::Up);
    EXPECT_EQ(InputManager::GetAxisValue(fire), -1);

    // Keys push an axis all the way, so only a negative threshold lets one outdo another.
    axis.concurentialAxisTreshold = -0.1f;
    RunFrames();
    // The difference of 0 is above the threshold of -0.1, so the axis yields. The button sees this
    // as a release, with a click, and not as a cancel.
    EXPECT_EQ(Events(), "click up");
    EXPECT_EQ(InputManager::GetAxisValue(fire), 0);
}

TEST_F(KeyInputTest, TheStrongestAxisValueWins) {
    struct Stick : InputButtonMapping {
        float value = 0;
        float GetAxisValue() const override { return value; }
    };
    // Strength is the distance from zero: -0.7 beats 0.4, and against the equally strong 0.7 the
    // one mapped first stays.
    for (const float value : {0.4f, -0.7f, 0.7f}) Map<Stick>().value = value;
    Wake();
    EXPECT_EQ(InputManager::GetAxisValue(fire), -0.7f);
}

TEST_F(KeyInputTest, OnlyActiveSchemesAnswerAndSelectorsChooseByPlatform) {
    InputManager::ActivateScheme("Keyboard", false);
    KeyDown(Key{'f'});
    const auto selects = [](Platform platform, bool invert) {
        // Platform and inversion are set inside the build, so they are in place by the time the
        // selector acts on the scheme its object is named after.
        Scene::Main().Build([&] {
            auto& selector = Create("Keyboard").Add<InputMappingSchemeSelector_ByRuntimePlatform>();
            selector.runtimePlatforms = {platform};
            selector.invert = invert;
        });
        const bool answered = InputManager::GetButton(fire);
        // Switched off again, so that an answer in the next case can come only from its own
        // selector.
        InputManager::ActivateScheme("Keyboard", false);
        return answered;
    };
    EXPECT_TRUE(selects(Application::RunningPlatform(), false));
    EXPECT_FALSE(selects(Application::RunningPlatform(), true));
    EXPECT_FALSE(selects(Platform::Desktop, false));
    Create("Keyboard").Add<InputMappingSchemeSelector_Always>();
    EXPECT_TRUE(InputManager::GetButton(fire));
}

TEST_F(KeyInputTest, LooseEndsAreHarmlessAndQueriesAllocateNothing) {
    // A second, empty list of the same name and a controller without a button must not disturb the
    // real ones.
    scheme.inputButtonMappingLists.emplace_back(Create(fire).Add<InputButtonMappingList>());
    Make<KeyButtonController>().keys = {fire};
    KeyDown(Key{'f'});
    EXPECT_EQ(AllocationsDuring([] {
                  EXPECT_TRUE(InputManager::GetButtonDown(fire) && InputManager::GetButton(fire));
                  EXPECT_EQ(InputManager::GetAxisValue(fire), 0);
              }),
              0U);
    // The queries are static and can outlive the manager; they must then answer false.
    manager.DestroyNow();
    EXPECT_FALSE(InputManager::GetButton(fire));
}

TEST_F(KeyInputTest, ALayerIsActiveUntilSwitchedOff) {
    InputLayer::Activate("Menu", false);
    EXPECT_FALSE(InputLayer::IsActive("Menu"));
    // "Game" was never mentioned before, so a layer counts as active by default.
    EXPECT_TRUE(InputLayer::IsActive("Game"));
    InputLayer::Activate("Menu", true);
    EXPECT_TRUE(InputLayer::IsActive("Menu"));
}

}  // namespace
}  // namespace coilrun
