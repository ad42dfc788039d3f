#include "features/races/older/leaderboard_logic_manager.h"

#include <algorithm>
#include <limits>

#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/transform_tweens.h"
#include "engine/tween/ui_tweens.h"
#include "features/races/older/leaderboard_buttons.h"
#include "features/races/older/leaderboard_element.h"
#include "features/races/older/leaderboard_timer_manager.h"
#include "features/races/older/show_group.h"
#include "gameplay/leveling/game_actions.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "gameplay/leveling/leaderboard_events.h"

namespace coilrun {
namespace {

using Board = LeaderboardLogicManager_Recyclable_Old;
using Timer = LeaderboardTimerManager;

/// A last rank below this means that the player has a finished race to be told of.
constexpr int noPlacement = 5000;
/// From this row on there is no room to approach the player from below.
constexpr int nearTheBottom = 980;
constexpr std::chrono::milliseconds closingTime{1500};
/// The rank that the last-placement card tells, kept from the first set-up that finds it due until the card
/// has been seen: later sorts overwrite the stored rank.
constexpr std::string_view finalRankKey = "PlayerLeaderboardFinalRank";

WallTime NextReset() {
    return WallClock::ToUniversal(Timer::GetDateTimeFromNow(Timer::TimeToReset));
}

/// Moves the points of the level into the race score, and answers how many they were.
int BankPointsToEarn() {
    const int points = LeaderboardAccess::PointsToEarn();
    LeaderboardAccess::SetPointsToEarn(0);
    AddToRaceScore(points);
    return points;
}

}  // namespace

Board* LeaderboardLogicManagerRecyclableOld() {
    static LaunchState<Ref<Board>> cached;
    if (!*cached) *cached = Scene::Main().Find<Board>();
    return *cached;
}

void AddToRaceScore(int points) {
    LeaderboardAccess::SetPlayerLeaderboardScore(SaturatingAdd(Board::PlayerPoints(), points));
}

void Board::Wake() {
    ShowGroup(*canvasGroup, false);
    Setup();
    recyclingListView->Initialize(*this);
    TodayRaceText->SetText("Daily Race");

    LeaderboardEvents::SetJoinedTest(&Timer::PlayerJoinedTodaysRace);
    LeaderboardEvents::LeaderboardShowEvent.Subscribe(this, &Board::Show);
    LeaderboardEvents::LeaderboardActivateEvent.Subscribe(this, &Board::Activate);
    LeaderboardEvents::LeaderboardJoinEvent.Subscribe(this, &Board::Join);
    LeaderboardEvents::LeaderboardSetInteractableEvent.Subscribe(this, &Board::SetInteractable);
    CloseButton->onClick.Subscribe(this, [] { LeaderboardEvents::SendLeaderboardShowEvent(false, false); });
}

// The race day

void Board::Setup() {
    const bool joined = Timer::PlayerJoinedTodaysRace();
    joinedUntil = joined ? std::optional(NextReset()) : std::nullopt;
    placementDue = !joined && LeaderboardAccess::PlayerLeaderboardLastRank() < noPlacement && HasFinalRank();
    ShowGroup(*LastPlacementCanvas, placementDue);
    if (placementDue) ShowLastPlacement();
    // As when the board was opened again in the half second after the reset, which set it up on the board
    // that was open by then.
    if (canvasGroup->Object().ActiveSelf()) UsePlacement();
    OfferJoin(joined);
    SortUsers();
    JoinedPlayersCountText->Format("{0} other players in race!", GetItemCount() - 1);
}

void Board::OfferJoin(bool joined) {
    JoinBlocker->SetActive(!joined);
    JoinButton->Object().SetActive(!joined);
}

void Board::Join() {
    joinedUntil = NextReset();
    LeaderboardAccess::SetPlayerLeaderboardScore(0);
    LeaderboardAccess::SetPointsToEarn(0);
    LeaderboardAccess::SetPlayerLeaderboardLastRank(LeaderboardAccess::PlayerLeaderboardRank());
    Preferences::DeleteKey(finalRankKey);
    // The score of a race that ended while the game was closed has stood on the board until now.
    SnapToMainPlayer();
    Punch();
}

void Board::Activate() {
    levelPoints = BankPointsToEarn();
    MoveToMainPlayer();
}

void Board::CheckIfNewDayBegin() {
    if (canvasGroup->Object().ActiveSelf()) ShowTimeLeft();
    // Also true any time later, since the game may have been suspended over the reset.
    if (!joinedUntil || *joinedUntil - WallClock::Now() >= closingTime) return;
    joinedUntil.reset();
    Timer::ResetPlayerRecordedDate();
    LeaderboardEvents::SendLeaderboardShowEvent(false, true);
    // A sort in the meantime, as at a level's end, ranks the wiped score; the card must tell the final rank.
    CallAfter(RealSeconds(0.5f), {this, [this, finalRank = LeaderboardAccess::PlayerLeaderboardRank()] {
                                      LeaderboardAccess::SetPlayerLeaderboardRank(finalRank);
                                      Setup();
                                  }});
}

void Board::UpdateTimeStrings() {
    DateText->SetText(Timer::GetCurrentDateText());
    ShowTimeLeft();
}

void Board::ShowTimeLeft() {
    TimeUntilResetText->SetText(Timer::GetTimeRemainingText(Timer::GetTimeUntil(Timer::TimeToReset)));
}

int Board::PlayerPoints() {
    return LeaderboardAccess::PlayerLeaderboardScore();
}

// The panel

void Board::Show(bool isShow, bool interactable) {
    canvasSequence.Complete();
    ShowGroup(*canvasGroup, isShow);
    GameActions::SetRewardedVideoPanelVisible.Raise(false);
    isShow ? Open(interactable) : recyclingListView->StopMovement();
    UpdateTimeStrings();
    Log::Info("Leaderboard Show{}", FlagText(isShow));
}

void Board::Open(bool interactable) {
    // The clock may have been set back since the last set-up.
    OfferJoin(Timer::PlayerJoinedTodaysRace());
    UsePlacement();
    canvasGroup->interactable = canvasGroup->blocksPointer = interactable;
    CloseButton->Object().SetActive(interactable);
    NormalGameplay->SetActive(interactable);
    MoveList();

    SceneObject& panel = canvasGroup->Object();
    auto& rect = panel.Require<UIRect>();
    const float restingY = rect.AnchoredPosition().y;
    canvasSequence =
        Tween::Sequence(*this)
            .Append(TweenScale(panel, 1.04f, 0.25f).From(0.25f))
            .Join(TweenFade(*canvasGroup, 1, 0.33f).From(0.0f))
            .Join(TweenAnchoredY(rect, restingY, 0.2f).From(restingY - 500).SetEase(Ease::OutSine))
            .Append(TweenScale(panel, 1.0f, 0.15f).SetEase(Ease::InSine));
}

void Board::UsePlacement() {
    // The card is used up once it has been seen, not when it was set up: a player may quit before looking.
    if (!std::exchange(placementDue, false)) return;
    LeaderboardAccess::SetPlayerLeaderboardLastRank(std::numeric_limits<int>::max());
    Preferences::DeleteKey(finalRankKey);
}

void Board::Punch() {
    canvasSequence.Complete();
    canvasSequence = PunchScale(canvasGroup->Object(), 0.02f, 0.2f, 5, 1);
}

bool Board::HasFinalRank() {
    if (!Preferences::HasInt(finalRankKey))
        Preferences::SetInt(finalRankKey, LeaderboardAccess::PlayerLeaderboardRank());
    // A stored rank that is no place on this board was not written by the game.
    const auto places = static_cast<std::int64_t>(league.PlayerDataHolder.LeaderboardDataPlayers.size()) + 1;
    const int rank = Preferences::GetInt(finalRankKey);
    return rank >= 1 && rank <= places;
}

void Board::ShowLastPlacement() {
    TweenScale(LastPlacementCanvas->Object(), 1.0f, 0.25f).From(0.34f);
    LastPlacementText->Format("You placed \n<size=165%><b>#{0}</b></size>\n in your last race!",
                              Preferences::GetInt(finalRankKey));
    MoveToMainPlayer();
}

void Board::ConfirmLatestRank() {
    constexpr float seconds = 0.24f;
    if (cardSequence.IsActive()) return;
    cardSequence =
        Tween::Sequence(*this)
            .Append(TweenScale(LastPlacementCanvas->Object(), 0.0f, seconds).SetEase(Ease::InBack, 0.05f))
            .Join(TweenFade(*LastPlacementCanvas, 0, seconds))
            .OnComplete({this, [this] {
                             ShowGroup(*LastPlacementCanvas, false);
                             Punch();
                         }});
}

// The list

void Board::SortUsers() {
    std::vector<LeaderboardDataPlayer>& players = sorted.LeaderboardDataPlayers;
    players = league.PlayerDataHolder.LeaderboardDataPlayers;
    players.push_back(
        {.Name = LeaderboardAccess::PlayerLeaderboardName(), .Points = PlayerPoints(), .IsMainPlayer = true});
    sorted.SortTheList();
    mainPlayerIndex = static_cast<int>(std::ranges::find_if(players, &LeaderboardDataPlayer::IsMainPlayer) -
                                       players.begin());
    LeaderboardAccess::SetPlayerLeaderboardRank(mainPlayerIndex + 1);
}

void Board::MoveList() {
    Timer::PlayerJoinedTodaysRace() ? SnapToMainPlayer() : MoveToMainPlayer();
}

void Board::SnapToMainPlayer() {
    SortUsers();
    recyclingListView->SnapToCell(mainPlayerIndex + 1);
}

void Board::MoveToMainPlayer() {
    SortUsers();
    const int start = mainPlayerIndex + (mainPlayerIndex < nearTheBottom ? 1 : -1) * raceBoard::approachRows;
    recyclingListView->MoveToCellWithTime(start, mainPlayerIndex);
    Log::Info("Leaderboard: MovingToMainPlayer: Main Player Index :{} FirstMoveIndex : {}", mainPlayerIndex,
              start);
}

void Board::SetData() {
    recyclingListView->MoveToCellWithTime(movePosition, movePosition);
    Log::Info("Leaderboard: Move to Index:{}", movePosition);
}

void Board::IncreaseData() {
    LeaderboardAccess::SetPlayerLeaderboardScore(movePoints);
    SortUsers();
    const int offset = mainPlayerIndex < 500 ? startIndexOffset : -startIndexOffset;
    recyclingListView->MoveToCellWithTime(mainPlayerIndex + offset, mainPlayerIndex);
    Log::Info("Leaderboard: Main Player Points :{}\nMain Player Index :{}", movePoints, mainPlayerIndex);
}

void Board::SetCell(SceneObject& cell, int index) {
    auto* row = cell.Get<LeaderboardElement>();
    if (row) row->SetDataAndIndex(sorted.LeaderboardDataPlayers[static_cast<std::size_t>(index)], index);
}

}  // namespace coilrun
