/*
 * Builds the card of the older race: the weekly strip, the table of players, the invitation to
 * join, the last placement and the stars earned. LeaderboardShowEvent drives BoardFrame, which
 * opens the shade and sizes the table for one of two uses, browsing from the menu or the end of a
 * level. The leaderboard logic fills the widgets it is given here. BuildOlderRaceBoard returns
 * that logic with the earned label, for the offer at the end of a level.
 */
#include "scene/races/older_race_board.h"

#include "features/races/older/leaderboard_buttons.h"
#include "features/races/older/leaderboard_element.h"
#include "features/races/older/weekly_race_showcase.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "kits/remote/cohorts.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/control_looks.h"
#include "scene/widgets/panels.h"
#include "scene/widgets/shine.h"

namespace coilrun {
namespace {

using Board = LeaderboardLogicManager_Recyclable_Old;

/// Opens the shade with the board, and gives the list all the room that the strip and the foot leave.
class BoardFrame : public Component {
public:
    Ref<Transition> shade;
    // Hidden from the start, until the test for the weekly race reports an active cohort.
    Ref<SceneObject> strip;
    Ref<SceneObject> table;
    // The row with the stars just earned, shown at the end of a level.
    Ref<SceneObject> earned;

private:
    void Wake() override {
        LeaderboardEvents::LeaderboardShowEvent.Subscribe(this, &BoardFrame::Show);
        // The strip reads its cohort as soon as it is active.
        ABTestActions::OnABTestInitialize.Subscribe(this, [this](ABTests test) {
            // Other tests report through the same event and must leave the strip alone.
            if (test == ABTests::WeeklyRace) strip->SetActive(QXWeeklyRaceCohort::GetConfig().IsActive);
        });
    }

    // The margins leave room for whole rows.
    void Show(bool open, bool interactable) {
        // A board that cannot be interacted with is taken to be the one at the end of a level. The
        // strip is read at this moment, so a strip that turns active later gets its room at the
        // next show.
        shade->SetActive(open);
        const bool atLevelEnd = !interactable;
        earned->SetActive(atLevelEnd);
        // The strip costs the table 116 at the top, 480 against 364. At the end of a level the
        // bottom margin grows from 176 to 408, which clears the earned row at 356 and the offer
        // below it. The wider table would run under that row, which is why the row is hidden while
        // browsing.
        Widget(*table).Stretched({.left = raceCardMargin,
                                  .right = raceCardMargin,
                                  .top = strip->ActiveSelf() ? 480.0f : 364.0f,
                                  .bottom = atLevelEnd ? 408.0f : 176.0f});
    }
};

Widget Day(Widget strip) {
    const Widget day = Node(strip, "Day", {128, 130});
    const Widget disc = Pill(day, {76, 76}, theme::raised).Docked(anchor::top);
    // Has no picture yet: the showcase holds the two marks for it.
    const Widget mark = Art(disc, {}, {76, 76});
    Text(day, "", {.size = theme::smallText, .color = theme::muted, .width = 124}).Docked(anchor::bottom);
    day.Add<UIToggle>();
    // The mark goes from clear to opaque white as the toggle turns on, so a day that is off shows
    // its bare disc.
    day.Add<ToggleLook>().tints = {{mark, colors::white.WithAlpha(0), colors::white}};
    return day;
}

Widget WeeklyStrip(Widget card) {
    const Widget strip = Row(card).Named("Week").At(anchor::top, {0, -315}).Fadeable().Hidden();
    // The strip is for looking at, so its group lets the pointer through.
    strip.Get<CanvasGroup>().blocksPointer = false;
    auto& week = strip.Add<WeeklyRaceShowcase>();
    week.FinishedMark = Sprite("race/joined");
    week.CrossedMark = Sprite("race/missed");
    // Taken by reference, so that the days are stored in the showcase itself. Its own array
    // decides how many are built.
    for (Ref<UIToggle>& toggle : week.DayToggles) toggle = Day(strip);
    return strip;
}

Widget NameField(Widget row) {
    const Widget field = Node(row, "Race.Name", {480, 104}).Docked(anchor::left, {196, 0}).Shielding();
    const Widget label = Text(field, "", {.width = 480, .align = TextAlign::Left});
    // Players type this text, so markup in a name has to appear as typed and not restyle the row.
    label.Get<Label>().style.richText = false;
    auto& input = field.Add<TextField>();
    input.label = label;
    input.caret = Box(label, {4, 52}, theme::text);
    input.characterLimit = 16;
    return field;
}

// Turns the shared race row into this board's row, with a rank picture, an editable name and a
// star after the points.
Widget List(Widget table) {
    const RaceList list = MakeRaceList(table);
    auto& row = list.row.Add<LeaderboardElement>();
    row.rankIcon = Art(list.row, {}, {68, 68}).At(anchor::left, {138, 0});
    row.rankIndex = list.rank;
    // The star is 40 wide and centred 50 from the right edge, so it reaches in to 70. Points that
    // end at 82 leave a gap of 12.
    row.PointsText = list.points.Docked(anchor::right, {-82, 0});
    row.BaseImage = list.highlight;
    row.playerName = list.name;
    row.PlayerNameInput = NameField(list.row);
    Icon(list.row, olderRaceLook.icon, 40, olderRaceLook.color).At(anchor::right, {-50, 0});
    return list.view;
}

/// A small text just above one corner of the table.
Widget Caption(Widget table, Vec2 corner, TextAlign align) {
    const TextLook look{
        .size = theme::smallText, .color = theme::muted, .width = 420, .align = align, .light = true};
    // The text is moved 12 inwards from its corner, to the right for left-aligned text and to the
    // left otherwise. Corner and alignment must therefore name the same side.
    return Text(table, "", look).Docked(corner, {align == TextAlign::Left ? 12 : -12, 60});
}

void Invitation(Board& board, Widget table) {
    // Covers the whole table and shields it, so the list beneath cannot be used before joining.
    const Widget blocker = Box(table, {}, theme::ink.WithAlpha(0.97f), 28).Stretched().Shielding().Fadeable();
    Pulsing(Icon(blocker, olderRaceLook.icon, 200, olderRaceLook.color)).At(anchor::centre, {0, 280});
    Text(blocker, "Race for stars!", {.size = theme::titleText, .width = 840}).At(anchor::centre, {0, 90});
    Text(blocker, "Finish levels to bank their stars. The race ends at 21:00.",
         {.color = theme::muted, .width = 700, .light = true, .lines = 2})
        .At(anchor::centre, {0, -50});
    // A child of the table and not of the blocker, added after it so that it lies on top. Fading
    // the blocker leaves the button's own opacity alone.
    const Widget join =
        TextButton(table, "Race.Join", "Join", {.color = theme::gold}).At(anchor::centre, {0, -250});
    board.JoinBlocker = blocker;
    board.JoinButton = join.Add<LeaderboardJoinButton>();
    board.JoinButton->Panel = blocker;
    LeaderboardEvents::LeaderboardJoinEvent.Subscribe(&board, [] { PlaySound(sounds::unlock); });
}

void LastPlacement(Board& board, Widget table) {
    const Widget card = Box(table, {}, theme::raised, 28).Named("Last placement").Stretched().Shielding();
    ShineSweep& shine = Shine(card, 1230, 0.2f);
    // The shine travels 940 units in one second, evenly about the middle of the card.
    shine.fromX = -470;
    shine.toX = 470;
    shine.sweepSeconds = shine.pauseSeconds = 1;
    shine.restSeconds = 3;
    Art(card, Sprite("race/crown_active"), {220, 220}).At(anchor::centre, {0, 320});
    board.LastPlacementCanvas = card.Fadeable();
    board.LastPlacementText = Text(card, "", {.size = theme::titleText, .width = 840, .lines = 4});
    const Widget confirm =
        TextButton(card, "Race.LastPlacement", "OK", {.color = theme::gold}).At(anchor::centre, {0, -340});
    // The board is both the owner of the subscription and the object that the method is called on.
    confirm.Get<UIButton>().onClick.Subscribe(&board, &Board::ConfirmLatestRank);
}

/// Answers the figure.
Widget Earned(Widget row) {
    // The row places its children in order, so the figure comes before the star, and hugging its
    // text keeps the star close to it however many digits there are.
    const Widget figure =
        Text(row, "", {.size = theme::titleText, .color = olderRaceLook.color, .hug = true});
    Icon(row, olderRaceLook.icon, 68, olderRaceLook.color);
    return figure;
}

}  // namespace

OlderRaceBoard BuildOlderRaceBoard(const Stage& stage) {
    // A page rather than a pop-up, so that whatever the end of a run brings up is answered first.
    const Widget shade = Shade(stage.pages);
    const Widget card = Card(SafeArea(Layer(stage.pages, "Older race")), raceCardSize, "Daily Race");
    const Widget table = Layer(card, "Table");
    const Widget earned = PoppingIn(Row(card, {.gap = 16}), 0.4f).At(anchor::bottom, {0, 356});

    // Before the board, which centres its list in the room that the frame has given it.
    SceneObject& system = stage.System("Older race");
    auto& frame = system.Add<BoardFrame>();
    frame.shade = Transitioned(shade);
    frame.strip = WeeklyStrip(card);
    frame.table = table;
    frame.earned = earned;

    auto& board = system.Add<Board>();
    // Without a data holder the board's league is left as it was. Otherwise the board takes the
    // first one in the list.
    if (const auto* leagues = LeaderboardDataHolderLeague::Instance())
        board.league = leagues->Leagues.front();
    board.canvasGroup = card.Fadeable();
    board.recyclingListView = List(table);
    board.TodayRaceText = card.Part("Title");
    board.TimeUntilResetText = RaceHeading(card, olderRaceLook);
    board.DateText = Caption(table, anchor::topLeft, TextAlign::Left);
    board.JoinedPlayersCountText = Caption(table, anchor::topRight, TextAlign::Right);
    board.CloseButton = CloseButton(card, "Race.Close");
    board.NormalGameplay =
        Aside(card, "Smash blocks in Levels to earn stars", 920).At(anchor::bottom, {0, 98});
    // Both lie over the list, so they come after it. The last placement comes second and so covers
    // the invitation as well.
    Invitation(board, table);
    LastPlacement(board, table);
    return {board, Earned(earned)};
}

}  // namespace coilrun
