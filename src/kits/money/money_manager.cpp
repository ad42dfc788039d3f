/*
 * Reads and writes currency balances straight through `Preferences` and keeps no copy in memory,
 * so a static credit needs no instance. Setting, adding and spending raise `onMoneyChange` after
 * the new value is stored, which lets a listener read it back at once. At wake, start values go to
 * the names not yet marked as initialised.
 */
#include "kits/money/money_manager.h"

#include <cstdint>

#include <fmt/format.h>

#include "engine/core/math.h"
#include "engine/storage/preferences.h"

namespace coilrun {
namespace {

// The stem "MoneyManager_Money" with the name "gems" gives "MoneyManager_Money_gems"; an empty
// name gives the bare stem.
std::string KeyFor(std::string_view stem, std::string_view moneyName) {
    return moneyName.empty() ? std::string(stem) : fmt::format("{}_{}", stem, moneyName);
}

}  // namespace

void MoneyManager::Wake() {
    // An object that fails to claim the instance hands out no start values.
    if (!ClaimInstance()) return;
    InitializedMoneys(debug_useDebugStartMoneyValues ? debug_startMoneyValues : startMoneyValues);
}

std::string MoneyManager::GetMoneySaveKey(std::string_view moneyName) {
    return KeyFor(money_saveKey, moneyName);
}

std::string MoneyManager::GetMoneyInitializedSaveKey(std::string_view moneyName) {
    return KeyFor(money_initialized_saveKey, moneyName);
}

int MoneyManager::GetMoney(std::string_view moneyName) const {
    return Preferences::GetInt(GetMoneySaveKey(moneyName));
}

void MoneyManager::SetMoney(std::string_view moneyName, int value) {
    Preferences::SetInt(GetMoneySaveKey(moneyName), value);
    onMoneyChange.Raise(moneyName);
}

void MoneyManager::AddMoney(std::string_view moneyName, int value) {
    CreditMoney(moneyName, value);
    onMoneyChange.Raise(moneyName);
}

void MoneyManager::CreditMoney(std::string_view moneyName, int value) {
    const std::string key = GetMoneySaveKey(moneyName);
    Preferences::SetInt(key, SaturatingAdd(Preferences::GetInt(key), value));
}

bool MoneyManager::TryUseMoney(std::string_view moneyName, int value) {
    // Widened to 64 bits because a negative value adds: 2,000,000,000 less -2,000,000,000 is
    // 4,000,000,000, which an `int` cannot hold before it is saturated.
    const std::int64_t balance = GetMoney(moneyName);
    if (balance < value) return false;
    SetMoney(moneyName, SaturateToInt(balance - value));
    return true;
}

bool MoneyManager::GetMoneyHaveBeenIntiliazed(std::string_view moneyName) const {
    return Preferences::GetInt(GetMoneyInitializedSaveKey(moneyName)) == 1;
}

void MoneyManager::SetMoneyHaveBeenIntiliazed(std::string_view moneyName, bool value) {
    Preferences::SetInt(GetMoneyInitializedSaveKey(moneyName), value ? 1 : 0);
}

void MoneyManager::InitializedMoneys(const std::vector<StartMoneyValue>& values) {
    for (const auto& [moneyName, moneyValue] : values) {
        // The mark is stored apart from the balance, so a currency spent down to 0 is not refilled
        // at the next wake. A name listed twice gets its first amount.
        if (GetMoneyHaveBeenIntiliazed(moneyName)) continue;
        SetMoney(moneyName, moneyValue);
        SetMoneyHaveBeenIntiliazed(moneyName, true);
    }
}

}  // namespace coilrun
