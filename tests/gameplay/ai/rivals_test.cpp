/*
 * Checks how computer snakes are released, dressed and ranked, and how their brains plan.
 * SpawnTest moves the view or the snakes and counts what the AIManager lets in, while BrainTest
 * fixes a small grid and reads the path a rival has chosen. Most rivals stand still, so a plan
 * changes because the board did and not because the snake moved on. Lines and columns run as in
 * the search: coordinates name the line first, spawner calls the column.
 */
#include <chrono>
#include <set>
#include <thread>

#include "engine/core/time.h"
#include "gameplay/ai/rival_fixture.h"
#include "kits/skin/skin_items.h"

namespace coilrun {
namespace {

using ::testing::AllOf;
using ::testing::Ge;
using ::testing::Le;

class SpawnTest : public RivalTest {
protected:
    void MoveViewTo(float y) {
        spawner.Object().SetPosition({0, y, 0});
        RunFrames(2);
    }
};

TEST_F(SpawnTest, StartBallsAreHalfThePlayersWithinBounds) {
    // Halves go to the even number: 13 gives 6.5 and so 6, 15 gives 7.5 and so 8. The result is
    // then held between 5 and 11: 9 gives 4.5 and ends at 5, 30 gives 15 and ends at 11.
    for (const auto& [players, own] : {std::pair{30, 11}, {9, 5}, {13, 6}, {15, 8}, {0, 5}})
        EXPECT_EQ(rivals.ComputeStartBallCount(players), own) << players;
}

TEST_F(SpawnTest, APointReleasesASlowerSnakeAheadAndThenAFasterOneBehind) {
    Play("Versus");
    spawner.SpawnAI(0, 6);
    spawner.SpawnAI(1, 6);
    RunFrames(2);
    // The second request on the same line adds no point.
    EXPECT_EQ(rivals.AISpawnPointCount(), 1);
    EXPECT_EQ(rivals.AICount(), 0);

    MoveViewTo(2);
    ASSERT_EQ(rivals.AICount(), 1);
    const BallSnake& ahead = *rivals.AIs()[0]->snake;
    EXPECT_NEAR(ahead.Position_Visual().y, 12.6f, 0.01f);
    EXPECT_THAT(ahead.SnakeScore(), AllOf(Ge(-100), Le(-51)));
    // A lower number is a better place: the rival ahead holds 99 here, and further down the one
    // behind gets 100 while the player has 99.
    EXPECT_EQ(ahead.placement->Value(), 99);

    // The first snake drops out of the race, which frees a place behind the player.
    MoveHead(player, {0, 20});
    // Cutting at the main ball takes the whole snake out, so the rival counted below is a new one.
    ahead.ai->snake->Cut(*ahead.MainBall());
    MoveViewTo(24.25f);
    ASSERT_EQ(rivals.AICount(), 1);
    EXPECT_THAT(rivals.AIs()[0]->snake->SnakeScore(), AllOf(Ge(50), Le(99)));
    EXPECT_EQ(rivals.AIs()[0]->snake->placement->Value(), 100);
    EXPECT_EQ(player.placement->Value(), 99);
    EXPECT_EQ(rivals.AISpawnPointCount(), 0);
}

TEST_F(SpawnTest, NoPointIsPlacedWhileTheBoardIsFullOrARivalLeads) {
    Play("Versus");
    const AI& rival = AddRival({3, 2});
    EXPECT_TRUE(rivals.CanSpawnAISpawnPoint(0, 0));
    // The lead that blocks a point is reached somewhere between 2, which was still allowed, and
    // 2.2.
    MoveHead(*rival.snake, {3, 2.2f});
    EXPECT_FALSE(rivals.CanSpawnAISpawnPoint(0, 0));
    // Takes the lead away again, so that the next refusal is due to the count alone.
    MoveHead(*rival.snake, {3, 0});
    rivals.maxAICount = 1;
    EXPECT_FALSE(rivals.CanSpawnAISpawnPoint(0, 0));

    game.Restart();
    EXPECT_EQ(rivals.AICount(), 0);
    // With no rivals left and none allowed, the board counts as full.
    rivals.maxAICount = 0;
    EXPECT_FALSE(rivals.CanSpawnAISpawnPoint(0, 0));
}

TEST_F(SpawnTest, TheBoardIsBuiltAheadOfTheLeadingRival) {
    Play("Versus");
    const AI& rival = AddRival({3, 18});
    RunFor(1);
    EXPECT_GT(spawner.NextLinePosition(), rival.snake->TopY() + rivals.spawnTopOffset);
}

TEST_F(SpawnTest, ARivalWearsAnySkinButThePlayers) {
    auto& list = Make<SkinList>();
    list.skins = {Make<Skin>(), Make<Skin>(), Make<Skin>()};
    // The player wears the second skin of the list in layer 1, so the first and the third remain
    // for the rivals.
    skins.skins = {nullptr, list.skins[1]};
    model.snake->skinOverride = model.Object().Add<SkinUserSimple>();
    model.snake->skinOverride->skins.resize(2);
    auto& dresser = model.Object().Add<AI_SelectSkin>();
    dresser.ai = model;
    dresser.snakeSkins = list;
    Play("Versus");

    std::set<const Skin*> worn;
    // If both skins are equally likely, 30 draws miss one of them about once in 500 million runs.
    for (int i = 0; i < 30; ++i) {
        AI& ai = AIFactory::Instance()->CreateAI();
        worn.insert(ai.snake->skinOverride->GetSkin(SkinManager::snakeLayer));
        ai.DestroyPoolInstance();
    }
    EXPECT_EQ(worn, (std::set<const Skin*>{list.skins[0], list.skins[2]}));
}

TEST_F(SpawnTest, AGameOfVersusHasTheBallsOfEverySkinDrawnAheadAtEveryScale) {
    for (const char* name : {"a", "b"})
        WriteAsset(fmt::format("art/balls/{}.svg", name), R"(<svg xmlns="http://www.w3.org/2000/svg"/>)");
    auto& list = Make<SkinList>();
    list.skins = {Make<Skin>(), Make<Skin>(), Make<Skin>()};
    auto& sequence = list.skins[0]->Object().Add<SkinItem_SpriteSequence>();
    sequence.skinItemName = "Ball";
    sequence.sprites = {Sprite("balls/a"), Sprite("balls/b")};
    auto& single = list.skins[1]->Object().Add<SkinItem_Sprite>();
    single.skinItemName = "Ball";
    // The same document as in the sequence. It must be drawn once for both, or the count would
    // reach nine instead of six.
    single.sprite = Sprite("balls/b");
    // The third has plain discs, which are drawn in no time.
    Make<AI_PrepareSkins>().snakeSkins = list;
    host.wantsPicture = true;

    Play("Versus");
    // Two documents at three scales each, while the frames go on.
    for (int wait = 0; wait < 5000 && host.svgsRasterised < 6; ++wait)
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    game.Restart();
    Play("Versus");
    // Gives drawing in the background time to show; a second game must add nothing to the six.
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
    EXPECT_EQ(host.svgsRasterised, 6);
}

/// The grid holds the lines 0 to 6, and the player is out of the way.
class BrainTest : public RivalTest {
protected:
    BrainTest() {
        // Keeps the player's snake from getting into the rivals' way or plans.
        player.Object().SetPosition({-5, -9, 0});
        Play("Versus");
        grid.GetOrCreateLine(0);
        grid.GetOrCreateLine(6);
    }

    Coordinates EndOfPlan(const AI& ai) const {
        // The path must not be empty, as back() has no meaning then.
        return grid.WorldPositionToCoordinates(ai.brain->PathToItemTarget().back());
    }
};

TEST_F(BrainTest, ItPlansForTheFittestItemThatIsNoDeadEndAndElseForTheTop) {
    const AI& rival = AddRival({0, 1.5f});
    EXPECT_EQ(EndOfPlan(rival), (Coordinates{6, 2}));

    spawner.SpawnBall(2, 0, 9);
    spawner.SpawnBall(2, 3, 1);
    RunFrames();
    EXPECT_EQ(EndOfPlan(rival), (Coordinates{3, 2}));

    spawner.SpawnBar(0, 2, 1);
    spawner.SpawnBlock(0, 4, 50);
    spawner.SpawnBall(0, 3, 9);
    RunFrames();
    EXPECT_EQ(rival.brain->ItemTarget()->Value(), 9);
    EXPECT_EQ(EndOfPlan(rival).i, 6);
}

TEST_F(BrainTest, ItSteersThroughTheGapOfABarrage) {
    // Leaves column 3 as the only opening.
    for (const int column : {0, 1, 2, 4}) spawner.SpawnBlock(column, 4, 50);
    spawner.SpawnBall(3, 6, 3);
    rivals.simulatedFinger_SpringStiffness = 40;
    rivals.simulatedFinger_SpringFriction = 11;
    const AI& rival = AddRival({0, 0});
    movement.verticalSpeed = 2;
    while (rival.snake->MainBall() && rival.Position_Visual().y < 11 && Time::Elapsed() < 20) RunFrames();
    EXPECT_GE(rival.Position_Visual().y, 11);
    // Still the 5 balls it entered with, so it went round the blocks and not into one.
    EXPECT_EQ(rival.snake->BallCount(), 5);
}

TEST_F(BrainTest, APlanIsMadeAgainOnceABlockOrTheGridChanges) {
    // Every way to the top breaks a block of line 3, the cheapest beside the rival's column.
    for (int column = 0; column < 5; ++column) spawner.SpawnBlock(column, 3, column == 1 ? 1 : 3);
    const AI& rival = AddRival({0, 1.5f});
    const auto columnCrossed = [&] {
        rival.brain->UpdatePath();
        for (const Vec2 point : rival.brain->PathToItemTarget()) {
            if (const Coordinates cell = grid.WorldPositionToCoordinates(point); cell.i == 3) return cell.j;
        }
        return -1;
    };
    EXPECT_EQ(columnCrossed(), 1);
    // All five blocks now cost the same, so straight up through the rival's own column 2 is
    // cheapest.
    BlockAt(1, 3)->SetValue(3);
    EXPECT_EQ(columnCrossed(), 2);
    // Closes column 2 one line earlier. Either side will do as a way round, so only the old column
    // is ruled out.
    spawner.SpawnBlock(2, 2, 50);
    EXPECT_NE(columnCrossed(), 2);
}

TEST_F(BrainTest, ASecondInOneCellBringsANewPlan) {
    AddRival({0, -0.5f});
    // The rival has no speed and stays in its cell; 0.9 seconds are too few for a new plan, and
    // 1.1 in all are enough for exactly one.
    RunFor(0.9f);
    EXPECT_EQ(Logged("UpdatePath : because idle"), 0);
    RunFor(0.2f);
    EXPECT_EQ(Logged("UpdatePath : because idle"), 1);
}

}  // namespace
}  // namespace coilrun
