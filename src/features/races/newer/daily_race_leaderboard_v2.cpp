/*
 * Invents a board of opponents from a seed, ranks the player among them and hands the rows to a
 * recycling list. `Init` creates the rows, the player's included; `UpdateLeaderBoard` then fetches
 * the score, sorts, numbers and reloads, in that order. A row's place in `datas` is also its index
 * in the list view.
 */
#include "features/races/newer/daily_race_leaderboard_v2.h"

#include <algorithm>
#include <functional>

#include "features/races/newer/daily_race_manager_v2.h"
#include "features/races/race_board.h"

namespace coilrun {

using Data = LeaderboardElementV2::Data;

void LeaderboardElementV2::SetData(const Data& data) {
    nameText->SetText(data.name);
    rankText->Format("#{}", data.rank);
    pointsText->Format("{}", data.points);
    // Cells are reused for other rows, so the colour and the highlight are set for opponents too,
    // to undo what the player's row left.
    nameText->color = pointsText->color = data.IsPlayer() ? raceBoard::playerColor : colors::white;
    highlight->SetEnabled(data.IsPlayer());
}

void DailyRaceLeaderboardV2::Init(int seed) {
    constexpr int lowestScore = 2;
    Random random(static_cast<std::uint64_t>(seed));
    datas.clear();
    int previousScore = maxScore - random.Range(1, 3);
    for (int index = 0; index < playerCount; ++index) {
        // The name is drawn before the step in points; another order of draws would give a
        // different board for the same seed.
        std::string name = RandomNameGenerator::GenerateRandomName(random);
        // The upper end is left out, so scores fall by 1 or 2 per row until they stay at the
        // lowest.
        previousScore = std::max(previousScore - random.Range(1, 3), lowestScore);
        datas.push_back({.name = std::move(name), .points = previousScore});
    }
    // Added last with 0 points; the update below fills in the score. In that first sort, opponents
    // with equal points stay ahead of the player.
    datas.push_back({.name = std::string(LeaderboardElementV2::playerName)});
    recyclingListView->Initialize(*this);
    UpdateLeaderBoard();
    ShowDate();
}

void DailyRaceLeaderboardV2::UpdateLeaderBoard() {
    if (Data* player = PlayerData()) player->points = DailyRaceManagerV2::TodaysScore();
    std::ranges::stable_sort(datas, std::greater{}, &Data::points);
    int rank = 0;
    // Equal points do not share a rank: 648, 640, 640 become 1, 2, 3.
    for (Data& data : datas) data.rank = ++rank;
    recyclingListView->ReloadData();
}

void DailyRaceLeaderboardV2::AnimateToPlayer() {
    const Data* player = PlayerData();
    if (!player) return;
    const int index = player->rank - 1;
    const int rows = raceBoard::approachRows;
    // The approach begins above the player if enough rows lie there, else below. If `approachRows`
    // were 10, index 200 would give 190, and index 4 would give 14.
    recyclingListView->MoveToCellWithTime(index >= rows ? index - rows : index + rows, index);
}

void DailyRaceLeaderboardV2::SetCell(SceneObject& cell, int index) {
    cell.Require<LeaderboardElementV2>().SetData(datas[static_cast<std::size_t>(index)]);
}

void DailyRaceLeaderboardV2::Update() {
    timerText->Format("{} left!", DailyRaceManagerV2::TimeBeforeNextDayFullString());
}

void DailyRaceLeaderboardV2::ShowDate() {
    const std::chrono::local_days today = WallClock::Today();
    datetex->Format("{} {}", WeekdayName(std::chrono::weekday(today)), DayMonthYearText(today));
}

Data* DailyRaceLeaderboardV2::PlayerData() {
    // The pointer leads into `datas`, so it must not be used after a sort or a refill.
    const auto found = std::ranges::find_if(datas, &Data::IsPlayer);
    return found == datas.end() ? nullptr : &*found;
}

}  // namespace coilrun
