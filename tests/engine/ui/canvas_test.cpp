#include "engine/ui/canvas.h"

#include "engine/host/application.h"
#include "engine/render/camera.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "engine/ui/text_field.h"
#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;
using Kind = InputEvent::Kind;

constexpr Vec2 middle{540, 960};

class CanvasTest : public EngineTest {
protected:
    CanvasTest() { canvas.Add<Canvas>().Fit(); }

    static UIRect& Child(SceneObject& parent, Vec2 size, Vec2 position = {}) {
        auto& rect = parent.AddChild("Child").Add<UIRect>();
        rect.SetSizeDelta(size);
        rect.SetAnchoredPosition(position);
        return rect;
    }

    UIButton& Button(SceneObject& parent, int id, Vec2 position = {}) {
        auto& button = Child(parent, {200, 200}, position).Object().Add<UIButton>();
        button.onClick.Subscribe(this, [this, id] { clicks.push_back(id); });
        return button;
    }

    /// A viewport of 600 in the middle of the screen, over content of 3000.
    ScrollView& List() {
        SceneObject& viewport = Child(canvas, {600, 600}).Object();
        viewport.Add<Mask>();
        UIRect& content = Child(viewport, {600, 3000});
        content.SetAnchors({0.5f, 1}, {0.5f, 1});
        content.SetPivot({0.5f, 1});
        auto& list = viewport.Add<ScrollView>();
        list.content = content;
        return list;
    }

    SceneObject& canvas = Create("Canvas");
    std::vector<int> clicks;
};

TEST_F(CanvasTest, RectanglesFollowTheirAnchorsWhenTheScreenChangesShape) {
    UIRect& corner = Child(canvas, {100, 100}, {-10, -10});
    corner.SetAnchors({1, 1}, {1, 1});
    corner.SetPivot({1, 1});
    UIRect& stretched = Child(corner.Object(), {-20, -20});
    stretched.SetAnchors({0, 0}, {1, 1});
    RunFrames();
    EXPECT_EQ(stretched.ScreenBounds(), (Rect{980, 1820, 80, 80}));

    host.display = Display::OfPhone({720, 960});
    RunFrames();
    EXPECT_EQ(stretched.ScreenBounds(), (Rect{670, 910, 40, 40}));
}

TEST_F(CanvasTest, AControlsWorldPositionIsWhereTheBoardShowsBehindIt) {
    auto& camera = Make<Camera>();
    UIRect& control = Child(canvas, {10, 10}, {200, -300});
    camera.Object().SetPosition({0, 500, -10});
    RunFrames();
    EXPECT_LT(glm::distance(Vec2(camera.WorldToScreenPoint(control.Object().Position())), Vec2(740, 660)),
              0.1f);
}

TEST_F(CanvasTest, TheTopmostTargetTakesThePressUnlessItsGroupSaysOtherwise) {
    Button(canvas, 1);
    auto& group = Button(canvas, 2).Object().Add<CanvasGroup>();
    Tap(middle);
    group.interactable = false;
    Tap(middle);
    group.blocksPointer = false;
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre(2, 1));
}

TEST_F(CanvasTest, APressIsNoClickWhenItEndsElsewhereOrLosesFocusOrOutlivesASuspension) {
    const auto& button = Button(canvas, 1);
    TouchDown(middle);
    EXPECT_TRUE(button.Pressed());
    TouchUp({0, 0});

    host.Send({.kind = Kind::MouseDown, .position = middle});
    RunFrames();
    host.Send({.kind = Kind::FocusLost});
    RunFrames();
    host.Send({.kind = Kind::FocusGained});

    TouchDown(middle);
    Application::Suspend();
    RunFrames();
    Application::Resume();
    TouchUp(middle);
    EXPECT_FALSE(button.Pressed());
    EXPECT_THAT(clicks, ElementsAre());

    host.Send({.kind = Kind::MouseDown, .position = middle});
    host.Send({.kind = Kind::MouseUp, .position = middle});
    RunFrames(2);
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(CanvasTest, AReleaseInTheFrameThatLosesFocusDoesNotSpoilLaterClicks) {
    const auto& first = Button(canvas, 1);
    Button(canvas, 2, {300, 0});
    for (const Kind kind : {Kind::MouseDown, Kind::MouseUp, Kind::FocusLost}) {
        host.Send({.kind = kind, .position = middle});
    }
    RunFrames(2);
    EXPECT_FALSE(first.Pressed());

    for (const Kind kind : {Kind::FocusGained, Kind::MouseDown, Kind::MouseUp}) {
        host.Send({.kind = kind, .position = middle + Vec2(300, 0)});
    }
    RunFrames(2);
    EXPECT_THAT(clicks, ElementsAre(2));
}

TEST_F(CanvasTest, RadioButtonsKeepExactlyOneOn) {
    auto& group = canvas.Add<ToggleGroup>();
    auto& left = Child(canvas, {100, 100}, {-200, 0}).Object().Add<UIToggle>();
    auto& right = Child(canvas, {100, 100}, {200, 0}).Object().Add<UIToggle>();
    left.group = right.group = group;
    left.SetOn(true);
    Tap({740, 960});
    Tap({740, 960});
    EXPECT_FALSE(left.IsOn());
    EXPECT_TRUE(right.IsOn());
}

TEST_F(CanvasTest, DraggingAListClicksNothingGlidesOnAndSpringsBackFromItsEnd) {
    ScrollView& list = List();
    Button(list.content->Object(), 1, {0, 1200});
    Button(list.content->Object(), 2, {0, 700});
    Tap({540, 460});
    EXPECT_THAT(clicks, ElementsAre()) << "the mask hides the second button";

    TouchDown(middle);
    for (int i = 1; i <= 5; ++i) TouchMove(middle + Vec2(0, 40 * i));
    TouchUp(middle + Vec2(0, 240));
    EXPECT_LT(list.Offset(), 300);
    RunFor(2);
    EXPECT_GT(list.Offset(), 600);
    EXPECT_THAT(clicks, ElementsAre());

    host.Send({.kind = Kind::MouseMove, .position = middle});
    host.Send({.kind = Kind::Wheel, .wheel = 30});
    RunFor(3);
    EXPECT_NEAR(list.Offset(), 0, 1);
    Tap(middle);
    EXPECT_THAT(clicks, ElementsAre(1));
}

TEST_F(CanvasTest, AStackClosesUpWhenAChildIsHidden) {
    SceneObject& row = Child(canvas, {}).Object();
    auto& stack = row.Add<StackLayout>();
    stack.horizontal = true;
    stack.gap = 20;
    UIRect& first = Child(row, {100, 50});
    UIRect& second = Child(row, {200, 80});
    RunFrames();
    EXPECT_EQ(second.ScreenBounds(), (Rect{500, 920, 200, 80}));
    first.Object().SetActive(false);
    RunFrames();
    EXPECT_EQ(second.ScreenBounds().Centre(), middle);
}

TEST_F(CanvasTest, ATextFieldEditsWholeCharactersUntilAPressElsewhere) {
    auto& field = Child(canvas, {400, 100}).Object().Add<TextField>();
    field.characterLimit = 4;
    std::vector<std::string> ended;
    field.onEndEdit.Subscribe(this, [&](const std::string& text) { ended.push_back(text); });
    Tap(middle);
    EXPECT_TRUE(host.textInput);
    host.Send({.kind = Kind::Text, .text = "Z\noë蛇!"});
    RunFrames();
    EXPECT_EQ(field.Text(), "Zoë蛇");
    PressKey(Key::Backspace);
    Tap({5, 5});
    EXPECT_THAT(ended, ElementsAre("Zoë"));
    EXPECT_FALSE(host.textInput);
}

TEST_F(CanvasTest, FindsTheLinkUnderAPoint) {
    auto& label = Child(canvas, {1000, 100}).Object().Add<Label>();
    label.SetText("<link=\"one\">nnnnnn</link>nnnnnn");
    RunFrames();
    EXPECT_EQ(label.LinkAt(middle - Vec2(30, 0)), "one");
    EXPECT_EQ(label.LinkAt(middle + Vec2(30, 0)), std::nullopt);
}

}  // namespace
}  // namespace coilrun
