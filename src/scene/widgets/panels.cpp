/*
 * Composes whole screens from shades, cards and safe areas. Pop-ups and pages follow one pattern:
 * a root that covers the layer, a safe area within it, and a transition on the root that fades
 * everything but moves only the inner part. The answers hold references to components on those
 * objects, so they are of use only while the objects live.
 */
#include "scene/widgets/panels.h"

#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"

namespace coilrun {

Widget Shade(Widget parent) {
    return Box(parent, {}, theme::shade).Named("Shade").Stretched().Shielding();
}

Widget Backdrop(Widget parent, std::string name) {
    const Widget backdrop = Box(parent, {}, theme::ink).Named(std::move(name)).Stretched().Shielding();
    backdrop.Get<Image>().bottomColor = theme::deep;
    return backdrop;
}

Widget Card(Widget parent, Vec2 size, std::string_view title) {
    const Widget card = Slab(parent, size, theme::panel, 60).Named("Card").Shielding();
    // Narrow enough to clear a close button.
    const TextLook look{.size = theme::titleText, .width = size.x - 300};
    // With an empty title there is no "Title" part to ask for later. The title is a child of the
    // slab, made after its face, so it is drawn above it.
    if (!title.empty()) Text(card, title, look).Named("Title").At(anchor::top, {0, -105});
    return card;
}

PopUp MakePopUp(Widget layer, std::string name, Vec2 size, std::string_view title) {
    const Widget root = Shade(layer).Named(std::move(name));
    const Widget card = Card(SafeArea(root), size, title);
    // Only the card is scaled; the dim fades in place and keeps covering its parent.
    return {root, card, Transitioned(root, Motion::Pop, card)};
}

Page MakePage(Widget layer, std::string name, std::string_view title, std::string backButtonName) {
    const Widget root = Backdrop(layer, std::move(name));
    const Widget content = SafeArea(root);
    // The margin and half of the back button's default size of 128: -40 - 64 = -104. Title and
    // button share this height, and the button uses the same distance from the left. A new button
    // size needs a new 64.
    const float middle = -theme::margin - 64;
    Text(content, title, {.size = theme::titleText, .width = 460})
        .Named("Title")
        .At(anchor::top, {0, middle});
    const Widget back =
        IconButton(content, std::move(backButtonName), "back").At(anchor::topLeft, {-middle, middle});
    return {root, content, back, Transitioned(root, Motion::Rise, content)};
}

Activator& Badge(Widget control) {
    const Widget dot = Pill(control, {40, 40}, theme::rose).Named("Badge").At(anchor::topRight, {-16, -14});
    // Group 0 is empty, so choosing it shows no dot. The pulse runs only while the dot is active.
    return OneOf(control.Object(), {{}, {Pulsing(dot, 1.2f)}});
}

Widget ProgressBar(Widget parent, Vec2 size, Color color) {
    const Widget bar = Pill(parent, size, theme::raised).Named("Bar");
    Pill(bar, size, color).Named("Fill").Stretched();
    return bar;
}

}  // namespace coilrun
