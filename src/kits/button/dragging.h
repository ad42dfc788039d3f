#pragma once

#include "kits/button/touch_button_controller.h"

namespace coilrun {

class Camera;

/// Turns a touch controller's swipe into a drag, which lasts until its button goes up.
class DraggingHandle : public Component {
public:
    Event<DraggingHandle&> onStartDragging;
    Event<DraggingHandle&> onStopDragging;

    Ref<Button> button;
    Ref<TouchButtonController> touchButtonController;

    bool IsDragging() const { return dragging; }
    /// In screen pixels; zero without a controller.
    Vec2 DraggingPosition() const;
    Vec2 DraggingStartPosition() const;
    Vec3 DraggingMovement() const { return {DraggingPosition() - DraggingStartPosition(), 0}; }
    float DraggingDistance() const { return glm::length(DraggingMovement()); }

    void StartDragging();
    void StopDragging();
    /// Drags with the controller's touch without waiting for it to move.
    void ForceDraggingStart();
    /// Drags with a finger or mouse button that is already down, wherever it is.
    void GiveToTouch(int touchIndex);

private:
    void Start() override;
    void OnSwipe(bool swiping);
    void OnUp();

    bool dragging = false;
};

/// Moves an object with a handle's drag. The point that was grabbed stays under the finger, at its depth.
class DraggingMover : public Component {
public:
    Ref<DraggingHandle> draggingHandle;
    Ref<SceneObject> transformToDrag;
    /// The main camera when left empty.
    Ref<Camera> draggingMovementCamera;

    Camera* DraggingMovementCamera() const;
    bool IsDragging() const { return draggingHandle && draggingHandle->IsDragging(); }

private:
    void Start() override;
    void LateUpdate() override;

    bool CanDrag() const;
    void OnStartDragging(DraggingHandle& handle);
    void UpdateDragging();
    Vec3 ObjectOnScreen() const;
    Vec3 ComputeWorldDraggingPosition(Vec2 screenPoint, Vec2 offset) const;

    /// From the object to the grabbed point, in screen pixels.
    Vec2 dragOffset{};
};

}  // namespace coilrun
