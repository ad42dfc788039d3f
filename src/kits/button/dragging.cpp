/*
 * Carries a touch from a swipe to a moved object. The handle starts a drag when its controller
 * reports a swipe and ends it on the button's `onUp`, which follows both a release and a cancel.
 * The mover records the grab offset at the start event, then places the object from the touch
 * position in `LateUpdate` until the drag ends.
 */
#include "kits/button/dragging.h"

#include <utility>

#include "engine/render/camera.h"
#include "engine/scene/scene_object.h"

namespace coilrun {

Vec2 DraggingHandle::DraggingPosition() const {
    return touchButtonController ? touchButtonController->CurrentTouchPosition() : Vec2(0);
}

Vec2 DraggingHandle::DraggingStartPosition() const {
    return touchButtonController ? touchButtonController->StartTouchPosition() : Vec2(0);
}

void DraggingHandle::StartDragging() {
    dragging = true;
    onStartDragging.Raise(*this);
}

void DraggingHandle::StopDragging() {
    dragging = false;
    onStopDragging.Raise(*this);
}

void DraggingHandle::ForceDraggingStart() {
    TouchButtonController* controller = touchButtonController;
    if (dragging || !controller) return;
    // The minimum is 0 for this one update only, and `OnSwipe` starts the drag if the controller
    // then reports a swipe. Later touches need the old distance back.
    const float minDistance = std::exchange(controller->swipe.minDistance, 0.0f);
    controller->UpdateController();
    controller->swipe.minDistance = minDistance;
}

void DraggingHandle::GiveToTouch(int touchIndex) {
    if (touchButtonController) touchButtonController->ForceStartTouch(touchIndex, /*forceSwipe=*/true);
}

void DraggingHandle::Start() {
    if (!touchButtonController || !button) return;
    touchButtonController->onSwipe.Subscribe(this, &DraggingHandle::OnSwipe);
    button->onUp.Subscribe(this, &DraggingHandle::OnUp);
    // Catches up with a swipe that began before the subscription.
    OnSwipe(touchButtonController->IsSwiping());
}

void DraggingHandle::OnSwipe(bool swiping) {
    if (swiping && !dragging) StartDragging();
}

void DraggingHandle::OnUp() {
    if (dragging) StopDragging();
}

Camera* DraggingMover::DraggingMovementCamera() const {
    return draggingMovementCamera ? draggingMovementCamera.Get() : Camera::Main();
}

void DraggingMover::Start() {
    // The main camera is looked up once here; a later change of main camera isn't followed.
    draggingMovementCamera = DraggingMovementCamera();
    if (!draggingHandle) return;
    draggingHandle->onStartDragging.Subscribe(this, &DraggingMover::OnStartDragging);
    if (IsDragging()) OnStartDragging(*draggingHandle);
}

void DraggingMover::LateUpdate() {
    if (IsDragging()) UpdateDragging();
}

bool DraggingMover::CanDrag() const {
    return transformToDrag && draggingMovementCamera;
}

void DraggingMover::OnStartDragging(DraggingHandle& handle) {
    // Measured from where the touch began, so the distance covered before the swipe isn't lost: an
    // object at (100, 100) grabbed at (110, 105) gets (10, 5), and a touch now at (130, 105) puts
    // it at (120, 100).
    if (CanDrag()) dragOffset = handle.DraggingStartPosition() - Vec2(ObjectOnScreen());
}

void DraggingMover::UpdateDragging() {
    if (!CanDrag()) return;
    transformToDrag->SetPosition(
        ComputeWorldDraggingPosition(draggingHandle->DraggingPosition(), -dragOffset));
}

Vec3 DraggingMover::ObjectOnScreen() const {
    return draggingMovementCamera->WorldToScreenPoint(transformToDrag->Position());
}

Vec3 DraggingMover::ComputeWorldDraggingPosition(Vec2 screenPoint, Vec2 offset) const {
    return draggingMovementCamera->ScreenToWorldPoint({screenPoint + offset, ObjectOnScreen().z});
}

}  // namespace coilrun
