#pragma once

#include "engine/render/renderer.h"
#include "engine/text/text_block.h"

namespace coilrun {

/// A text in the world. Its `style.size` is in world units.
class WorldText : public Renderer, public TextBlock {
public:
    WorldText() { style.size = 0.5f; }

    Color color;
    /// Above 0, a rim of that width keeps the text readable on any ground. It fades with the text.
    float outlineWidth = 0;
    Color outlineColor = colors::black;
    /// What the text is aligned, wrapped and fitted in, centred on the object.
    Vec2 box{0};

    /// The room that the text takes as it is laid out now.
    Vec2 TextSize() const { return LayoutIn(box).Size(); }

    bool MayShowIn(const Rect& view) const override {
        return Touches(Rect::Around({0, 0}, box + 2.0f * TextSize()), view);
    }
    void Paint(Painter& painter, const Affine& toScreen) override;
};

}  // namespace coilrun
