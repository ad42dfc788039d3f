#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <vector>

#include "engine/core/affine.h"
#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/scene/component.h"

namespace coilrun {

class Painter;

/// Surface settings that renderers can share.
struct Material {
    /// Multiplies the renderer's own colours.
    Color color;
    /// When set, it is drawn in place of the renderer's own sprite.
    Sprite mainTexture;
    /// Settles the order among renderers of one sorting layer and order.
    int renderQueue = 3000;
};

/// Something that is drawn: by sorting layer, then sorting order, then render queue, then creation order.
class Renderer : public Component {
public:
    /// From the back: "Background", "Default", "UI", and then those that were added. Others sort as
    /// "Default".
    Symbol sortingLayer = "Default";
    int sortingOrder = 0;

    /// The place of "Default".
    static constexpr int defaultLayerIndex = 1;

    static void AddSortingLayer(Symbol name);
    int SortingLayerIndex() const;

    /// Null stands for a default material.
    const std::shared_ptr<Material>& SharedMaterial() const { return material; }
    void SetMaterial(std::shared_ptr<Material> value) { material = std::move(value); }
    /// The material, copied first when another renderer or anyone else shares it.
    Material& OwnMaterial();
    /// The material as it is drawn, for reading.
    const Material& Surface() const;

    /// Its place in the last picture's order of drawing, from which the next picture's sort sets out; a
    /// renderer that has not been drawn yet starts from the end.
    std::uint32_t lastDrawnAt = std::numeric_limits<std::uint32_t>::max();

    /// Whether anything of it may lie inside these world bounds.
    virtual bool MayShowIn(const Rect& /*view*/) const { return true; }
    /// `toScreen` leads from the object's own space to screen pixels.
    virtual void Paint(Painter& painter, const Affine& toScreen) = 0;

protected:
    void OnEnable() override;
    bool RunsWhileEditing() const override { return true; }
    /// For `MayShowIn`: whether a rectangle of the object's own space touches the view.
    bool Touches(const Rect& localRect, const Rect& view) const;

private:
    std::shared_ptr<Material> material;
    /// The last sorting layer found among the layers, and its place there, which stays as layers are only
    /// ever added at the end.
    mutable Symbol foundLayer;
    mutable int foundLayerIndex = defaultLayerIndex;
};

}  // namespace coilrun
