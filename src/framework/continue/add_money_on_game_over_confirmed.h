#pragma once

#include <string>

#include "framework/continue/continue_manager.h"
#include "kits/money/money_manager.h"

namespace coilrun {

/// Pays a little for every run played to its end.
class AddMoneyOnGameOverConfirmed : public Component {
public:
    std::string moneyName;
    int moneyToGive = 1;

private:
    void Wake() override {
        ContinueManager::onRunCredited.Subscribe(
            this, [this] { MoneyManager::CreditMoney(moneyName, moneyToGive); });
        ContinueManager::onGameOverConfirmed.Subscribe(
            this, [this] { MoneyManager::onMoneyChange.Raise(moneyName); });
    }
};

}  // namespace coilrun
