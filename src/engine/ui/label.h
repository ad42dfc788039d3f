#pragma once

#include <optional>
#include <string>

#include "engine/text/text_block.h"
#include "engine/ui/graphic.h"

namespace coilrun {

/// A text on a canvas, aligned, wrapped and fitted in its rectangle.
class Label : public Graphic, public TextBlock {
public:
    /// The room that the text takes as it is laid out now.
    Vec2 TextSize() const;
    /// Where the text ends, in the object's own space.
    Vec2 EndOfText() const;
    /// The id of the link under a screen point.
    std::optional<std::string> LinkAt(Vec2 screenPoint) const;

    void Paint(Painter& painter, const Rect& rect, const Affine& toScreen, float alpha) const override;
};

}  // namespace coilrun
