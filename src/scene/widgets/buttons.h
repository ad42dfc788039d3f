#pragma once

#include <string>
#include <string_view>

#include "scene/widgets/theme.h"
#include "scene/widgets/widget.h"

// Every control takes a name, by which playtest scripts reach it. Its caption is its `Part("Text")`.

namespace coilrun {

struct ButtonLook {
    /// Captions are dark on light colours and light on dark ones.
    Color color = theme::raised;
    Vec2 size{560, 140};
};

/// Makes any widget a `UIButton` that dips, clicks and is dimmed while it is not interactable.
Widget Pressable(Widget widget, std::string name);

Widget TextButton(Widget parent, std::string name, std::string_view text, const ButtonLook& look = {});
/// Tells the SDK, under the button's name, each time that it appears.
Widget OfferingVideo(Widget button);
/// Mint, with the video sign: it costs a video.
Widget VideoButton(Widget parent, std::string name, std::string_view text, Vec2 size = {600, 140});
Widget IconButton(Widget parent, std::string name, std::string_view icon, float size = 128);
/// A muted text without a face, for declining. Its own `Label` is the button's graphic.
Widget QuietButton(Widget parent, std::string name, std::string_view text);
/// A cross in the top right corner of a card.
Widget CloseButton(Widget card, std::string name);

/// A row of radio buttons in a pill, which closes up when a tab is hidden.
Widget TabBar(Widget parent);
/// A `UIToggle` of the bar's group. Turn one on.
Widget Tab(Widget bar, std::string name, std::string_view text, float width);
/// A sliding on and off `UIToggle`.
Widget OnOffSwitch(Widget parent, std::string name);

}  // namespace coilrun
