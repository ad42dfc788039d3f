#pragma once

#include "engine/ui/graphic.h"

namespace coilrun::UtilityExtensions {

/// A group that is not visible takes no presses either.
inline CanvasGroup& SetVisibility(CanvasGroup& canvasGroup, bool visible) {
    canvasGroup.alpha = visible ? 1 : 0;
    canvasGroup.blocksPointer = visible;
    canvasGroup.interactable = visible;
    return canvasGroup;
}

}  // namespace coilrun::UtilityExtensions
