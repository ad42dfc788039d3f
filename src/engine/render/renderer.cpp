/*
 * Keeps the list of sorting layers for all renderers, and resolves each renderer's layer and
 * material. Enabling adds a renderer to its scene's active list.
 */
#include "engine/render/renderer.h"

#include <algorithm>

#include "engine/core/launch_state.h"
#include "engine/scene/scene.h"

namespace coilrun {
namespace {

struct SortingLayers {
    std::vector<Symbol> names{"Background", "Default", "UI"};
};

LaunchState<SortingLayers> layers;

}  // namespace

void Renderer::AddSortingLayer(Symbol name) {
    // A repeated name is ignored, so places already handed out stay valid.
    if (std::ranges::count(layers->names, name) == 0) layers->names.push_back(name);
}

int Renderer::SortingLayerIndex() const {
    if (sortingLayer == foundLayer) return foundLayerIndex;
    const std::vector<Symbol>& names = layers->names;
    const auto layer = std::ranges::find(names, sortingLayer);
    // A miss is not remembered, so a layer added later is still found.
    if (layer == names.end()) return defaultLayerIndex;
    foundLayer = sortingLayer;
    foundLayerIndex = static_cast<int>(layer - names.begin());
    return foundLayerIndex;
}

Material& Renderer::OwnMaterial() {
    // The count is also not 1 when there is no material, so the renderer then gets its own copy of
    // the plain one.
    if (material.use_count() != 1) material = std::make_shared<Material>(Surface());
    return *material;
}

const Material& Renderer::Surface() const {
    static const Material plain;
    return material ? *material : plain;
}

void Renderer::OnEnable() {
    Object().GetScene().Service<ActiveList<Renderer>>().Add(*this);
}

bool Renderer::Touches(const Rect& localRect, const Rect& view) const {
    return Affine::Of(Object().LocalToWorld()).Bounds(localRect).Overlaps(view);
}

}  // namespace coilrun
