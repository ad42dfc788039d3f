#include "engine/text/world_text.h"

#include "engine/render/painter.h"

namespace coilrun {

void WorldText::Paint(Painter& painter, const Affine& toScreen) {
    const Rect rect = Rect::Around({0, 0}, box);
    if (outlineWidth > 0) {
        painter.SetGlyphGrowth(outlineWidth);
        // It fades with the text, or a text faded out would leave its rim behind.
        const Color rim = outlineColor.WithAlpha(outlineColor.a * color.a);
        PaintText(painter, rect, toScreen, rim * Surface().color);
        painter.SetGlyphGrowth(0);
    }
    PaintText(painter, rect, toScreen, color * Surface().color);
}

}  // namespace coilrun
