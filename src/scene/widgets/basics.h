#pragma once

#include <string_view>

#include "engine/ui/graphic.h"
#include "engine/ui/label.h"
#include "scene/widgets/theme.h"
#include "scene/widgets/widget.h"

namespace coilrun {

/// A plain rectangle, with round corners when given a radius.
Widget Box(Widget parent, Vec2 size, Color color, float radius = 0);
/// A rectangle whose ends are half circles; a disc when it is square.
Widget Pill(Widget parent, Vec2 size, Color color);
/// A face over a darker lip, as blocks and buttons have. Its `Part("Face")` takes the content.
Widget Slab(Widget parent, Vec2 size, Color color, float radius = 36);
/// The art "icons/<name>", which is white and takes the colour.
Widget Icon(Widget parent, std::string_view name, float size, Color color = theme::text);
/// Any sprite, in its own colours.
Widget Art(Widget parent, Sprite sprite, Vec2 size);

struct TextLook {
    float size = theme::bodyText;
    Color color = theme::text;
    /// A longer text shrinks, and in the end is cut short.
    float width = 960;
    TextAlign align = TextAlign::Centre;
    /// The lighter weight, for asides and paragraphs.
    bool light = false;
    /// With more than one, the text wraps.
    int lines = 1;
    /// In a row, take no more room than the text needs.
    bool hug = false;
};

Widget Text(Widget parent, std::string_view text, const TextLook& look = {});
/// A light, muted text.
Widget Aside(Widget parent, std::string_view text, float width = 960);
/// Reads the widget's text, or its caption, as the id of a localised text. Answers the widget.
Widget Localised(Widget widget);

}  // namespace coilrun
