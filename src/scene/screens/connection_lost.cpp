/*
 * Builds the panel for a lost connection and wires it to its manager. The panel's visibility goes
 * through its canvas group, which the manager holds, while the card inside is switched on and off
 * by events. The two buttons part ways: the manager gets the one that returns, and the other
 * restarts the game directly.
 */
#include "scene/screens/connection_lost.h"

#include "features/connection/no_connection_manager.h"
#include "framework/game/game.h"
#include "kits/remote/ab_test_action_sender.h"
#include "kits/ui/utility_extensions.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {

void BuildConnectionLost(const Stage& stage) {
    const Widget panel = Shade(stage.curtain).Named("Connection lost").Fadeable();
    // Inactive until the panel is announced, so that its entrance is not spent while the panel is
    // still unseen.
    const Widget card = PoppingIn(Card(SafeArea(panel), {900, 1020}, "No connection")).Hidden();
    Icon(card, "offline", 260, theme::rose).At(anchor::top, {0, -335});
    Text(card, "Check your connection, then return to your run.",
         {.color = theme::muted, .width = 660, .light = true, .lines = 2})
        .At(anchor::top, {0, -560});
    const Widget back =
        TextButton(card, "Connection.Return", "Return", {.color = theme::ember}).At(anchor::bottom, {0, 250});
    back.Add<Button_ABTestActionSender>().AbTestAction = ABTestActionTypes::PlayerConnectionLostReturn;
    const Widget leave = QuietButton(card, "Connection.Leave", "Leave the run").At(anchor::bottom, {0, 100});
    leave.Get<UIButton>().onClick.Subscribe(&leave.Object(), [] { Game::Instance()->Restart(); });

    auto& manager = stage.System("Connection").Add<NoConnectionManager>();
    manager.NoConnectionUIObjectCanvasGroup =
        UtilityExtensions::SetVisibility(panel.Get<CanvasGroup>(), false);
    manager.NoConnectionConfirmButton = back;
    // The card listens for the same action that reports the panel as shown, and becomes active
    // then.
    ABTestActions::OnABTestAction.Subscribe(&card.Object(), [card](ABTestActionTypes action) {
        if (action == ABTestActionTypes::PlayerConnectionLostShow) card.Object().SetActive(true);
    });
    // Switched off at each load, because activating a card that is still active would change
    // nothing and bring no new entrance.
    Game::onLoadGame.Subscribe(&card.Object(), [card] { card.Hidden(); });
}

}  // namespace coilrun
