/*
 * Keeps a label in step with one stored balance: it subscribes at wake, ignores changes to other
 * currencies, and reads the balance again at each enable and each matching change.
 */
#pragma once

#include <string>

#include "engine/ui/label.h"
#include "kits/money/money_manager.h"

namespace coilrun {

/// Shows the balance of one currency.
class MoneyCounter : public Component {
public:
    Ref<Label> textComponent;
    std::string moneyName;

private:
    void Wake() override {
        MoneyManager::onMoneyChange.Subscribe(this, [this](std::string_view changed) {
            if (changed == moneyName) Refresh();
        });
    }
    void OnEnable() override { Refresh(); }

    void Refresh() { textComponent->Format("{}", MoneyManager::Instance()->GetMoney(moneyName)); }
};

}  // namespace coilrun
