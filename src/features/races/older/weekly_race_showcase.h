#pragma once

#include <optional>

#include "engine/core/color.h"
#include "engine/render/sprite.h"
#include "engine/ui/ui_toggle.h"
#include "features/races/older/leaderboard_timer_manager.h"

namespace coilrun {

namespace ToggleExtensions {

/// Sets the first label at or below the toggle.
UIToggle& SetText(UIToggle& toggle, std::string_view text, std::optional<Color> color = {});
UIToggle& SetToggle(UIToggle& toggle, bool isOn);

}  // namespace ToggleExtensions

/// The days of this week, each marked as joined, missed or still to come. It reads its cohort at once, so
/// keep it inactive until that has arrived.
class WeeklyRaceShowcase : public Component {
public:
    /// The mark of each is the image of its first child's first child.
    Week<Ref<UIToggle>> DayToggles;
    Sprite FinishedMark;
    Sprite CrossedMark;

    void Refresh();

private:
    void OnEnable() override;
    void Start() override;
    void OnDisable() override;
};

}  // namespace coilrun
