#pragma once

#include <string>
#include <string_view>

#include "scene/widgets/transitions.h"

namespace coilrun {

/// Covers its parent with a dim that takes all presses.
Widget Shade(Widget parent);
/// Covers its parent with the opaque night sky of a full screen, which takes all presses.
Widget Backdrop(Widget parent, std::string name);
/// The slab that a pop-up's content lies on, with a title at its top unless that is empty.
Widget Card(Widget parent, Vec2 size, std::string_view title);

struct PopUp {
    /// The dim and the card together.
    Widget root;
    Widget card;
    Transition& transition;
};

/// A titled card over a dim, which pops in and out through its transition.
PopUp MakePopUp(Widget layer, std::string name, Vec2 size, std::string_view title);

struct Page {
    Widget root;
    /// The safe area, with the title in a bar of `barHeight` at its top.
    Widget content;
    Widget back;
    Transition& transition;

    static constexpr float barHeight = 200;
};

/// An opaque screen with a title and a back button, which rises in and out through its transition.
Page MakePage(Widget layer, std::string name, std::string_view title, std::string backButtonName);

/// A dot on the top right corner of a control. The answer's group 1 shows it.
Activator& Badge(Widget control);
/// A bar whose `Part("Fill")` is an `Image` with a fill amount.
Widget ProgressBar(Widget parent, Vec2 size, Color color);

}  // namespace coilrun
