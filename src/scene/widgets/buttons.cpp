/*
 * Assembles the controls from slabs, texts and icons, then makes them work: the look is built
 * first, and `Pressable` or `MakeControl` adds the control and its feedback last. Push buttons get
 * their click sound and haptics from `Pressable`. Toggles skip it, and `ToggleLook` plays their
 * click.
 */
#include "scene/widgets/buttons.h"

#include "engine/ui/ui_button.h"
#include "engine/ui/ui_toggle.h"
#include "kits/audio/play_sound_on_click.h"
#include "kits/haptics/haptic_components.h"
#include "kits/sdk_glue/sdk_glue.h"
#include "scene/sounds.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/control_looks.h"

namespace coilrun {
namespace {

// Goes by the brightest channel: mint has 0.89 and takes ink, while `theme::raised` has 0.48 and
// takes the light text.
Color CaptionOn(Color face) {
    return face.ToHsb().b > 0.7f ? theme::ink : theme::text;
}

template <class Control>
Widget MakeControl(Widget widget, std::string name) {
    // The control goes on before `PressLook`, which requires a `UIControl` on its object when it
    // wakes.
    widget.Named(std::move(name)).Shielding().Add<Control>();
    widget.Add<PressLook>();
    return widget;
}

}  // namespace

Widget Pressable(Widget widget, std::string name) {
    MakeControl<UIButton>(widget, std::move(name));
    widget.Add<PlaySoundOnClick>().sound = SoundProperty::Named(sounds::click);
    widget.Add<ButtonHapticFeedback>();
    return widget;
}

Widget TextButton(Widget parent, std::string name, std::string_view text, const ButtonLook& look) {
    const Widget button = Slab(parent, look.size, look.color, look.size.y * 0.33f);
    const float size = look.size.y < 120 ? theme::bodyText : theme::buttonText;
    // The caption lies on the face, not on the slab, so that it sinks with the face when pressed.
    Text(button.Part("Face"), text,
         {.size = size, .color = CaptionOn(look.color), .width = look.size.x - 60});
    return Pressable(button, std::move(name));
}

Widget OfferingVideo(Widget button) {
    // Reads the name from the object, so the button must be named before this call.
    button.Add<OnRewardedVideoButtonShown>().m_rewardedType = button.Object().Name();
    return button;
}

Widget VideoButton(Widget parent, std::string name, std::string_view text, Vec2 size) {
    const Widget button = TextButton(parent, std::move(name), text, {theme::mint, size});
    Icon(button.Part("Face"), "video", size.y * 0.55f, theme::ink).At(anchor::left, {size.y * 0.58f, 0});
    // Makes room for the icon. At a height of 140 the icon is 77 wide, and the caption keeps 128.8
    // free on the left and 42 on the right.
    button.Part("Text").Stretched({.left = size.y * 0.92f, .right = size.y * 0.3f});
    return OfferingVideo(button);
}

Widget IconButton(Widget parent, std::string name, std::string_view icon, float size) {
    const Widget button = Slab(parent, Vec2(size), theme::raised, size * 0.3f);
    Icon(button.Part("Face"), icon, size * 0.56f);
    return Pressable(button, std::move(name));
}

Widget QuietButton(Widget parent, std::string name, std::string_view text) {
    // There is no "Face" child here, so `PressLook` shrinks the whole text instead of sinking a
    // face.
    return Pressable(Aside(parent, text).Sized({480, 110}), std::move(name));
}

Widget CloseButton(Widget card, std::string name) {
    return IconButton(card, std::move(name), "close", 116).At(anchor::topRight, {-82, -82});
}

Widget TabBar(Widget parent) {
    constexpr float rim = 10;
    const Widget bar = Row(parent).Named("Tabs");
    bar.Add<ToggleGroup>();
    auto& track = bar.Add<Image>();
    track.color = theme::panel;
    // Half the height of a tab, 124 / 2 = 62, so the ends are half circles. The highlight in a tab
    // is inset by the same 10 and has the radius 52, which keeps the two curves concentric. Change
    // the rim, the tab's height and its margins together.
    track.cornerRadius = 52 + rim;
    return bar;
}

Widget Tab(Widget bar, std::string name, std::string_view text, float width) {
    const Widget tab = MakeControl<UIToggle>(Node(bar, "", {width, 124}), std::move(name));
    tab.Get<UIToggle>().group = bar;
    const Widget highlight = Box(tab, {}, theme::text, 52).Stretched(Margins::All(10));
    const Widget caption = Text(tab, text, {.width = width - 50});
    // The highlight's off colour is its on colour without alpha, so it fades in without passing
    // through another hue.
    tab.Add<ToggleLook>().tints = {{highlight, theme::text.WithAlpha(0), theme::text},
                                   {caption, theme::muted, theme::ink}};
    return tab;
}

Widget OnOffSwitch(Widget parent, std::string name) {
    const Widget toggle = MakeControl<UIToggle>(Node(parent, "", {190, 120}), std::move(name));
    const Widget track = Pill(toggle, {160, 88}, theme::ink);
    const Widget knob = Pill(track, {68, 68}, theme::text);
    auto& look = toggle.Add<ToggleLook>();
    look.tints = {{track, theme::ink, theme::ember}, {knob, theme::muted, theme::text}};
    look.knob = knob;
    // The knob keeps the same gap of 10 at the ends as above and below: (160 - 68) / 2 - 10 = 36,
    // and (88 - 68) / 2 = 10.
    look.knobTravel = 36;
    return toggle;
}

}  // namespace coilrun
