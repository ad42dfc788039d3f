/*
 * Checks that balances persist under per-name preference keys, that a counter label follows them,
 * and that amounts stay within int.
 */
#include <climits>

#include "engine/storage/preferences.h"
#include "kits/money/money_counter.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using MoneyTest = EngineTest;

TEST_F(MoneyTest, AStartValueIsGivenOnceForEachInstall) {
    // The first "Ball" wins over its duplicate, and the empty name uses the key without a suffix.
    // After the relaunch 50 is ignored because 10 is already stored.
    Make<MoneyManager>().startMoneyValues = {{"Ball", 10}, {"Ball", 99}, {"", 3}};
    Wake();
    Relaunch();
    Make<MoneyManager>().startMoneyValues = {{"Ball", 50}};
    Wake();
    EXPECT_EQ(Preferences::GetInt("MoneyManager_Money_Ball"), 10);
    EXPECT_EQ(Preferences::GetInt("MoneyManager_Money"), 3);
}

TEST_F(MoneyTest, SpendsOnlyWhatIsThereAndNeverOverflows) {
    auto& money = Make<MoneyManager>();
    money.startMoneyValues = {{"Ball", 10}};
    auto& counter = Make<MoneyCounter>();
    counter.textComponent = Make<Label>();
    counter.moneyName = "Ball";
    Wake();
    EXPECT_FALSE(money.TryUseMoney("Ball", 11));
    EXPECT_EQ(counter.textComponent->Text(), "10");
    EXPECT_TRUE(money.TryUseMoney("Ball", 10));
    EXPECT_EQ(counter.textComponent->Text(), "0");

    money.AddMoney("Ball", INT_MAX);
    money.AddMoney("Ball", 5);
    // INT_MIN has no positive counterpart in int, so spending it as a negated addition would
    // overflow. The balance must not move.
    money.TryUseMoney("Ball", INT_MIN);
    EXPECT_EQ(money.GetMoney("Ball"), INT_MAX);
}

}  // namespace
}  // namespace coilrun
