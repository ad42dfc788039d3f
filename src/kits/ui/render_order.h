#pragma once

#include <memory>

#include "engine/render/renderer.h"

namespace coilrun {

/// Puts its object's renderer in a sorting layer at wake, unless the game is paused.
class SortingLayer : public Component {
public:
    Symbol sortingLayerName = "Default";
    int orderInLayer = 0;

private:
    void Wake() override;
};

/// Sorts its object's renderer by depth, 100 places to a unit, counting on from the nearest one above it.
class SpriteDepthSorting : public Component {
public:
    int sortingDepthOffset = 0;
    bool useLocalZPosition = true;

    int Depth() const;
    void ForceSetParent(SpriteDepthSorting* parent) { spriteDepthSortingParent = parent; }
    /// Looks again for the nearest one above.
    void NotifyUpdateParent();

private:
    void Wake() override { NotifyUpdateParent(); }
    void Update() override;

    Ref<SpriteDepthSorting> spriteDepthSortingParent;
};

/// Holds the material of its object's renderer in a render queue.
class RenderQueueOverride : public Component {
public:
    int renderQueue = 3000;
    /// Off, the renderer gets a material of its own and the others that shared it are left alone.
    bool useSharedMaterial = true;

private:
    void Update() override;
};

/// Holds a given material in a render queue.
class RenderQueueOverride_Material : public Component {
public:
    int renderQueue = 3000;
    std::shared_ptr<Material> material;

private:
    void Update() override {
        if (material) material->renderQueue = renderQueue;
    }
};

}  // namespace coilrun
