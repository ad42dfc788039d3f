/*
 * Holds the two buttons by which a player reaches and enters the older race. The menu button stays
 * hidden until its test reports an active race, then shows the time left or, after joining, the
 * rank. The join button marks the day as joined, plays a short tween and only then announces the
 * join, which the board answers by starting the score from zero.
 */
#include "features/races/older/leaderboard_buttons.h"

#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/races/older/leaderboard_element.h"
#include "features/races/older/leaderboard_timer_manager.h"
#include "features/races/older/show_group.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "gameplay/leveling/leaderboard_events.h"
#include "kits/remote/cohorts.h"

namespace coilrun {

using Timer = LeaderboardTimerManager;

void LeaderboardButton::Wake() {
    ABTestActions::OnABTestInitialize.Subscribe(this, &LeaderboardButton::Initialize);
    LeaderboardEvents::LeaderboardJoinEvent.Subscribe(this, &LeaderboardButton::StopJumping);
    UtilityExtensions::SetVisibility(Object().Require<CanvasGroup>(), false);
}

void LeaderboardButton::OnEnable() {
    RaceMenuButton::OnEnable();
    // Starts at the limit so that the first update after enabling fills in the text at once.
    currentUpdate = UpdateWaitFrameCount;
}

void LeaderboardButton::Update() {
    // Eight frames are skipped between refreshes, so the text is renewed on every ninth frame.
    if (currentUpdate++ < UpdateWaitFrameCount) return;
    currentUpdate = 0;
    const bool joined = Timer::PlayerJoinedTodaysRace();
    CheckImage->SetActive(joined);
    if (joined) {
        TimeText->Format("#{}", LeaderboardAccess::PlayerLeaderboardRank());
    } else {
        TimeText->SetText(Timer::GetTimeFormatted(Timer::GetTimeUntil(Timer::TimeToReset)));
    }
}

void LeaderboardButton::OnButtonClick() {
    LeaderboardEvents::SendLeaderboardShowEvent(true, true);
}

bool LeaderboardButton::WantsAttention() const {
    return !Timer::PlayerJoinedTodaysRace();
}

void LeaderboardButton::Initialize(ABTests abTest) {
    // Other tests raise the same event. After its own the button stops listening, so it is set up
    // once.
    if (abTest != ActiveAbTest) return;
    ABTestActions::OnABTestInitialize.Unsubscribe(this);
    const bool raceIsOn = QXDailyRaceCohort::GetConfig().IsActive;
    ShowGroup(Object().Require<CanvasGroup>(), raceIsOn);
    if (raceIsOn) Enter();
}

void LeaderboardJoinButton::Wake() {
    Object().Require<UIButton>().onClick.Subscribe(this, &LeaderboardJoinButton::OnSelect);
}

void LeaderboardJoinButton::OnEnable() {
    Log::Info("Daily Login Check // Player Joined Today's race : {}",
              FlagText(Timer::PlayerJoinedTodaysRace()));
    // The joining tween leaves the panel faded and the button at scale 0, so both are restored
    // whenever the button comes back.
    ShowGroup(*Panel, true);
    Object().SetLocalScale(1);
}

void LeaderboardJoinButton::OnSelect() {
    constexpr float seconds = 0.12f;
    // A second tap during the tween would otherwise start the join again.
    if (joining.IsActive()) return;
    Timer::SetTodayAs(WeeklyRaceStatus::Joined);
    joining = Tween::Sequence(*this)
                  .Append(TweenScale(Object(), 0.0f, seconds).SetEase(Ease::InBack, 0.35f))
                  .Join(TweenFade(*Panel, 0, seconds))
                  .OnComplete(Bind(&LeaderboardJoinButton::CompleteJoin));
}

void LeaderboardJoinButton::CompleteJoin() {
    // The board zeroes the score and snaps to the player's row on this event, before the last line
    // asks that row to draw attention to itself.
    LeaderboardEvents::SendLeaderboardJoinEvent();
    Timer::SetPlayerLastRecordedDate(WallClock::Now());
    Panel->Object().SetActive(false);
    Object().SetActive(false);
    LeaderboardActions::PlayPlayerSelectedAnimation.Raise(0);
}

}  // namespace coilrun
