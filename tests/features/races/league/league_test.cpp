#include <algorithm>
#include <fstream>

#include "features/races/league/leaderboard_settings.h"
#include "features/races/league/league_display.h"
#include "gameplay/leveling/leaderboard_access.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using testing::AllOf;
using testing::Each;
using testing::Field;
using testing::Ge;
using testing::Le;
using LeagueTest = EngineTest;

const LeaderboardDataHolderLeague& Shipped() {
    return *LeaderboardDataHolderLeague::Instance();
}

auto HavePointsIn(IntRange range) {
    return Each(Field(&LeaderboardDataPlayer::Points, AllOf(Ge(range.min), Le(range.max))));
}

/// Writes the opponents as the asset lists them, and answers where.
std::string WriteForTheAsset(const std::vector<LeaderboardDataPlayer>& opponents) {
    std::string path = testing::TempDir() + "league_opponents.txt";
    std::ofstream file(path);
    for (const LeaderboardDataPlayer& opponent : opponents) {
        file << fmt::format("    [\"{}\", {}]{}\n", opponent.Name, opponent.Points,
                            &opponent == &opponents.back() ? "" : ",");
    }
    return path;
}

TEST_F(LeagueTest, TheShippedOpponentsAreWhatTheAuthoringOperationsMake) {
    const LeaderboardDataHolderPlayer& shipped = Shipped().Leagues.front().PlayerDataHolder;
    LeaderboardDataHolderPlayer made{.PlayerCountRange = shipped.PlayerCountRange,
                                     .LeaderboardDataPlayers = {}};
    Random random(2100);
    made.CreateRandomLeaderboardDataPlayers(LeagueType::Wooden, random);

    EXPECT_EQ(made.LeaderboardDataPlayers.size(), 1000u);
    EXPECT_THAT(made.LeaderboardDataPlayers, HavePointsIn(Shipped().GetRandomPointsRange(0)));
    EXPECT_TRUE(shipped.LeaderboardDataPlayers == made.LeaderboardDataPlayers)
        << "the list that belongs in the asset is in " << WriteForTheAsset(made.LeaderboardDataPlayers);
}

TEST_F(LeagueTest, LeaguesFollowEachOtherByPoints) {
    EXPECT_EQ(Shipped().GetLeague(1499).LeagueType, LeagueType::Wooden);
    EXPECT_EQ(Shipped().GetLeague(1500).LeagueType, LeagueType::Bronze);
    EXPECT_EQ(Shipped().GetLeague(1'000'000).LeagueType, LeagueType::Diamond);
    EXPECT_EQ(Shipped().GetRandomPointsRange(0), (IntRange{0, 1499}));
    EXPECT_EQ(Shipped().GetRandomPointsRange(1), (IntRange{1503, 2999}));
}

TEST_F(LeagueTest, AListAroundThePlayerHasHalfAboveAndHalfBelowEvenOutsideTheLeague) {
    const struct {
        int points;
        IntRange above;
        IntRange below;
    } cases[] = {
        {2000, {2001, 2999}, {1503, 1999}}, {100, {101, 2999}, {90, 99}}, {4000, {4001, 4010}, {1503, 3999}}};
    Random random(1);
    for (const auto& around : cases) {
        LeaderboardAccess::SetPlayerLeaderboardScore(around.points);
        LeaderboardDataLeague bronze = Shipped().Leagues[1];
        bronze.GenerateListAccordingToPlayer(random);
        const auto& list = bronze.PlayerDataHolder.GetSortedLeaderboardDataPlayers();
        ASSERT_EQ(list.size(), 30u);
        EXPECT_THAT(std::vector(list.begin(), list.begin() + 15), HavePointsIn(around.above));
        EXPECT_THAT(std::vector(list.begin() + 15, list.end()), HavePointsIn(around.below));
    }
}

TEST_F(LeagueTest, TheStripSlidesToALeagueAndOnlyTheLastSlideReportsItsEnd) {
    LeagueManager strip;
    strip.leagueTitle = Make<Label>();
    strip.holder = Make<UIRect>();
    for (int i = 0; i < 6; ++i) {
        auto& crown = Make<UIRect>().Object().Add<LeagueIcon>();
        crown.icon = crown.Object().AddChild("Crown").Add<UIRect>().Object().Add<Image>();
        strip.leagueIcons.emplace_back(crown);
    }
    std::vector<int> arrivals;
    strip.SetLeagueIcon(1, false, [&] { arrivals.push_back(1); });
    RunFor(0.5f);
    strip.SetLeagueIcon(3, true, [&] { arrivals.push_back(3); });
    strip.SetLeagueIcon(6, true);
    RunFor(1.1f);

    const LeagueSettings settings = LeaderboardSettings::Current().LeagueSettings;
    EXPECT_THAT(arrivals, testing::ElementsAre(3));
    EXPECT_EQ(strip.leagueTitle->Text(), "Gold League");
    EXPECT_FLOAT_EQ(strip.holder->AnchoredPosition().x, -489);
    EXPECT_EQ(strip.leagueIcons[1]->icon->sprite, settings.CompletedCrown);
    const LeagueIcon& gold = *strip.leagueIcons[3];
    EXPECT_EQ(gold.icon->sprite, settings.ActiveCrown);
    EXPECT_FLOAT_EQ(gold.icon->Object().LocalScale().x, 1.5f);
    EXPECT_EQ(gold.Object().Require<UIRect>().Size(), Vec2(150));
}

TEST_F(LeagueTest, ThePlainListFollowsThePlayersRowWithinItsBounds) {
    const LeaderboardScrollView view{Make<UIRect>().Object(), Make<UIRect>(), {0, 1000}};
    auto& row = view.GetRowCopy().Require<UIRect>();
    EXPECT_EQ(row.Object().Parent(), &view.Content->Object());
    for (const auto& [rowY, contentY] : {std::pair{-800.0f, 500.0f}, {-100, 0}, {-5000, 1000}}) {
        row.SetAnchoredPosition({0, rowY});
        view.UpdateContentPosition(row);
        EXPECT_FLOAT_EQ(view.Content->AnchoredPosition().y, contentY);
    }
}

}  // namespace
}  // namespace coilrun
