/*
 * Answers questions about a label's text and paints it, each time from the layout for the size of
 * its rectangle. That layout measures from the rectangle's centre, so the centre is added or
 * subtracted when converting to or from the object's own space.
 */
#include "engine/ui/label.h"

#include "engine/scene/scene_object.h"
#include "engine/ui/ui_rect.h"

namespace coilrun {

Vec2 Label::TextSize() const {
    return LayoutIn(Object().Require<UIRect>().LocalRect().Size()).Size();
}

Vec2 Label::EndOfText() const {
    const Rect rect = Object().Require<UIRect>().LocalRect();
    const auto& characters = LayoutIn(rect.Size()).Characters();
    // Without characters, the end is where a first one would go: the left edge or the middle,
    // halfway up.
    if (characters.empty()) return rect.At({style.align == TextAlign::Left ? 0 : 0.5f, 0.5f});
    return rect.Centre() + characters.back().Bounds().At({1, 0.5f});
}

std::optional<std::string> Label::LinkAt(Vec2 screenPoint) const {
    const auto& rect = Object().Require<UIRect>();
    const Vec2 point = rect.ToScreen().Inverse(screenPoint) - rect.LocalRect().Centre();
    for (const TextLayout::Placed& placed : LayoutIn(rect.LocalRect().Size()).Characters()) {
        if (!placed.styled.link.empty() && placed.Bounds().Contains(point))
            return std::string(placed.styled.link);
    }
    return std::nullopt;
}

void Label::Paint(Painter& painter, const Rect& rect, const Affine& toScreen, float alpha) const {
    // Tests the label's own opacity, before that of the groups.
    if (color.a > 0) PaintText(painter, rect, toScreen, color.WithAlpha(color.a * alpha));
}

}  // namespace coilrun
