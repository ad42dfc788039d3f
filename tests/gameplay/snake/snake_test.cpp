/*
 * Checks the snake as a chain of balls: how the body follows the head's trail, how balls are
 * added, cut and coloured, and what happens when a snake dies, continues or meets another. The
 * first fixture can drag the head by hand to give the trail a known shape. The second adds a rival
 * and stops both snakes, so that a contact happens just where a test places it. Results are read
 * from the ball lists, the items left on the board and the scores.
 */
#include "gameplay/board_fixture.h"
#include "gameplay/snake/ball_counter.h"
#include "kits/skin/skin_items.h"
#include "support/near.h"

namespace coilrun {
namespace {

using ::testing::ElementsAre;

class SnakeTest : public BoardTest {
protected:
    std::vector<int> Values() const {
        std::vector<int> values;
        for (const Ball* ball : player.Balls()) values.push_back(ball->Value());
        return values;
    }

    /// Walks the head by hand through the points, a frame each, before the run has started.
    void Drag(std::initializer_list<Vec2> points) {
        for (const Vec2 point : points) {
            player.MainBall()->Object().SetPosition({point, 0});
            RunFrames();
        }
    }

    // Index 0 is the head, and higher indices lie further back along the body.
    Vec2 At(int index) const { return player.Balls()[index]->Position(); }
};

TEST_F(SnakeTest, TheBodyLiesAlongTheTrailAndPilesUpWhereItEnds) {
    player.snakeOrientationMode = ESnakeOrientationMode::LookNextBall;
    Load();
    Drag({{0, 1}, {1, 1}});
    // Balls are 0.75 apart along a trail of length 2. Ball 1 lies 0.75 back round the corner, ball
    // 2 lies 1.5 back, and balls 3 and 4 would need 2.25 and 3, so both rest at the trail's start.
    EXPECT_THAT(At(1), Near(Vec2(0.25f, 1)));
    EXPECT_THAT(At(2), Near(Vec2(0, 0.5f)));
    EXPECT_THAT(At(3), Near(Vec2(0, 0)));
    EXPECT_THAT(At(4), Near(Vec2(0, 0)));
    EXPECT_THAT(player.Balls()[1]->Up(), Near(Vec2(1, 0)));
    // Ball 4 lies on ball 3, so there is no direction between them to look along and it keeps
    // facing up.
    EXPECT_THAT(player.Balls()[4]->Up(), Near(Vec2(0, 1)));

    Drag({{1, 11}});
    // Four gaps of 0.75 put the last ball 3 units behind the head, and the trail is cut there
    // because nothing behind it is in use.
    EXPECT_THAT(At(4), Near(Vec2(1, 8)));
    EXPECT_THAT(player.Trail().Points().back(), Near(Vec3(1, 8, 0)));
    const std::size_t points = player.Trail().Points().size();
    // Steps this small must not add points, or a slow head would make the trail grow with the
    // frame rate.
    Drag({{1, 11.03f}, {1, 11.06f}});
    EXPECT_EQ(player.Trail().Points().size(), points);
    // Where the trail was cut it ends, however long the stretch there was before.
    player.Give(2);
    Drag({{1, 11.06f}});
    EXPECT_THAT(At(6), Near(At(4)));
}

TEST_F(SnakeTest, BallsTakeTheirLooksFromTheSkinAndGetThemBackAfterAFury) {
    auto& skin = Make<Skin>();
    auto& fade = skin.Object().Add<SkinItem_ColorGradient>();
    fade.skinItemName = "Ball";
    fade.colors = {colors::black, colors::white};
    skins.skins.resize(1);
    Play();
    skins.SetSkin(0, &skin);
    const auto shade = [this] { return player.Balls()[1]->ballImage->color; };
    // The fade runs from head to tail, so with five balls the second is a quarter of the way from
    // black to white.
    EXPECT_FLOAT_EQ(shade().r, 0.25f);

    player.furyController->StartFury(0.5f);
    player.Give(4);
    RunFrames();
    // Balls added during the fury must take its look too, and not the fade of the skin.
    EXPECT_EQ(player.Balls()[8]->ballImage->color, player.MainBall()->ballImage->color);
    RunFor(0.5f);
    // Nine balls now share the fade, so the same ball is at 1/8. Restoring the colour it had
    // before the fury would give 0.25.
    EXPECT_FLOAT_EQ(shade().r, 0.125f);
}

TEST_F(SnakeTest, InTheColorModeANewColourEntersAtTheHead) {
    Load("Color");
    EXPECT_THAT(Values(), ElementsAre(0, 1, 2, 0, 1, 2, -1));
    // In this mode the argument is the colour of one new ball, not an amount: the count rises from
    // 7 to 8.
    player.Give(2);
    EXPECT_THAT(Values(), ElementsAre(2, 0, 1, 2, 0, 1, 2, -1));
    EXPECT_EQ(player.Balls()[1]->ballImage->color, colors::red);
}

TEST_F(SnakeTest, CuttingBurstsTheBallAndLeavesThoseBehindItAsItems) {
    player.startBallCount = 10;
    Load("Versus");
    // Balls 7, 8 and 9 are lost. The one that was cut bursts and the two behind it become items
    // worth 1, while the snake's score falls by 3.
    EXPECT_EQ(player.Cut(*player.Balls()[7]), 3);
    EXPECT_EQ(player.BallCount(), 7);
    ASSERT_EQ(items.BallItems().size(), 2U);
    EXPECT_EQ(items.BallItems()[0]->Value(), 1);
    EXPECT_EQ(player.SnakeScore(), -3);
}

TEST_F(SnakeTest, ACutBallsItemWearsItsSnakesSkinAndAPickupLaterTheGames) {
    auto& skin = Make<Skin>();
    auto& red = skin.Object().Add<SkinItem_Color>();
    red.skinItemName = "Ball";
    red.color = colors::red;
    auto& rivalSkin = Make<SkinUserSimple>();
    rivalSkin.skins.resize(1);
    rivalSkin.SetSkin(0, &skin);
    // The override dresses this snake in red while the game's own skin leaves balls white, which
    // tells the two sources apart.
    player.skinOverride = rivalSkin;
    player.startBallCount = 6;
    Load("Versus");
    const auto shows = [](const BallItem& item, const char* text, Color color) {
        EXPECT_EQ(item.valueTextComponent->Text(), text);
        EXPECT_EQ(item.BallImage->color, color);
    };
    // The same pooled copy each time, so that nothing of one use shows in the next.
    player.Cut(*player.Balls()[4]);
    BallItem& cut = *items.BallItems()[0];
    shows(cut, "1", colors::red);
    cut.Hit();
    BallItem& pickup = BallItemFactory::Instance()->CreateBallItem();
    pickup.SetValue(3);
    // The checks after this prove nothing about leftovers unless the pool really lent the same
    // object again.
    ASSERT_EQ(&pickup, &cut);
    shows(pickup, "3", colors::white);
    pickup.Hit();
    // The first cut left four balls, so this one bursts ball 2 and turns ball 3 into the single
    // item.
    player.Cut(*player.Balls()[2]);
    ASSERT_EQ(items.BallItems().size(), 1U);
    shows(*items.BallItems()[0], "1", colors::red);
}

TEST_F(SnakeTest, AnyAmountGivesASnakeThatCanBePlayed) {
    Load();
    // Amounts below 1 are raised to 1, so that there is a head, and the largest int is held at the
    // limit.
    for (const auto& [amount, count] : {std::pair(-7, 1), {0, 1}, {INT_MAX, BallSnake::maxBallCount}}) {
        player.SetBallAmount(amount);
        RunFrames();
        EXPECT_EQ(player.BallCount(), count);
    }
}

TEST_F(SnakeTest, AContinueRevivesWhereItDiedAndDestroysTheBlockThatKilledIt) {
    auto& counter = Make<BallSnake_BallCounter>();
    counter.ballSnake = player;
    counter.valueTextComponent = Make<WorldText>();
    Play();
    // A block of 9 outlasts the five balls, so the snake dies against it and it is still there
    // when the run ends.
    spawner.SpawnBlock(2, 2, 9);
    RunFor(3);
    EXPECT_TRUE(game.IsGameOver());
    EXPECT_FALSE(counter.valueTextComponent->Enabled());

    ContinueManager::Instance()->Continue();
    EXPECT_THAT(player.Position_Visual(), Near(Vec2(0, 2.9f), 0.02f));
    // A block left in place would hit the revived head again at once.
    EXPECT_TRUE(blocks.Blocks().empty());
    RunFrames();
    EXPECT_EQ(counter.valueTextComponent->Text(), "4");

    game.Restart();
    // Unlike a continue, a restart goes back to the origin and clears the score.
    EXPECT_EQ(player.Position_Visual(), Vec2(0));
    EXPECT_EQ(player.SnakeScore(), 0);
}

TEST_F(SnakeTest, DeathNeedNotEndTheRun) {
    movement.disableGameOverAtDeath = true;
    Play();
    player.Cut(*player.MainBall());
    // Balls given to a dead snake must not bring it back, even though the run goes on.
    player.Give(3);
    RunFrames();
    EXPECT_EQ(player.BallCount(), 0);
    EXPECT_TRUE(game.IsPlaying());
}

/// Two snakes that stand still until one is put on the other.
class SnakeContactTest : public BoardTest {
protected:
    // With both speeds at 0 the heads move just where a test puts them. The rival is a member, so
    // it exists before this body runs.
    SnakeContactTest() {
        movement.verticalSpeed = movement.verticalSpeedMax = 0;
        rival.Object().SetPosition({3, 0, 0});
    }

    // Lifting the rival's head stretches its body down the trail, 0.75 per ball, so ball 3 lies at
    // height 6.75. After a frame has laid it out, the player's head is put 0.1 beside the chosen
    // ball, with two frames for the contact to take effect.
    void Touch(int rivalBall) {
        rival.MainBall()->Object().SetPosition({3, 9, 0});
        RunFrames();
        player.MainBall()->Object().SetPosition(rival.Balls()[rivalBall]->Position() - Vec3(0.1f, 0, 0));
        RunFrames(2);
    }

    BallSnake& rival = AddSnake(Create("Rival"));
};

TEST_F(SnakeContactTest, EqualHeadsPassThroughEachOther) {
    player.startBallCount = rival.startBallCount = 1;
    Play("Versus");
    Touch(0);
    EXPECT_EQ(player.BallCount() + rival.BallCount(), 2);
    EXPECT_EQ(rival.Position_Visual(), Vec2(3, 9));
}

TEST_F(SnakeContactTest, ALongerHeadEatsTheOtherSnakeWhole) {
    int kills = 0;
    BallSnake::onVSPlayerEaten.Subscribe(this, [&] { ++kills; });
    rival.startBallCount = 4;
    Play("Versus");
    Touch(0);
    EXPECT_EQ(rival.BallCount(), 0);
    // Five balls beat four. The winner gains one ball however long the loser was, along with a
    // fury, a boost and the bonus of 5.
    EXPECT_EQ(player.BallCount(), 6);
    EXPECT_EQ(score.Score(), 1 + 5);
    EXPECT_TRUE(player.InFury() && player.boostController->BoostInProgress());
    EXPECT_EQ(kills, 1);
    EXPECT_EQ(Scene::Main().Find<PointFx>()->value, 5);
}

TEST_F(SnakeContactTest, ABodyIsBittenOffWhateverItsLength) {
    rival.startBallCount = 9;
    Play("Versus");
    Touch(3);
    // Contact at ball 3 leaves balls 0 to 2. The player's five are fewer than the rival's nine,
    // but length decides just between heads, and a bite brings no fury.
    EXPECT_EQ(rival.BallCount(), 3);
    EXPECT_EQ(player.BallCount(), 6);
    EXPECT_FALSE(player.InFury());
}

TEST_F(SnakeContactTest, ARunEndedByABiteEndsWithTheScoreThatTheBiteLeft) {
    rival.startBallCount = 9;
    Play("Versus");
    score.SetScore(14);
    int atTheEnd = 0;
    // The score is read inside the event, because a loss taken off after the event would reach its
    // listeners too late.
    Game::onGameOver.Subscribe(this, [&] { atTheEnd = score.Score(); });
    Touch(0);
    ASSERT_TRUE(game.IsGameOver());
    EXPECT_EQ(atTheEnd, 14 - 5);
    EXPECT_EQ(score.Score(), 14 - 5);
}

TEST_F(SnakeContactTest, AHeadDiesOnASnakeInFury) {
    player.startBallCount = 1;
    Play("Versus");
    rival.furyController->StartFury();
    Touch(3);
    EXPECT_TRUE(game.IsGameOver());
    // A body that would otherwise be bitten off stays whole during a fury, and its snake earns the
    // points.
    EXPECT_EQ(rival.BallCount(), 5);
    EXPECT_EQ(rival.SnakeScore(), 5);
}

}  // namespace
}  // namespace coilrun
