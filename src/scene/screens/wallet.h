#pragma once

#include "scene/widgets/widget.h"

namespace coilrun {

struct Stage;

/// The sign of the currency.
Widget Coin(Widget parent, float size);
/// The balance, in the top right corner of a safe area.
Widget Wallet(Widget safeArea);

/// The currency, what a run pays, and the menu's wallet.
void BuildWallet(const Stage& stage);

}  // namespace coilrun
