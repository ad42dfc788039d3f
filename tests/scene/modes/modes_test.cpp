/*
 * Plays levels, the endless mode and the color mode through a scripted player or the careful bot,
 * and checks board skins, the bookkeeping at a level's end, block colors, the roulette's rewards
 * and how long a color run lasts. Each test goes through Launch, which starts the game anew with
 * the given remote records, level and carried balls, so nothing from an earlier pass may be
 * counted on afterwards. Events report back through subscriptions held by the fixture, while the
 * rest is read from the managers.
 */
#include <algorithm>
#include <map>

#include <gtest/gtest.h>

#include "engine/render/sprite_renderer.h"
#include "engine/scene/scene.h"
#include "engine/ui/label.h"
#include "framework/continue/continue_manager.h"
#include "gameplay/bonus/bonus_block_manager.h"
#include "gameplay/leveling/level_manager.h"
#include "gameplay/pieces/block.h"
#include "gameplay/pieces/block_color_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "kits/money/money_manager.h"
#include "kits/skin/skin_items.h"
#include "kits/skin/skin_user.h"
#include "playtest/bot.h"
#include "progression/achievements/achievement_manager.h"
#include "progression/shops/skin_lock.h"
#include "scene/skins/skin_library.h"
#include "scene/widgets/theme.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

// It is an Entity so that it can be the subscriber of the game's events, which several tests
// listen to under `this`.
class ModesTest : public ::testing::Test, public Entity {
protected:
    void Launch(std::string records, int level = 1, int carriedBalls = 0) {
        player.records = std::move(records);
        // Reuses the host's seed, so a test that wants another board has to set player.host.seed
        // before calling Launch.
        player.Relaunch(player.host.seed, false,
                        {{std::string(LevelManager::level_keySave), level},
                         {std::string(LevelManager::savedBallCount_keySave), carriedBalls}});
        player.Wait(0.5);
    }

    static std::string BoardSkin() {
        return SkinManager::Instance()->GetSkin(SkinManager::boardLayer)->Object().Name();
    }

    Player player;
};

float Luminance(Color color) {
    return 0.2126f * std::pow(color.r, 2.2f) + 0.7152f * std::pow(color.g, 2.2f) +
           0.0722f * std::pow(color.b, 2.2f);
}

TEST_F(ModesTest, ALevelWearsItsSkinOfTheListThatTheRecordsName) {
    struct Case {
        const char* records;
        int level;
        const char* skin;
    };
    // Levels outside the plain range are covered too: -7 still gets a skin. An unknown type such
    // as 99 gives level 3 the same Dusk as no record at all, and with useColors off it keeps
    // Midnight.
    for (const Case& level : {Case{"{}", 3, "Dusk"},
                              {"{}", 13, "Midnight"},
                              {"{}", -7, "Midnight"},
                              {R"({"TKRC_LevelingColors": {"type": 1}})", 2, "Teal"},
                              {R"({"TKRC_LevelingColors": {"type": 2}})", 2, "MidnightCloud"},
                              {R"({"TKRC_LevelingColors": {"type": 3}})", 2, "TealBubble"},
                              {R"({"TKRC_LevelingColors": {"type": 4}})", 9, "DuskPlain"},
                              {R"({"TKRC_LevelingColors": {"type": 99}})", 3, "Dusk"},
                              {R"({"TKRC_LevelingSettings": {"useColors": false}})", 3, "Midnight"}}) {
        Launch(level.records, level.level);
        // Going through endless first puts Midnight on the board, so the skin checked below has to
        // be set by the switch back to levels.
        player.Tap("Mode.Endless");
        EXPECT_EQ(BoardSkin(), "Midnight");
        player.Tap("Mode.Levels");
        EXPECT_EQ(BoardSkin(), level.skin) << level.records;
    }
}

TEST_F(ModesTest, ALevelIsOneGameHoweverManyContinuesItTookAndOnlyALostOneIsPaid) {
    const struct {
        const char* what;
        bool continued;
        bool completed;
    } levels[] = {
        {"completed", false, true},
        {"completed after a continue", true, true},
        {"lost after a continue", true, false},
        {"lost", false, false},
    };
    const auto die = [this] {
        BallSnake& snake = *BallSnakeManager::Player();
        snake.Cut(*snake.MainBall());
        player.Wait(1);
    };
    for (const auto& [what, continued, completed] : levels) {
        SCOPED_TRACE(what);
        Launch("{}");
        // Rewards, achievements, analytics and the SDK's report of a finished game all hang on this.
        int confirmations = 0;
        // The fixture outlives each pass but confirmations does not, so the earlier lambda, which
        // refers to the last pass's counter, must go before a new one is added.
        ContinueManager::onGameOverConfirmed.Unsubscribe(this);
        ContinueManager::onGameOverConfirmed.Subscribe(this, [&] { ++confirmations; });
        const int played = AchievementManager::PlayCount();
        const int balls = MoneyManager::Instance()->GetMoney(ballMoneyName);
        player.Tap("Screen");
        player.Wait(1);
        if (continued) {
            // Without a video to offer, the death would be final at once.
            player.SetAdsEnabled(true);
            player.Wait(0.2);
            die();
            ASSERT_TRUE(ContinueManager::Instance()->Continue());
            player.Wait(1);
        }
        if (completed) {
            LevelManager::Instance()->NotifyLevelCompleted();
        } else {
            die();
            // A lost level waits at its game over for this tap, while a completed one goes back to
            // the cover by itself.
            player.Tap("Screen");
        }
        player.Wait(3);
        EXPECT_EQ(Game::Instance()->State(), EGameState::Cover);
        // Launch starts at level 1, so only a completed level moves on to 2.
        EXPECT_EQ(LevelManager::Level(), completed ? 2 : 1);
        EXPECT_EQ(confirmations, completed ? 0 : 1);
        EXPECT_EQ(AchievementManager::PlayCount(), played + 1);
        // The 5 balls are the pay for a lost level; a completed one counts as a game played but
        // neither pays here nor confirms a game over.
        EXPECT_EQ(MoneyManager::Instance()->GetMoney(ballMoneyName), balls + (completed ? 0 : 5));
        EXPECT_EQ(std::ranges::count(player.events, "game_finish"), completed ? 0 : 1);
    }
}

TEST_F(ModesTest, EveryBoardRepaintsTheBlocksReadablyAndLeavesTheRunAlone) {
    Launch("{}");
    player.Tap("Screen");
    for (Skin* skin : Scene::Main().Find<SkinLibrary>()->Object().GetAllInChildren<Skin>()) {
        // Skins of other layers live in the same library; those without a BlockBegin color are
        // passed over.
        if (!skin->GetSkinItem<SkinItem_ColorBase>("BlockBegin")) continue;
        SkinManager::Instance()->SetSkin(SkinManager::boardLayer, skin);
        const Block& placed = *BlockManager::Instance()->Blocks().front();
        // Its alpha fades it under the strip at the top of the screen.
        EXPECT_EQ(placed.colorImage->color.WithAlpha(1),
                  BlockColorManager::Instance()->GetBlockColor(placed.Value(), false));
        for (int value = 1; value <= 50; ++value) {
            const Color face = BlockColorManager::Instance()->GetBlockColor(value, false);
            // The contrast ratio of WCAG, with the ink as the darker color: a face must have a
            // luminance of more than 4 times the ink's, after 0.05 is added to both. ASSERT stops
            // at the first value that fails.
            ASSERT_GT((Luminance(face) + 0.05f) / (Luminance(theme::ink) + 0.05f), 4) << BoardSkin() << value;
        }
    }
    // Changing skins in the middle of a run must neither end it nor leave the level mode.
    EXPECT_TRUE(Game::Instance()->IsPlaying() && LevelManager::LevelingActive());
}

TEST_F(ModesTest, PlayingWinsEachRouletteReward) {
    std::map<std::string, bool> tookEffect;
    int ballsBefore = 0;
    // Every block is a bonus block and the wheel is quick, so that one long level brings many draws.
    Launch(R"({"TKRC_BonusBlock": {"enabled": true, "spawnLinePeriod": 0, "spawnLineDelta": 0,
        "allowBonusInFury": true, "animationDuration": 0}, "TKRC_FuryParameters": {"duration": 0.1}})",
           40, 3000);
    const BallSnake& snake = *BallSnakeManager::Player();
    // Called while the bot takes a step, so ballsBefore still holds the count from before that
    // step: 120 balls then must be 130 now.
    BonusBlockManager::OnBonusApplied.Subscribe(this, [&] {
        const std::string& reward = BonusBlockManager::Instance()->text->Text();
        // Other balls may be won or lost in the same step and spoil the sum, so one exact match is
        // enough and later misses do not undo it.
        if (reward == "+10 balls") tookEffect[reward] |= snake.BallCount() == ballsBefore + 10;
        if (reward == "Fury!") tookEffect[reward] = snake.InFury();
        if (reward == "Blast!") tookEffect[reward] = BlockManager::Instance()->Blocks().empty();
    });
    player.Tap("Screen");
    Bot bot(player, Bot::Style::Careful);
    // Ends when the bot can go no further or when all three rewards have been seen to work.
    do {
        ballsBefore = snake.BallCount();
    } while (bot.Step() &&
             std::ranges::count(tookEffect, true, [](const auto& reward) { return reward.second; }) < 3);
    // Comparing the whole map also fails if a reward was never drawn, as its key is then missing.
    EXPECT_EQ(tookEffect,
              (std::map<std::string, bool>{{"+10 balls", true}, {"Blast!", true}, {"Fury!", true}}));
}

TEST_F(ModesTest, PickingBlocksByColorMakesATypicalRunLastHalfAMinute) {
    constexpr int runs = 11;
    int survived = 0;
    for (const std::uint64_t seed : SeedsFrom(1, runs)) {
        // Set before Launch, which passes it on to the new game.
        player.host.seed = seed;
        Launch("{}");
        player.Tap("Mode.Color");
        player.Tap("Screen");
        Bot(player, Bot::Style::Careful).Play(30);
        if (Game::Instance()->IsPlaying()) ++survived;
    }
    // Integer division makes this more than 5, so at least 6 of the 11 runs must still be going
    // after 30 seconds, which puts the median run past that mark.
    EXPECT_GT(survived, runs / 2);
}

}  // namespace
}  // namespace coilrun
