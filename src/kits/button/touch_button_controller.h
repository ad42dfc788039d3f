#pragma once

#include <span>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "kits/button/button.h"

namespace coilrun {

class TouchZoneBase;

/// Picks a finger or mouse button that lands in its zones, follows it, and holds a `Button` down meanwhile.
/// A touch index is a finger's id or a mouse button's number. Positions are in screen pixels.
class TouchButtonController : public Component {
public:
    enum class ETouchStartMode {
        MustTap,
        DontNeedToTap,
        MustTapButDontNeedToOnEnable,
        MustTapButDontNeedToOnStart
    };
    enum class ETouchUsageMode { UseTouchExclusively, DontUseTouchExclusively, CancelOtherTouchOnRelease };
    enum class ETouchEndMode { EndOnRelease, EndOnSwipe, EndOnSwipeOrOnRelease, EndOnHold };
    enum class ETouchCancelationMode {
        CancelWhenReleaseOutOfZone,
        CancelWhenCursorOutOfZone,
        CancelWhenSwiped,
        NeverCancel
    };
    enum class ETouchTransfertMode { SelectAnOtherValidTouchOnTouchEnd, DontTransfertTouch };
    enum class ETouchEndType { Release, Swipe, Hold };
    enum class ETouchInstigator { Mouse, Finger };

    struct SwipeParameters {
        float minDistance = 5;

        bool IsASwipe(Vec2 movement) const {
            return glm::dot(movement, movement) >= minDistance * minDistance;
        }
    };

    struct HoldParameters {
        float minimumHoldDuration = 0.5f;
        float holdDuration = 0;

        bool HasHeldLongEnough() const { return holdDuration >= minimumHoldDuration; }
    };

    struct ClickCountRules {
        int numberOfClickNeeded = 1;
        /// How many seconds a click waits for the next before the count starts again.
        float clickRemanenceDuration = 0.1f;
    };

    struct ClickFilter {
        std::vector<int> mouseButtons{0};
    };

    /// Raised with true when the touch becomes a swipe, and with false when it stops being one.
    Event<bool> onSwipe;
    Event<> afterUpdate;

    /// May be empty.
    Ref<Button> controlledButton;
    ETouchStartMode touchStartMode = ETouchStartMode::MustTap;
    ETouchUsageMode touchUsageMode = ETouchUsageMode::UseTouchExclusively;
    ETouchEndMode touchEndMode = ETouchEndMode::EndOnRelease;
    ETouchCancelationMode touchCancelationMode = ETouchCancelationMode::CancelWhenReleaseOutOfZone;
    ETouchTransfertMode touchTransfertMode = ETouchTransfertMode::SelectAnOtherValidTouchOnTouchEnd;
    SwipeParameters swipe;
    HoldParameters hold;
    ClickCountRules clickCountRules;
    ClickFilter clickFilter;
    /// No zones at all mean the whole screen. In either list, an empty entry covers every point.
    std::vector<Ref<TouchZoneBase>> touchZones;
    std::vector<Ref<TouchZoneBase>> touchZonesExcluded;

    bool IsTouched() const { return touched; }
    bool IsSwiping() const { return swiping; }
    /// These describe the last touch until the next one starts.
    int CurrentTouchIndex() const { return currentTouchInfos.touchIndex; }
    Vec2 StartTouchPosition() const { return currentTouchInfos.startTouchPosition; }
    Vec2 CurrentTouchPosition() const { return currentTouchInfos.touchPosition; }
    Vec3 TouchMovementFromStart() const { return {CurrentTouchPosition() - StartTouchPosition(), 0}; }
    float TouchDistanceFromStart() const { return glm::length(TouchMovementFromStart()); }

    int TouchSortingOrder() const { return touchSortingOrder; }
    const std::string& TouchSortingLayerName() const { return touchSortingLayerName; }
    int TouchSortingLayerID() const { return touchSortingLayerID; }
    void SetTouchSortingOrder(int value);
    void SetTouchSortingLayerName(std::string value);
    void SetTouchSortingLayerID(int value);
    void AccordTouchLayerIDToName();
    void AccordTouchLayerNameToID();

    /// One frame of the controller.
    void UpdateController();
    /// Abandons the touch and cancels the button.
    void CancelTouch();
    /// Takes over a finger or mouse button that is down, wherever it is and whoever uses it.
    void ForceStartTouch(int touchIndex, bool forceSwipe);
    void SendSwipeEvent(int touchIndex);
    void CancelAllOtherUsedTouches() const;
    void CancelOtherUsedTouchesWithLesserPriorities() const;
    bool IsInTheTouchZone(Vec2 position) const;

private:
    struct TouchInfos {
        ETouchInstigator touchInstigator = ETouchInstigator::Mouse;
        int touchIndex = -1;
        Vec2 touchPosition{};
        Vec2 startTouchPosition{};

        void StartTouch(ETouchInstigator instigator, int index, Vec2 position) {
            *this = {instigator, index, position, position};
        }
        /// False once the finger or mouse button is up.
        bool TryToUpdateTouchPosition();
    };

    enum class Wanted { Beginning, Held };

    void Wake() override;
    void OnEnable() override { OnButtonEnable(); }
    void Start() override;
    void Update() override;
    void OnDisable() override { CancelTouch(); }
    void OnDestroy() override;

    void OnButtonEnable();
    void UpdateTouch();

    // Starting a touch
    void ProcessClickCount();
    bool TryToStartTheTouch();
    bool TryToTouch_NeedATap() { return TryToFindABeginningTouchInTheZone() && StartTouchIfEnoughClick(); }
    bool TryToTouch_DontNeedATap() { return TryToFindATouchInTheZone() && StartTouchIfEnoughClick(); }
    bool TryToFindABeginningTouchInTheZone() { return TryToFind(Wanted::Beginning); }
    bool TryToFindATouchInTheZone() { return TryToFind(Wanted::Held); }
    bool TryToFind(Wanted wanted);
    bool TryToGetTheTouchIfInTheZone(ETouchInstigator instigator, int index, Vec2 position);
    bool TryToGetTheTouchIfDown(int index);
    static bool CanTheTouchBeUsed(int index);
    static bool IsInTheTouchZone(Vec2 position, std::span<const Ref<TouchZoneBase>> zones, bool whenEmpty);
    void AddClick();
    bool EnoughClick() const { return numberOfClick >= clickCountRules.numberOfClickNeeded; }
    bool StartTouchIfEnoughClick();
    void StartTouch();
    void StartUseCurrentTouch();

    // Following it
    bool TryToUpdateCurrentTouchPosition();
    bool IsTouchStillValidOnTouched();
    bool HasTouchEnded();
    bool HasHeldTheCurrentTouchLongEnough() const { return hold.HasHeldLongEnough(); }
    bool IsTheCurrentTouchASwipe() const { return touched && swipe.IsASwipe(TouchMovementFromStart()); }
    void UpdateSwiping() { SetSwiping(IsTheCurrentTouchASwipe()); }
    void StartSwipe() { SetSwiping(true); }
    void StopSwipe() { SetSwiping(false); }
    void SetSwiping(bool value);

    // Ending it
    void EndTouch();
    bool CanTransfertCurrentTouch() const;
    bool IsTouchASuccess() const;
    void StopUseCurrentTouch();

    void PressButton() const;
    void ReleaseButton() const;
    void CancelButton() const;

    std::string touchSortingLayerName;
    int touchSortingLayerID = -1;
    int touchSortingOrder = 0;

    TouchInfos currentTouchInfos;
    ETouchEndType touchEndType = ETouchEndType::Release;
    int numberOfClick = 0;
    float timeSinceLastClick = 0;
    bool touched = false;
    bool swiping = false;
    bool touchHasBeenCanceled = false;
    /// The game lost focus during this touch, so a finger that has its index now may be another one.
    bool touchInterrupted = false;
    bool buttonEnabled = false;
    bool useCurrentTouch = false;
    bool manageByScheduler = false;
};

}  // namespace coilrun
