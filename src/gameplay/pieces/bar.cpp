/*
 * Applies a bar's width and height to its sprite and its collider together, and keeps it in the
 * manager's list while it is enabled.
 */
#include "gameplay/pieces/bar.h"

#include "engine/physics/collider.h"
#include "engine/render/sprite_renderer.h"

namespace coilrun {

void Bar::SetHeight(float value) {
    height = value;
    OnSizeChange();
}

void Bar::SetWidth(float value) {
    width = value;
    OnSizeChange();
}

void Bar::OnEnable() {
    OnSizeChange();
    BarManager::Instance()->Register(*this);
}

void Bar::OnDisable() {
    if (BarManager* manager = BarManager::Instance()) manager->Unregister(*this);
}

void Bar::OnSizeChange() {
    // Dividing by the object's scale cancels it out: a width of 0.16 at scale 0.5 becomes 0.32,
    // which is drawn 0.16 wide.
    image->size = Vec2(width, height) / Vec2(image->Object().LocalScale());
    boxCollider->SetSize({width, height});
}

}  // namespace coilrun
