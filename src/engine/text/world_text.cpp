#include "engine/text/world_text.h"

#include "engine/render/painter.h"

namespace coilrun {

void WorldText::Paint(Painter& painter, const Affine& toScreen) {
    const Rect rect = Rect::Around({0, 0}, box);
    if (outlineWidth > 0) {
        painter.SetGlyphGrowth(outlineWidth);
        PaintText(painter, rect, toScreen, outlineColor * Surface().color);
        painter.SetGlyphGrowth(0);
    }
    PaintText(painter, rect, toScreen, color * Surface().color);
}

}  // namespace coilrun
