/*
 * Builds what the older race shows outside its board: the menu button, the stars that fly during a
 * run, and the offer at the end of a level to double the stars earned. The board comes from
 * BuildOlderRaceBoard, and the offer works on that board's logic and its earned figure.
 */
#include "features/races/older/daily_race_rewarded_video_panel.h"
#include "features/races/older/leaderboard_buttons.h"
#include "features/races/older/leaderboard_gameplay_ui.h"
#include "kits/audio/play_sound_on_click.h"
#include "scene/races/older_race_board.h"
#include "scene/races/races.h"
#include "scene/sounds.h"
#include "scene/stage.h"
#include "scene/widgets/basics.h"
#include "scene/widgets/buttons.h"
#include "scene/widgets/containers.h"
#include "scene/widgets/panels.h"

namespace coilrun {
namespace {

void MenuEntry(const Stage& stage) {
    auto& entry = RaceButtonPlace(stage).Fadeable().Add<LeaderboardButton>();
    const Widget button = RaceButton(entry, "Menu.Race", olderRaceLook);
    entry.TimeText = button.Part("Text");
    entry.CheckImage =
        Art(button.Part("Face"), Sprite("race/joined"), {52, 52}).At(anchor::topLeft, {14, -14}).Hidden();
}

void Stars(const Stage& stage) {
    // From here the stars start where the head meets a block.
    const Widget origin = Node(stage.hudLayer, "Race stars").At(anchor::centre, {0, -330});
    auto& stars = origin.Add<LeaderboardGameplayUI>();
    stars.StarObject = Icon(origin, olderRaceLook.icon, 0, olderRaceLook.color).Named("Star").Hidden();
    // The size of a star grows evenly with the points of a hit, from 80 for 1 point to 140 for 50,
    // which is about 1.2 for each further point.
    stars.TweenData = {.Duration = 0.6f, .PointCountToStarScale = KeyCurve::Straight({{1, 80}, {50, 140}})};
}

/// Lies over the foot of the board, which makes room for it.
void LevelEndOffer(const Stage& stage, const OlderRaceBoard& board) {
    const Widget root = FadingIn(Layer(stage.pages, "Race level end"));
    // Covers the whole screen, so a tap beside the offer skips it. It is made before the card's
    // contents, which therefore lie over it and get their own taps.
    const Widget skip = Layer(root, "Race.Skip").Shielding();
    skip.Add<UIButton>();
    skip.Add<PlaySoundOnClick>().sound = SoundProperty::Named(sounds::click);
    // As large as the board's card and placed in a safe area like it, so offsets from its edges
    // land at the same places on the card below.
    const Widget overCard = Node(SafeArea(root), "Over the card", raceCardSize);
    const Widget offer = PoppingIn(Node(overCard, "Offer")).At(anchor::bottom, {0, 224});

    auto& panel = stage.System("Race level end").Add<DailyRaceRewardedVideoPanel>();
    panel.cg = root;
    panel.LeaderboardLogicManager = board.logic;
    // The very label that the board shows, so the panel changes the figure in place and needs none
    // of its own.
    panel.earnedText = board.earnedText;
    panel.SkipButton = skip;
    panel.ShowRewardedAddButton = VideoButton(offer, "Race.Video", "Double them");
    panel.TapToContinueButton = Aside(overCard, "").At(anchor::bottom, {0, 104});
    panel.TimerFill = ProgressBar(overCard, {360, 12}, theme::muted).At(anchor::bottom, {0, 54}).Part("Fill");
    panel.CloseImage = Icon(overCard, "close", 64, theme::muted).At(anchor::topRight, {-82, -82});
}

}  // namespace

void BuildOlderRace(const Stage& stage) {
    MenuEntry(stage);
    Stars(stage);
    // The board is built before the offer, which needs its logic and label and has to lie over it.
    LevelEndOffer(stage, BuildOlderRaceBoard(stage));
}

}  // namespace coilrun
