#pragma once

#include <string>

#include "kits/skin/skin.h"

namespace coilrun {

/// The achievement that unlocks a skin.
class SkinItem_AchievementDonePercentBase : public SkinItemBase {
public:
    static constexpr const char* kindName = "achievement";

    /// From 0 to 100.
    virtual int GetAchievementDonePercent() const { return 0; }
    /// What to do and what is left of it, in rich text.
    virtual std::string GetMissionText() const { return {}; }
};

}  // namespace coilrun
