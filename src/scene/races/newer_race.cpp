/*
 * Builds the newer daily race: its page with the standings, its button in the menu, and the
 * manager that ties them together. The manager receives the leaderboard, both buttons and the
 * page's transition by reference, and the close button goes back through its ShowUI.
 */
#include "features/races/newer/daily_race_button.h"
#include "features/races/newer/daily_race_leaderboard_v2.h"
#include "features/races/newer/daily_race_manager_v2.h"
#include "kits/skin/skin.h"
#include "kits/ui/shine_sweep.h"
#include "scene/races/race_widgets.h"
#include "scene/races/races.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

// Shared by the menu button and the heading of the page, so that they match.
constexpr RaceLook look{"flag", theme::mint};

DailyRaceButton& MenuEntry(const Stage& stage) {
    auto& entry = RaceButtonPlace(stage).Add<DailyRaceButton>();
    entry.timerText = RaceButton(entry, "Menu.DailyRace", look).Part("Text");
    auto& sweep = entry.shine->Require<ShineSweep>();
    // With its two ends exchanged, the shine crosses this button in the opposite direction to the
    // one it was set up with.
    std::swap(sweep.fromX, sweep.toX);
    return entry;
}

DailyRaceLeaderboardV2& Standings(Widget card) {
    const RaceList list = MakeRaceList(card);
    // The bottom margin of 346 keeps the rows above the line of text at 274 and the start button
    // at 134, and the top one keeps them below the date at 256.
    list.view.Stretched({.left = raceCardMargin, .right = raceCardMargin, .top = 310, .bottom = 346});
    auto& row = list.row.Add<LeaderboardElementV2>();
    row.nameText = list.name;
    row.pointsText = list.points;
    row.rankText = list.rank;
    row.highlight = list.highlight;

    auto& board = card.Add<DailyRaceLeaderboardV2>();
    board.recyclingListView = list.view;
    board.timerText = RaceHeading(card, look);
    board.datetex = Text(card, "", {.size = theme::smallText, .color = theme::muted, .light = true})
                        .At(anchor::top, {0, -256});
    return board;
}

}  // namespace

void BuildNewerRace(const Stage& stage, Skin& raceSkin) {
    // A page rather than a pop-up, so that whatever the end of a run brings up is answered first.
    const PopUp panel = MakePopUp(stage.pages, "Newer race", raceCardSize, "Daily Dash");
    Aside(panel.card, "One endless run. Your score sets your rank.", 920).At(anchor::bottom, {0, 274});

    // A component of the stage, not a local object, so the close handler below can hold a
    // reference to it after this function returns.
    auto& race = stage.System("Newer race").Add<DailyRaceManagerV2>();
    race.skin = raceSkin;
    race.leaderboard = Standings(panel.card);
    race.menuButton = MenuEntry(stage);
    race.startButton =
        VideoButton(panel.card, "DailyRace.Start", "", {720, 140}).At(anchor::bottom, {0, 134});
    race.UI = panel.transition;
    CloseButton(panel.card, "DailyRace.Close").Get<UIButton>().onClick.Subscribe(&race, [&race] {
        race.ShowUI(false);
    });
}

}  // namespace coilrun
