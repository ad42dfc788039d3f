#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/host/wall_clock.h"
#include "engine/scene/component.h"

namespace coilrun {

class LootBoxDisplay;
class LootBoxPopup;
class SkinGridButton_StateActivator;
class SkinSelectorsSpawner;
struct QXLootBoxCohort;

/// Puts one box on the menu, as soon as there is a video and the last opening has cooled down. The video
/// unlocks and selects a random skin of the grid shop. It reads its cohort at its start.
class LootBoxLogic : public Component {
public:
    static constexpr std::string_view LastLootBoxOpenedHourDateKey = "LootBox_Opened_Hour";
    static constexpr std::string_view LastLootBoxOpenedDayDateKey = "LootBox_Opened_Day";

    Ref<LootBoxDisplay> Display;
    Ref<LootBoxPopup> Popup;
    /// The grid shop's entries, which must be active for their locks to be found.
    Ref<SkinSelectorsSpawner> SkinSelectorsParent;

    static const QXLootBoxCohort& Cohort();
    /// The hour, and the day of the month, of the last opening.
    static int LastLootBoxOpenedHour();
    static void SetLastLootBoxOpenedHour(int value);
    static int LastLootBoxOpenedDay();
    static void SetLastLootBoxOpenedDay(int value);
    /// No box was ever opened.
    static bool IsDefaultTime();
    static bool IsOnCooldown();

    void Initialize() { IsAnySkinUnlockable() ? EnableLootbox() : DisableLootbox(); }
    bool IsAnySkinUnlockable();
    /// As of the last refresh.
    bool AnyLocked() const { return !locks.empty(); }
    void RefreshLockedSkins();
    void EnableLootbox();
    void DisableLootbox();
    void UnlockRandomSkin();
    void ShowRewardedVideoSuccess();

private:
    void Start() override;
    Routine AwaitChance();
    /// The latest moment up to `now` with the stored day and hour; none when they name no moment.
    static std::optional<LocalTime> LastOpening(LocalTime now);

    std::vector<Ref<SkinGridButton_StateActivator>> locks;
};

}  // namespace coilrun
