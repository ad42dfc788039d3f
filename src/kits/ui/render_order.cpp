/*
 * Sorting orders and render queues are written to the object's own renderer, mostly once a frame.
 * Depth adds up through a remembered chain of parents, so a moved ancestor counts at the next
 * update, but a new parent needs `NotifyUpdateParent`.
 */
#include "kits/ui/render_order.h"

#include "engine/scene/scene_object.h"
#include "kits/time/uni_time.h"

namespace coilrun {
namespace {

int DepthAt(float z) {
    // Negated, so a smaller z gets a higher order: 0.25 gives -25 and -1.5 gives 150.
    return RoundToInt(-100 * z);
}

}  // namespace

void SortingLayer::Wake() {
    Renderer* renderer = Object().Get<Renderer>();
    if (!renderer || UniTime::Paused()) return;
    renderer->sortingLayer = sortingLayerName;
    renderer->sortingOrder = orderInLayer;
}

int SpriteDepthSorting::Depth() const {
    int depth = DepthAt(Object().Position().z);
    if (spriteDepthSortingParent) {
        const int own = useLocalZPosition ? DepthAt(Object().LocalPosition().z) : 0;
        // A parent depth of -200 and a local z of -0.1 make -190, before the offset.
        depth = SaturatingAdd(spriteDepthSortingParent->Depth(), own);
    }
    return SaturatingAdd(depth, sortingDepthOffset);
}

void SpriteDepthSorting::NotifyUpdateParent() {
    // Starting at the parent keeps the component from finding itself.
    const SceneObject* parent = Object().Parent();
    ForceSetParent(parent ? parent->GetInParents<SpriteDepthSorting>() : nullptr);
}

void SpriteDepthSorting::Update() {
    if (auto* renderer = Object().Get<Renderer>()) renderer->sortingOrder = Depth();
}

void RenderQueueOverride::Update() {
    Renderer* renderer = Object().Get<Renderer>();
    if (!renderer || renderer->Surface().renderQueue == renderQueue) return;
    const bool shared = useSharedMaterial && renderer->SharedMaterial();
    (shared ? *renderer->SharedMaterial() : renderer->OwnMaterial()).renderQueue = renderQueue;
}

}  // namespace coilrun
