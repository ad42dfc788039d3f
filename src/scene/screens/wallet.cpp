/*
 * Sets up the currency on a system object and shows its balance in a pill with a coin and a
 * counter. The manager's starting value, the reward for a run and the counter are tied together by
 * ballMoneyName, so they must all use the same name. Wallet can be placed in any safe area, and
 * BuildWallet puts one in the menu.
 */
#include "scene/screens/wallet.h"

#include "engine/tween/transform_tweens.h"
#include "framework/continue/add_money_on_game_over_confirmed.h"
#include "kits/money/money_counter.h"
#include "progression/shops/skin_lock.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"

namespace coilrun {
namespace {

constexpr int ballsAtInstall = 10;
constexpr int ballsPerRun = 5;

/// Gives its object a nudge whenever a balance changes.
class BumpOnMoneyChange : public Component {
    void Wake() override {
        MoneyManager::onMoneyChange.Subscribe(this, [this] {
            // Two changes close together would otherwise leave two tweens scaling the same object.
            // The old one is stopped, and the new one starts again from 1.14.
            bump.Kill();
            bump = TweenScale(Object(), 1.0f, 0.25f).From(1.14f).SetUnscaledTime();
        });
    }

    Tween bump;
};

}  // namespace

Widget Coin(Widget parent, float size) {
    return Pill(parent, Vec2(size), theme::ember).Named("Coin");
}

Widget Wallet(Widget safeArea) {
    constexpr Vec2 size{250, 96};
    // The offset is to the pill's middle, so half the width, 125, is added to the margin to bring
    // the right edge onto it.
    const Widget wallet = Pill(safeArea, size, theme::panel)
                              .Named("Wallet")
                              .At(anchor::topRight, {-theme::margin - size.x / 2, -theme::margin - 60});
    wallet.Add<BumpOnMoneyChange>();
    Coin(wallet, 52).At(anchor::left, {52, 0});
    const Widget balance = Text(wallet, "", {.width = 140}).At(anchor::centre, {34, 0});
    auto& counter = balance.Add<MoneyCounter>();
    counter.textComponent = balance;
    counter.moneyName = ballMoneyName;
    return wallet;
}

void BuildWallet(const Stage& stage) {
    SceneObject& money = stage.System("Money");
    money.Add<MoneyManager>().startMoneyValues = {{ballMoneyName, ballsAtInstall}};
    auto& reward = money.Add<AddMoneyOnGameOverConfirmed>();
    reward.moneyName = ballMoneyName;
    reward.moneyToGive = ballsPerRun;
    Wallet(stage.menu);
}

}  // namespace coilrun
