/*
 * Runs the end of a race level as a chain of steps: show the board, hold for the banked points,
 * offer a video, then end the level. `step` records where the chain stands, and taps, video
 * results and hide events that arrive at another step do not move it on. The paths meet in
 * `EndLevel`, which tells the game that the level is over and closes the board. Hiding the panel
 * is itself an event that comes back to `SetPanelVisible`, so `step` has to change before that
 * event is raised.
 */
#include "features/races/older/daily_race_rewarded_video_panel.h"

#include "engine/core/time.h"
#include "features/races/older/leaderboard_logic_manager.h"
#include "features/races/older/leaderboard_timer_manager.h"
#include "features/races/older/show_group.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "sdk/tamrisk.h"

namespace coilrun {
namespace {

using Panel = DailyRaceRewardedVideoPanel;
using Timer = LeaderboardTimerManager;

constexpr float bankingSeconds = 2;
constexpr float autoSkipSeconds = 5;
constexpr float closingSeconds = 2.5f;

}  // namespace

void Panel::Wake() {
    ShowGroup(*cg, false);
    SkipButton->onClick.Subscribe(this, &Panel::SkipNormal);
    ShowRewardedAddButton->onClick.Subscribe(this, &Panel::ContinueWithRewardedVideo);
    GameActions::SetRewardedVideoPanelVisible.Subscribe(this, &Panel::SetPanelVisible);
}

void Panel::SetPanelVisible(bool visible) {
    Log::Info("Daily Race Rewarded // Set Panel Visible!");
    if (!visible) {
        ShowGroup(*cg, false);
        // Only the race's reset hides a panel that is banking or waiting; a closed race takes no more points.
        if (step == Step::Banking || step == Step::Choosing) {
            StopAllRoutines();
            EndLevel();
        }
        return;
    }
    // A new show drops whatever an earlier one left running, so that two chains never share
    // `step`.
    StopAllRoutines();
    step = Step::Idle;
    // The race in which the level was played may have closed while the level ended.
    if (!Timer::PlayerJoinedTodaysRace()) return EndLevel();
    StartRoutine(BankAndOffer());
}

// The panel stays hidden while the points are shown and appears only with the choice, when the
// automatic skip starts to count as well.
Routine Panel::BankAndOffer() {
    OfferSkip(false);
    // Opening the board hides this panel, which must not count as the reset's hide.
    LeaderboardEvents::SendLeaderboardShowEvent(true, false);
    step = Step::Banking;
    // The board banked them as the level was won.
    points = LeaderboardLogicManager->LevelPoints();
    earnedText->Format("+{}", points);
    // Sorts the list again and scrolls it to the player's row, which the banked points may have
    // moved.
    LeaderboardLogicManager->MoveToMainPlayer();
    co_await Seconds(bankingSeconds);

    step = Step::Choosing;
    OfferSkip(true);
    ShowGroup(*cg, true);
    autoSkipRoutine = StartRoutine(AutoSkip());
}

void Panel::OfferSkip(bool offered) {
    SkipButton->SetInteractable(offered);
    CloseImage->SetActive(offered);
    TapToContinueButton->SetText(offered ? "Tap to Continue!" : "");
}

// Fills the timer in step with the seconds gone by: after 2 of 5 it stands at 0.4. The loop ends
// without drawing the full value, hence the assignment after it.
Routine Panel::AutoSkip() {
    for (float elapsed = 0; elapsed < autoSkipSeconds; elapsed += Time::Delta()) {
        TimerFill->fillAmount = elapsed / autoSkipSeconds;
        co_await NextFrame();
    }
    TimerFill->fillAmount = 1;
    SkipNormal();
}

void Panel::SkipNormal() {
    if (step == Step::Choosing) EndLevel();
}

void Panel::ContinueWithRewardedVideo() {
    if (step != Step::Choosing) return;
    // From here on a tap on skip is ignored, and a hide no longer ends the level; the video's
    // result does.
    step = Step::Video;
    Cancel(autoSkipRoutine);
    LeaderboardEvents::LeaderboardSetInteractableEvent.Raise(false);
    Tamrisk::ShowRewardedVideo(Bind(&Panel::OnRewardedVideoShown), "DailyRaceRewardedVideo");
}

void Panel::OnRewardedVideoShown(bool success) {
    if (step != Step::Video) return;
    // Without the reward the level still ends, and the points banked at the win stay as they are.
    if (!success) return EndLevel();
    Log::Info("Daily Race Rewarded // Rewarded Video Success Previous Points = {0}",
              LeaderboardLogicManager->PlayerPoints());
    // The first count is already in the score, so only the second is added: for 30 points the
    // score gains another 30 and the label reads +60.
    AddToRaceScore(points);
    Log::Info("Daily Race Rewarded // Added more points! Current Points = {0}",
              LeaderboardLogicManager->PlayerPoints());
    earnedText->Format("+{}", SaturatingAdd(points, points));
    StartRoutine(CloseAfterReward());
}

Routine Panel::CloseAfterReward() {
    // Neither Banking nor Choosing, so the hide raised next does not stop this routine before it
    // has ended the level.
    step = Step::Closing;
    GameActions::SetRewardedVideoPanelVisible.Raise(false);
    LeaderboardLogicManager->MoveToMainPlayer();
    co_await Seconds(closingSeconds);
    EndLevel();
}

void Panel::EndLevel() {
    // Must come before the hide below: with Choosing still set, `SetPanelVisible` would call this
    // method again and the level would end twice.
    step = Step::Idle;
    Cancel(autoSkipRoutine);
    GameActions::SetRewardedVideoPanelVisible.Raise(false);
    GameActions::OnLevelCompletedEnd.Raise();
    LeaderboardEvents::SendLeaderboardShowEvent(false, true);
}

}  // namespace coilrun
