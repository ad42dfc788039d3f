/*
 * Builds a complete leaderboard in the test scene, seeds it and reads back its rows and its
 * scrolled list. MakeBoard wires a row template, a list and the board, and Init turns the seed
 * into the rows that Datas returns. RankWith then moves the player: it stores a score, has the
 * board updated and looks up the new rank. The rows keep their order between such updates, which
 * the test of ties relies on.
 */
#include "features/races/newer/daily_race_leaderboard_v2.h"

#include <algorithm>

#include "engine/storage/preferences.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using Data = LeaderboardElementV2::Data;

class SeededBoardTest : public EngineTest {
protected:
    /// A board whose list shows three rows.
    static DailyRaceLeaderboardV2& MakeBoard(int seed, int opponents = 500) {
        SceneObject& row = Make<UIRect>().Object();
        auto& cell = row.Add<LeaderboardElementV2>();
        for (Ref<Label>* text : {&cell.nameText, &cell.pointsText, &cell.rankText})
            *text = row.AddChild("Text").Add<Label>();
        cell.highlight = row.Add<Image>();
        row.SetActive(false);

        auto& view = Make<UIRect>();
        view.SetSizeDelta({100, 300});
        auto& list = view.Object().Add<RecyclingListView>();
        list.content = view.Object().AddChild("Content").Add<UIRect>();
        list.cellTemplate = row.Require<UIRect>();

        auto& board = Make<DailyRaceLeaderboardV2>();
        board.recyclingListView = list;
        board.datetex = Make<Label>();
        board.timerText = Make<Label>();
        board.playerCount = opponents;
        board.Init(seed);
        return board;
    }

    // The search result is used without a check against the end, so the board must hold a player
    // row, as it does even with no opponents.
    static int RankWith(DailyRaceLeaderboardV2& board, int score) {
        Preferences::SetInt("DailyRace_todaysScore", score);
        board.UpdateLeaderBoard();
        return std::ranges::find_if(board.Datas(), &Data::IsPlayer)->rank;
    }
};

TEST_F(SeededBoardTest, ASeedGivesTheSameBoardAtEveryLaunchAndLeavesTheGamesRandomnessAlone) {
    const Random before = Random::Play();
    const std::vector<Data> first = MakeBoard(-7).Datas();
    EXPECT_EQ(Random::Play(), before);

    // With another host seed before the relaunch, equal rows can come only from the seed given to
    // Init.
    host.seed = 99;
    Relaunch();
    EXPECT_EQ(MakeBoard(-7).Datas(), first);
    EXPECT_NE(MakeBoard(7).Datas(), first);
}

TEST_F(SeededBoardTest, OpponentsFallByOneOrTwoPointsDownToTwo) {
    const std::vector<Data>& rows = MakeBoard(48151623).Datas();
    ASSERT_EQ(rows.size(), 501u);
    EXPECT_THAT(rows.front().points, testing::AnyOf(646, 647, 648));
    // Stops before index 500, the player's own row. The floor of 2 makes equal points normal near
    // the end: after a 3 both choices give 2, and after a 2 they do so again.
    for (std::size_t i = 1; i < 500; ++i) {
        const int above = rows[i - 1].points;
        EXPECT_THAT(rows[i].points, testing::AnyOf(std::max(above - 1, 2), std::max(above - 2, 2)));
        EXPECT_THAT(rows[i].name, testing::MatchesRegex("Player_[0-9]{6}|[A-Za-z]+ ?[A-Za-z]+([0-9]{2,4})?"));
    }
    const auto numbered =
        std::ranges::count_if(rows, [](const Data& row) { return row.name.starts_with("Player_"); });
    EXPECT_NEAR(static_cast<double>(numbered), 200, 35);
    EXPECT_EQ(rows.back(), (Data{"You", 501, 0}));
}

TEST_F(SeededBoardTest, EqualPointsKeepTheOrderTheyHad) {
    DailyRaceLeaderboardV2& board = MakeBoard(1);
    const int hundredth = board.Datas()[99].points;
    EXPECT_EQ(RankWith(board, hundredth), 101);
    EXPECT_EQ(RankWith(board, 1000), 1);
    // The player now comes from the top, so a stable sort leaves them ahead of the equal hundredth
    // opponent: rank 100, where coming from the bottom gave 101.
    EXPECT_EQ(RankWith(board, hundredth), 100);
}

TEST_F(SeededBoardTest, TheScrollEndsOnThePlayerHoweverShortTheList) {
    const struct {
        int opponents;
        int score;
        bool fromAbove;
    } cases[] = {{500, 0, true}, {500, 300, true}, {500, 645, false}, {4, 1000, false}, {0, 0, false}};
    for (const auto& race : cases) {
        Relaunch();
        DailyRaceLeaderboardV2& board = MakeBoard(1, race.opponents);
        const RecyclingListView& list = *board.recyclingListView;
        const int rank = RankWith(board, race.score);
        RunFrames();
        board.AnimateToPlayer();
        const float start = list.Offset();
        RunFor(1);

        EXPECT_EQ(start < list.Offset(), race.fromAbove);
        // Aims to leave one row above the player among the three visible: rank 4 gives 200. Rank 1
        // gives -100 and is raised to 0, and rank 501 gives 49900 and is cut to the list's end.
        EXPECT_NEAR(list.Offset(), std::clamp(static_cast<float>(rank - 2) * 100, 0.0f, list.MaxOffset()),
                    0.1);
        std::vector<std::string> highlighted;
        // Cells are recycled, so a highlight left on from an earlier row would show up here as a
        // second entry.
        for (const auto* cell : list.Object().GetAllInChildren<LeaderboardElementV2>()) {
            if (cell->highlight->Enabled())
                highlighted.push_back(cell->rankText->Text() + cell->nameText->Text());
        }
        EXPECT_THAT(highlighted, testing::ElementsAre(fmt::format("#{}You", rank)));
    }
}

}  // namespace
}  // namespace coilrun
