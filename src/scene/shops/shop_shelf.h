#pragma once

#include <vector>

#include "engine/scene/scene_object.h"
#include "engine/tween/tween.h"

namespace coilrun {

/// One shop's list of entries. While it is put away only their faces are inactive, because the skin offer and
/// the loot box look for entries among active objects. Its object has a `CanvasGroup`.
class ShopShelf : public Component {
public:
    /// Holds the entries.
    Ref<SceneObject> list;
    std::vector<Ref<SceneObject>> faces;

    /// Enables every entry afresh, which is when they read their locks, prices and progress.
    void Present();
    void PutAway();

private:
    void SetShown(bool shown);

    Tween entrance;
};

}  // namespace coilrun
