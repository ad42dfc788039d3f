#pragma once

#include <compare>
#include <vector>

#include "engine/scene/singleton.h"

namespace coilrun {

class TouchButtonController;

/// Runs the touch controllers by priority, so that the foremost gets a new finger first. In a scene without
/// one, each controller runs itself.
class TouchControllerScheduler : public Component, public Singleton<TouchControllerScheduler> {
public:
    /// These answer false without a scheduler or a controller.
    static bool TryToRegister(TouchButtonController* controller);
    static bool TryToUnregister(const TouchButtonController* controller);
    static void OnUpdateSorting(const TouchButtonController* controller);

    /// The higher layer comes first, and within a layer the higher sorting order.
    static std::strong_ordering CompareTouchController(const TouchButtonController& a,
                                                       const TouchButtonController& b);

private:
    void Wake() override { ClaimInstance(); }
    void Update() override;

    void Register(TouchButtonController& controller);
    void Unregister(const TouchButtonController& controller);
    void SetSortingDirty() { isSortingDirty = true; }
    void SortTouchControllers();
    void UpdateControllers();

    std::vector<Ref<TouchButtonController>> touchControllersSortedByPriorities;
    bool isSortingDirty = false;
};

}  // namespace coilrun
