#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "engine/core/event.h"
#include "engine/scene/singleton.h"

namespace coilrun {

/// Keeps the stored balances of any number of named currencies.
class MoneyManager : public Component, public Singleton<MoneyManager> {
public:
    struct StartMoneyValue {
        std::string moneyName;
        int moneyValue = 0;
    };

    static constexpr std::string_view money_saveKey = "MoneyManager_Money";
    static constexpr std::string_view money_initialized_saveKey = "MoneyManager_Money_Initialized";

    /// Carries the currency's name.
    static inline Event<std::string_view> onMoneyChange;

    /// Each is given once for each install.
    std::vector<StartMoneyValue> startMoneyValues;
    bool debug_useDebugStartMoneyValues = false;
    std::vector<StartMoneyValue> debug_startMoneyValues;

    static std::string GetMoneySaveKey(std::string_view moneyName);
    static std::string GetMoneyInitializedSaveKey(std::string_view moneyName);

    int GetMoney(std::string_view moneyName) const;
    void SetMoney(std::string_view moneyName, int value);
    /// The balance stops at the limits of an `int`.
    void AddMoney(std::string_view moneyName, int value);
    /// Adds to the stored balance alone, for a credit whose change is announced when it is confirmed.
    static void CreditMoney(std::string_view moneyName, int value);
    /// Spends only when the balance suffices.
    bool TryUseMoney(std::string_view moneyName, int value);

    bool GetMoneyHaveBeenIntiliazed(std::string_view moneyName) const;
    void SetMoneyHaveBeenIntiliazed(std::string_view moneyName, bool value);
    /// Sets the balance of each currency that has not had its start value yet.
    void InitializedMoneys(const std::vector<StartMoneyValue>& values);

private:
    void Wake() override;
};

}  // namespace coilrun
