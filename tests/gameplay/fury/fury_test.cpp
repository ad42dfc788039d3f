/*
 * Checks when a fury starts, ends and counts, what value the next fury block gets, and when a
 * block may turn into one. RunFor moves the time on by hand, and furies already begun raise the
 * later values.
 */
#include "gameplay/board_fixture.h"

namespace coilrun {
namespace {

using FuryTest = BoardTest;

TEST_F(FuryTest, AFuryWithinAFuryNeitherRestartsNorShortensIt) {
    Play();
    fury.SetFuryDUrationBonus(3);
    // The duration of `TKRC_FuryParameters` (src/kits/remote/records.h), and the bonus.
    const float seconds = fury.FuryDuration();
    player.furyController->StartFury();
    RunFor(5);
    player.furyController->StartFury();
    player.furyController->StartFury(2);
    // Stops 0.1 before the first fury's end, and the next step goes 0.1 past it. A restarted fury
    // would still be running then, and one cut to two seconds would be over already.
    RunFor(seconds - 5 - 0.1f);
    EXPECT_TRUE(FuryManager::FuryInProgress());
    RunFor(0.2f);
    EXPECT_FALSE(FuryManager::FuryInProgress());
    EXPECT_EQ(fury.FuryCount(), 1);
}

TEST_F(FuryTest, ASnakeThatLeavesTheBoardLeavesItsFuryBehind) {
    Play();
    player.furyController->StartFury();
    player.Object().SetActive(false);
    player.Object().SetActive(true);
    EXPECT_FALSE(player.InFury());
}

TEST_F(FuryTest, EachFuryMakesTheNextBlockDearerWithinBounds) {
    Play();
    struct Case {
        int furies;
        int reduction;
        int value;
    };
    // The value is 25 plus 5 a fury, minus the reduction, held between 1 and 50: 3 furies and a
    // reduction of 4 give 25 + 15 - 4 = 36. The extreme counts must not overflow on the way.
    for (const Case test :
         {Case{0, 0, 25}, {3, 0, 40}, {3, 4, 36}, {INT_MAX, 0, 50}, {0, 25, 1}, {INT_MIN, INT_MAX, 1}}) {
        fury.SetFuryCount(test.furies);
        fury.SetBlockRedutionBonus(test.reduction);
        EXPECT_EQ(fury.StartFuryValue(), test.value);
    }
    modes.SetGameMode("Versus");
    game.Restart();
    EXPECT_EQ(fury.StartFuryValue(), 15);
}

TEST_F(FuryTest, AFuryBlockNeedsADearBlockAQuietPeriodAndNoFury) {
    Play();
    EXPECT_FALSE(Spawner::ShouldReplaceBlockWithFury(50));
    RunFor(5.1f);
    EXPECT_FALSE(Spawner::ShouldReplaceBlockWithFury(24));
    FuryManager::SetFuryAvailable(false);
    EXPECT_FALSE(Spawner::ShouldReplaceBlockWithFury(50));
    FuryManager::SetFuryAvailable(true);
    player.furyController->StartFury();
    EXPECT_FALSE(Spawner::ShouldReplaceBlockWithFury(50));
    player.furyController->StopFury();

    // The one fury begun so far makes the value 25 + 5 = 30, not the 45 passed in. The first block
    // ends the quiet period, so the second stays standard.
    spawner.SpawnBlockOrFuryBlock(0, 1, 45);
    spawner.SpawnBlockOrFuryBlock(1, 1, 45);
    EXPECT_EQ(BlockAt(0, 1)->Type(), BlockType::FURY);
    EXPECT_EQ(BlockAt(0, 1)->Value(), 30);
    EXPECT_EQ(BlockAt(1, 1)->Type(), BlockType::STANDARD);
}

}  // namespace
}  // namespace coilrun
