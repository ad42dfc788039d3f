#pragma once

#include <optional>

#include "engine/host/wall_clock.h"
#include "engine/tween/tween.h"
#include "engine/ui/label.h"
#include "engine/ui/recycling_list_view.h"
#include "features/races/league/league_data.h"

namespace coilrun {

class LeaderboardJoinButton;
class UIButton;

/// The older race's board: the player's banked points among a stored league. It opens and closes on
/// `LeaderboardShowEvent`, and ends the player's race day at the reset. Its own object must stay active.
class LeaderboardLogicManager_Recyclable_Old : public Component, public RecyclingListDataSource {
public:
    /// The panel, whose object is active only while the board is open.
    Ref<CanvasGroup> canvasGroup;
    Ref<RecyclingListView> recyclingListView;
    LeaderboardDataLeague league;

    Ref<Label> TodayRaceText;
    Ref<Label> TimeUntilResetText;
    Ref<Label> DateText;
    Ref<Label> JoinedPlayersCountText;
    Ref<SceneObject> JoinBlocker;
    Ref<LeaderboardJoinButton> JoinButton;
    Ref<CanvasGroup> LastPlacementCanvas;
    Ref<Label> LastPlacementText;
    /// This and the next are hidden while the board is only for looking at.
    Ref<UIButton> CloseButton;
    Ref<SceneObject> NormalGameplay;

    // For `SetData` and `IncreaseData`.
    int startIndexOffset = 10;
    int movePosition = 0;
    int movePoints = 0;

    /// Makes the board fit the race day now running.
    void Setup();
    void Show(bool isShow, bool interactable);
    void SetInteractable(bool interactable) { canvasGroup->interactable = interactable; }
    void Join();
    /// Banks the points of the level just won.
    void Activate();
    /// What the last `Activate` banked, which the level-end panel shows and may double.
    int LevelPoints() const { return levelPoints; }
    void UpdateTimeStrings();
    static int PlayerPoints();

    /// Ranks the player, below every opponent with the same points, and stores the rank.
    void SortUsers();
    void MoveList();
    void SnapToMainPlayer();
    void MoveToMainPlayer();

    void ShowLastPlacement();
    void ConfirmLatestRank();

    /// Aids for trying out the scroll: go to `movePosition`; set the score to `movePoints` and follow it.
    void SetData();
    void IncreaseData();

    int GetItemCount() const override { return static_cast<int>(sorted.LeaderboardDataPlayers.size()); }
    void SetCell(SceneObject& cell, int index) override;

private:
    void Wake() override;
    void Update() override { CheckIfNewDayBegin(); }

    void CheckIfNewDayBegin();
    void ShowTimeLeft();
    void OfferJoin(bool joined);
    void Open(bool interactable);
    /// Takes the final rank of the race day that ended, once; false when it cannot be one.
    bool HasFinalRank();
    /// The last-placement card, if it is up, is on the open board and so has been seen.
    void UsePlacement();
    void Punch();

    LeaderboardDataHolderPlayer sorted;
    int mainPlayerIndex = 0;
    int levelPoints = 0;
    /// When the race day that the player has joined is over.
    std::optional<WallTime> joinedUntil;
    /// The last-placement card is up and has not been seen yet.
    bool placementDue = false;
    Tween canvasSequence;
    Tween cardSequence;
};

/// The scene's board, which is looked for only when none is known; null when there is none.
LeaderboardLogicManager_Recyclable_Old* LeaderboardLogicManagerRecyclableOld();

void AddToRaceScore(int points);

}  // namespace coilrun
