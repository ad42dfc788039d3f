/*
 * Builds the nodes that arrange or confine other widgets. Stacks and grids leave the placing to a
 * layout component, while the scroller and the safe area answer a widget to put content in or find
 * it by.
 */
#include "scene/widgets/containers.h"

#include "engine/ui/graphic.h"
#include "engine/ui/layout.h"
#include "engine/ui/scroll_view.h"
#include "kits/ui/ui_helpers.h"
#include "scene/widgets/theme.h"

namespace coilrun {

Widget Column(Widget parent, StackLook look) {
    const Widget column = Node(parent, "Column");
    column.Add<StackLayout>().gap = look.gap;
    return column;
}

Widget Row(Widget parent, StackLook look) {
    const Widget row = Column(parent, look).Named("Row");
    row.Get<StackLayout>().horizontal = true;
    return row;
}

Widget Scroller(Widget parent) {
    // The mask clips on the viewport, while the scroll view moves the separate "Content" node
    // below it.
    const Widget viewport = Layer(parent, "Scroller").Shielding();
    viewport.Add<Mask>();
    viewport.Add<ScrollView>().content = Node(viewport, "Content").Docked(anchor::top);
    return viewport;
}

Widget ScrollingGrid(Widget scroller, const GridLook& look) {
    // Expects a widget made by `Scroller`, whose content has no layout of its own yet.
    const Widget content = scroller.Part("Content");
    auto& grid = content.Add<GridLayout>();
    grid.columns = look.columns;
    grid.cellSize = look.cell;
    grid.gap = look.gap;
    grid.padding = look.padding;
    return content;
}

Widget SafeArea(Widget parent) {
    const Widget safe = Layer(parent, "Safe area");
    // The banner's margin goes on a second layer, so that it adds to the safe rectangle and stays
    // apart from the one that this component works on. The inner layer is the answer.
    safe.Add<SafeAreaUIRectangle>();
    return Layer(safe, "Above the banner").Stretched({.bottom = theme::bannerHeight});
}

}  // namespace coilrun
