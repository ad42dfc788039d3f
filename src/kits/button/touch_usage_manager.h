#pragma once

#include <vector>

#include "engine/scene/singleton.h"
#include "kits/button/multi_value_dictionary.h"

namespace coilrun {

class TouchButtonController;

/// Records which controllers use which finger or mouse button. In a scene without one, nothing is exclusive
/// and no controller cancels another.
class TouchUsageManager : public Component, public Singleton<TouchUsageManager> {
public:
    static bool IsTouchUsedExclusively(int touchIndex);
    static void StartUseTouch(int touchIndex, TouchButtonController& controller, bool exclusively);
    static void StopUseTouch(int touchIndex, TouchButtonController& controller);
    /// Here a lesser priority is a greater sorting order than the caller's; layers are not compared.
    static void CancelOtherUsedTouches(int touchIndex, const TouchButtonController& caller,
                                       bool onlyLesserPriorities);

private:
    void Wake() override { ClaimInstance(); }

    MultiValueDictionary<int, Ref<TouchButtonController>> usedTouches;
    MultiValueDictionary<int, Ref<TouchButtonController>> usedExclusivelyTouches;
    /// A stack: a cancelled controller's listeners may cancel more.
    std::vector<Ref<TouchButtonController>> toCancel;
};

}  // namespace coilrun
