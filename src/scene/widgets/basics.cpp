/*
 * Builds the basic pieces of the screens as nodes that carry an image or a label. Pills and slabs
 * are made of boxes, and icons of art, so a change to the inner piece reaches the outer ones.
 * Callers get the widget back to name, place or stretch it.
 */
#include "scene/widgets/basics.h"

#include "engine/ui/layout.h"
#include "kits/localisation/localised_texts.h"

namespace coilrun {

Widget Box(Widget parent, Vec2 size, Color color, float radius) {
    const Widget box = Node(parent, "Box", size);
    auto& image = box.Add<Image>();
    image.color = color;
    image.cornerRadius = radius;
    return box;
}

Widget Pill(Widget parent, Vec2 size, Color color) {
    return Box(parent, size, color, std::min(size.x, size.y) / 2);
}

Widget Slab(Widget parent, Vec2 size, Color color, float radius) {
    // The lip is 8% of the height, up to 12 units: 11.2 for a height of 140, and 12 from a height
    // of 150. The face is made after the lip's box because it has to cover it where the two
    // overlap.
    const float lip = std::min(12.0f, size.y * 0.08f);
    const Widget slab = Node(parent, "Slab", size);
    Box(slab, {}, color.Shaded(theme::lipLight), radius).Named("Lip").Stretched({.top = lip});
    Box(slab, {}, color, radius).Named("Face").Stretched({.bottom = lip});
    return slab;
}

Widget Icon(Widget parent, std::string_view name, float size, Color color) {
    const Widget icon = Art(parent, Sprite("icons/" + std::string(name)), Vec2(size)).Named("Icon");
    icon.Get<Image>().color = color;
    return icon;
}

Widget Art(Widget parent, Sprite sprite, Vec2 size) {
    const Widget art = Node(parent, "Art", size);
    art.Add<Image>().sprite = sprite;
    return art;
}

Widget Text(Widget parent, std::string_view text, const TextLook& look) {
    // A text may shrink to 60% of its size, so 44 goes down to 26.4. With `hug` the minimum is 0
    // instead.
    const TextStyle style{.font = look.light ? Font::Medium() : Font::Heavy(),
                          .size = look.size,
                          .minSize = look.hug ? 0 : look.size * 0.6f,
                          .align = look.align,
                          .wrap = look.lines > 1};
    const float height = static_cast<float>(look.lines) * look.size * style.lineSpacing + 1;
    const Widget widget = Node(parent, "Text", {look.width, height});
    auto& label = widget.Add<Label>();
    label.style = style;
    label.color = look.color;
    label.SetText(text);
    if (look.hug) widget.Add<HugText>();
    return widget;
}

Widget Aside(Widget parent, std::string_view text, float width) {
    return Text(parent, text, {.color = theme::muted, .width = width, .light = true});
}

Widget Localised(Widget widget) {
    // The widget needs a label on or below it, and that label must already hold the id as its
    // text.
    const Label& label = *widget.Object().GetInChildren<Label>(true);
    label.Object().Add<LocalisedUIText>().localisedText = {label.PlainText()};
    return widget;
}

}  // namespace coilrun
