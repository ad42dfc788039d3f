#pragma once

#include "engine/scene/scene_object.h"
#include "kits/ui/utility_extensions.h"

namespace coilrun {

/// Shows or hides a canvas group along with its object, so that nothing runs in one that is hidden.
inline void ShowGroup(CanvasGroup& group, bool visible) {
    UtilityExtensions::SetVisibility(group, visible).Object().SetActive(visible);
}

}  // namespace coilrun
