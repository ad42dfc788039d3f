/*
 * Waits for a chance to offer the loot box, and gives out the skin once its video has been
 * watched. Start hides everything and, if the cohort is active, polls until a video is ready and
 * the cooldown is over; Initialize then shows the box if a skin is still locked. The display's
 * success event leads to ShowRewardedVideoSuccess, which unlocks a skin, shows the popup and
 * stores the time. Only the hour and the day of the month are stored, so LastOpening has to work
 * out the month.
 */
#include "features/loot_box/loot_box_logic.h"

#include <chrono>

#include "engine/core/random.h"
#include "engine/storage/preferences.h"
#include "features/loot_box/loot_box_display.h"
#include "features/loot_box/loot_box_popup.h"
#include "kits/remote/cohorts.h"
#include "progression/shops/grid_shop.h"

namespace coilrun {
namespace {

constexpr float pollSeconds = 12;

}  // namespace

const QXLootBoxCohort& LootBoxLogic::Cohort() {
    return QXLootBoxCohort::GetConfig();
}

int LootBoxLogic::LastLootBoxOpenedHour() {
    return Preferences::GetInt(LastLootBoxOpenedHourDateKey, 0);
}

void LootBoxLogic::SetLastLootBoxOpenedHour(int value) {
    Preferences::SetInt(LastLootBoxOpenedHourDateKey, value);
}

int LootBoxLogic::LastLootBoxOpenedDay() {
    return Preferences::GetInt(LastLootBoxOpenedDayDateKey, 1);
}

void LootBoxLogic::SetLastLootBoxOpenedDay(int value) {
    Preferences::SetInt(LastLootBoxOpenedDayDateKey, value);
}

bool LootBoxLogic::IsDefaultTime() {
    // The getters fall back to hour 0 and day 1, which could also be a real opening, so the keys
    // themselves are checked.
    return !Preferences::HasInt(LastLootBoxOpenedHourDateKey) &&
           !Preferences::HasInt(LastLootBoxOpenedDayDateKey);
}

bool LootBoxLogic::IsOnCooldown() {
    const LocalTime now = WallClock::LocalNow();
    const std::optional<LocalTime> opened = LastOpening(now);
    // With no usable opening there is no cooldown. Time counts from the start of the stored hour:
    // an opening at 14:50 counts as 14:00.
    return opened && now - *opened < std::chrono::minutes(Cohort().CooldownMinute);
}

bool LootBoxLogic::IsAnySkinUnlockable() {
    RefreshLockedSkins();
    return AnyLocked();
}

void LootBoxLogic::RefreshLockedSkins() {
    locks.clear();
    for (const Ref<SkinSelector>& selector : SkinSelectorsParent->SkinSelectors()) {
        auto* lock = selector->Object().GetInChildren<SkinGridButton_StateActivator>();
        if (!lock) break;
        if (!lock->Unlocked()) locks.emplace_back(lock);
    }
}

void LootBoxLogic::EnableLootbox() {
    // Dropping the handler first leaves exactly one however often this is called, so one video
    // gives one skin.
    Display->OnLootBoxRewardedVideoSuccess.Unsubscribe(this);
    Display->OnLootBoxRewardedVideoSuccess.Subscribe(this, &LootBoxLogic::ShowRewardedVideoSuccess);
    Display->Object().SetActive(true);
    Display->StartDisplay();
    Popup->Object().SetActive(true);
}

void LootBoxLogic::DisableLootbox() {
    Display->Object().SetActive(false);
    Popup->Object().SetActive(false);
}

void LootBoxLogic::UnlockRandomSkin() {
    // This check also refreshes locks, so the draw below is made from a current list that is not
    // empty.
    if (!IsAnySkinUnlockable()) return;
    SkinGridButton_StateActivator& lock = *locks[Random::Play().Range(0, static_cast<int>(locks.size()))];
    lock.Unlock();
    lock.skinSelector->SelectSkin();
}

void LootBoxLogic::ShowRewardedVideoSuccess() {
    using namespace std::chrono;
    if (IsAnySkinUnlockable()) {
        UnlockRandomSkin();
        Popup->Show();
    }
    // The time is stored even when no skin was left to give, so the cooldown starts either way.
    const LocalTime now = WallClock::LocalNow();
    const local_days today = floor<days>(now);
    // Hours since local midnight: 14:50 on the 9th is stored as hour 14 and day 9.
    SetLastLootBoxOpenedHour(static_cast<int>(floor<hours>(now - today).count()));
    SetLastLootBoxOpenedDay(static_cast<int>(unsigned{year_month_day(today).day()}));
}

void LootBoxLogic::Start() {
    DisableLootbox();
    if (Cohort().IsActive) StartRoutine(AwaitChance());
}

Routine LootBoxLogic::AwaitChance() {
    while (!Tamrisk::IsRewardedVideoAvailable() || IsOnCooldown()) co_await Seconds(pollSeconds);
    // The wait ends here and is not started again, so the box is offered at most once for each
    // Start.
    Initialize();
}

std::optional<LocalTime> LootBoxLogic::LastOpening(LocalTime now) {
    using namespace std::chrono;
    const int openedDay = LastLootBoxOpenedDay();
    const int openedHour = LastLootBoxOpenedHour();
    // Values outside these ranges cannot be a day and an hour, and count as no opening at all.
    if (IsDefaultTime() || openedDay < 1 || openedDay > 31 || openedHour < 0 || openedHour > 23)
        return std::nullopt;

    const year_month_day today(floor<days>(now));
    // Of two months in a row one has 31 days, so this ends by the third.
    for (year_month month = today.year() / today.month();; month -= months(1)) {
        // With day 31 stored and today 5 March, 31 March is still to come, February has no such
        // day, and 31 January is returned.
        const year_month_day date = month / openedDay;
        if (!date.ok()) continue;
        const LocalTime opened = local_days(date) + hours(openedHour);
        if (opened <= now) return opened;
    }
}

}  // namespace coilrun
