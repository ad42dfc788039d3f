#include "scene/shops/shop_shelf.h"

#include "engine/tween/ui_tweens.h"
#include "engine/ui/graphic.h"

namespace coilrun {

void ShopShelf::Present() {
    list->SetActive(false);
    SetShown(true);
    list->SetActive(true);
    entrance = TweenFade(Object().Require<CanvasGroup>(), 1, 0.2f).SetUnscaledTime();
}

void ShopShelf::PutAway() {
    SetShown(false);
}

void ShopShelf::SetShown(bool shown) {
    entrance.Kill();
    for (SceneObject* face : faces) face->SetActive(shown);
    auto& group = Object().Require<CanvasGroup>();
    group.alpha = 0;
    group.blocksPointer = shown;
    // Drawn in to the middle, a block that the skin offer breaks bursts over the offer's card.
    Object().SetLocalScale(shown ? 1.0f : 0.01f);
}

}  // namespace coilrun
