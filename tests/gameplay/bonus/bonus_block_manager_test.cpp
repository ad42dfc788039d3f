/*
 * Runs the bonus roulette against the clock and checks when it pays its balls and what cuts it
 * short. The fixture builds the panel by hand and stops the snake on an empty board, so a rise in
 * the ball count comes from a reward.
 */
#include "gameplay/bonus/bonus_block_manager.h"

#include "engine/ui/label.h"
#include "gameplay/board_fixture.h"

namespace coilrun {
namespace {

class RouletteTest : public BoardTest {
protected:
    RouletteTest() {
        movement.verticalSpeed = 0;
        roulette.UI = Make<CanvasGroup>().Object();
        roulette.iconSwaper = roulette.UI->AddChild("Frame").AddChild("Icon").Add<Image>();
        roulette.text = roulette.UI->AddChild("Text").Add<Label>();
        // A single reward leaves nothing to chance: a payment is 10 balls.
        roulette.rewards = {{BonusBlockRewardType::GAIN_BALLS, {}, "Balls"}};
        Play();
    }

    BonusBlockManager& roulette = Make<BonusBlockManager>();
};

// By 2.3 seconds the name shows but nothing is paid, by 2.8 the 10 balls are in, and by 3.8 the
// roulette is over.
TEST_F(RouletteTest, ItShufflesThenShowsThenRewardsThenGoes) {
    roulette.Trigger();
    RunFor(1.9f);
    EXPECT_EQ(roulette.text->Text(), "");
    RunFor(0.4f);
    EXPECT_EQ(roulette.text->Text(), "Balls");
    EXPECT_EQ(player.BallCount(), 5);
    RunFor(0.5f);
    EXPECT_EQ(player.BallCount(), 15);
    EXPECT_TRUE(BonusBlockManager::IsShuffling());
    RunFor(1);
    EXPECT_FALSE(BonusBlockManager::IsShuffling());
}

// A first bonus cut off at 1.0 or 2.3 seconds is lost, so 10 balls arrive in all; at 3.3 it has
// already paid, which makes 20.
TEST_F(RouletteTest, ASecondBonusTakesThePlaceOfTheFirstAtAnyMoment) {
    // While it shuffles, while the result throbs, and while the panel fades after paying.
    for (const auto& [seconds, paid] : {std::pair{1.0f, 10}, {2.3f, 10}, {3.3f, 20}}) {
        const int before = player.BallCount();
        roulette.Trigger();
        RunFor(seconds);
        roulette.Trigger();
        RunFor(1);
        EXPECT_TRUE(BonusBlockManager::IsShuffling()) << seconds;
        EXPECT_EQ(roulette.iconSwaper->Object().WorldScale().x, 1) << seconds;
        RunFor(3);
        EXPECT_EQ(player.BallCount() - before, paid) << seconds;
    }
}

TEST_F(RouletteTest, AGameOverEndsItUnpaidAndTheLastBallStartsNone) {
    roulette.Trigger();
    RunFor(1);
    game.GameOver();
    EXPECT_FALSE(BonusBlockManager::IsShuffling());
    roulette.Trigger();
    // Long enough for a roulette to pay, had one started.
    RunFor(4);
    EXPECT_EQ(player.BallCount(), 5);
}

}  // namespace
}  // namespace coilrun
