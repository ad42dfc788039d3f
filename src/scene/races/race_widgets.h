#pragma once

#include <string>
#include <string_view>

#include "engine/core/color.h"
#include "scene/widgets/widget.h"

// What the screens of both races are made of.

namespace coilrun {

class RaceMenuButton;
struct Stage;

/// A race's sign and colour, which its menu button and its card share.
struct RaceLook {
    std::string_view icon;
    Color color;
};

inline constexpr Vec2 raceCardSize{1000, 1700};
inline constexpr float raceCardMargin = 40;

/// A place on the menu's right shelf.
Widget RaceButtonPlace(const Stage& stage);
/// Builds the button in the place that `behaviour` is on. Its caption is its `Part("Text")`.
Widget RaceButton(RaceMenuButton& behaviour, std::string name, const RaceLook& look);

/// Marks a card as that race's, and answers the label for the time left.
Widget RaceHeading(Widget card, const RaceLook& look);

struct RaceList {
    /// Has the `RecyclingListView`, and fills its parent.
    Widget view;
    /// The row that the cells are copied from, and its parts.
    Widget row;
    Widget highlight;
    Widget rank;
    Widget name;
    Widget points;
};

RaceList MakeRaceList(Widget parent);

}  // namespace coilrun
