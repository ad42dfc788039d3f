#include <algorithm>
#include <optional>

#include <gtest/gtest.h>

#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/screen.h"
#include "engine/render/font.h"
#include "engine/scene/scene.h"
#include "engine/text/world_text.h"
#include "framework/score/score_manager.h"
#include "gameplay/fury/fury_controller.h"
#include "gameplay/pieces/bar.h"
#include "gameplay/pieces/block.h"
#include "gameplay/pieces/block_kinds.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_counter.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/bot.h"
#include "playtest/endless_run.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

constexpr int seeds = 50;

BallSnake& Snake() {
    return *BallSnakeManager::Player();
}

bool Crosses(Vec2 from, Vec2 to, const Rect& solid) {
    // Finer than a bar is thick, at any speed.
    constexpr int samples = 16;
    for (int i = 0; i <= samples; ++i) {
        if (solid.Contains(Lerp(from, to, static_cast<float>(i) / samples))) return true;
    }
    return false;
}

/// Where the characters of a figure of one line show, from its baseline to the top of its digits, with
/// its rim; nothing when it is not shown.
std::optional<Rect> Ink(const WorldText& text) {
    if (!text.IsActiveAndEnabled() || text.color.a <= 0 || text.PlainText().empty()) return std::nullopt;
    const Vec2 box = text.TextSize() * Vec2(text.Object().WorldScale());
    // A line is 1.3 sizes tall, with its baseline 0.3 sizes over its foot.
    const float size = box.y / 1.3f;
    const Vec2 centre = text.Object().Position();
    const float baseline = centre.y - box.y / 2 + 0.3f * size;
    const Vec2 rim(text.outlineWidth);
    return Rect::Between(Vec2(centre.x - box.x / 2, baseline) - rim,
                         Vec2(centre.x + box.x / 2, baseline + Font::capHeight * size) + rim);
}

/// Watches the player's head from step to step.
class Referee : public Component {
public:
    int timesThroughASolid = 0;
    /// Frames in which the count of balls over the head covered the number of the block that it pushed.
    int numbersCovered = 0;
    /// Frames of pushing a block whose number makes room for a badge.
    int framesOnBadges = 0;
    /// The longest that the head took to climb by its own height, without landing a hit.
    float longestStall = 0;
    /// The shortest step in fury, as a share of the snake's speed.
    float slowestInFury = infinity;

private:
    // Once every figure has taken its place for the frame.
    int OrderBand() const override { return 2; }

    void LateUpdate() override {
        const Block* block = Snake().CurrentHitBlock();
        if (!block || !Snake().MainBall()) return;
        const auto number = Ink(*block->valueTextComponent);
        const auto count = Ink(*Snake().Object().GetInChildren<BallSnake_BallCounter>()->valueTextComponent);
        if (number && count && number->Overlaps(*count)) ++numbersCovered;
        if (dynamic_cast<const FuryBlock*>(block) || dynamic_cast<const BonusBlock*>(block) ||
            dynamic_cast<const InterBlock*>(block))
            ++framesOnBadges;
    }

    void FixedStep() override {
        const Ball* head = Snake().MainBall();
        if (!head) return;
        const Vec2 position = head->Position();
        const bool sameHead = std::exchange(lastHead, head) == head;
        const Vec2 from = sameHead ? lastPosition : position;
        lastPosition = position;
        if (ThroughASolid(from, position)) ++timesThroughASolid;

        stall += Time::Delta();
        if (!sameHead || position.y > stallHeight + 0.5f) {
            stall = 0;
            stallHeight = position.y;
        }
        longestStall = std::max(longestStall, stall);
        if (sameHead && Snake().InFury())
            slowestInFury =
                std::min(slowestInFury, (position.y - from.y) / Time::Delta() / Snake().VerticalSpeed());
    }

    static bool ThroughASolid(Vec2 from, Vec2 to) {
        const auto block = [&](const Block* piece) {
            return Crosses(from, to, Rect::Around(piece->Position(), Vec2(2 * piece->Extent())));
        };
        const auto bar = [&](const Bar* piece) {
            return Crosses(from, to, Rect::Around(piece->Position(), {piece->Width(), piece->Height()}));
        };
        return std::ranges::any_of(BlockManager::Instance()->Blocks(), block) ||
               std::ranges::any_of(BarManager::Instance()->Bars(), bar);
    }

    const Ball* lastHead = nullptr;
    Vec2 lastPosition{};
    float stall = 0;
    float stallHeight = 0;
};

class FeelTest : public ::testing::Test {
protected:
    /// Plays a refereed endless run for each seed, and answers the median of their lengths.
    template <class Play>
    float MedianRun(Play play) {
        std::vector<float> lengths;
        float longestStall = 0;
        int framesOnBadges = 0;
        for (const std::uint64_t seed : SeedsFrom(1, seeds)) {
            Player player;
            StartEndlessRun(player, seed);
            auto& referee = Scene::Main().Create("Referee").Add<Referee>();
            play(player, referee);
            EXPECT_EQ(referee.timesThroughASolid, 0) << "seed " << seed;
            EXPECT_LT(referee.longestStall, 0.5f)
                << "seed " << seed << ": the longest that the head took to climb by its own height without a "
                << "hit, in seconds; the board's cell (src/gameplay/board/geometry.h) and the movement's "
                << "steering (TuneMovement in src/scene/board/board.cpp) must leave it a way through";
            EXPECT_EQ(referee.numbersCovered, 0) << "seed " << seed;
            framesOnBadges += referee.framesOnBadges;
            EXPECT_EQ(player.host.errors, std::vector<std::string>{}) << "seed " << seed;
            longestStall = std::max(longestStall, referee.longestStall);
            lengths.push_back(Game::Instance()->PlayTime());
        }
        std::ranges::sort(lengths);
        fmt::print(
            "runs of {:.1f} to {:.1f} s, median {:.1f} s; longest stall {:.2f} s; {} frames on badged "
            "blocks\n",
            lengths.front(), lengths.back(), lengths[seeds / 2], longestStall, framesOnBadges);
        return lengths[seeds / 2];
    }
};

TEST_F(FeelTest, ACarefulRunLasts) {
    EXPECT_GE(MedianRun([](Player& player, Referee&) { Bot(player, Bot::Style::Careful).Play(120); }), 45);
}

TEST_F(FeelTest, AnIdleRunIsSoonOver) {
    const auto idle = [](Player& player, Referee&) {
        while (Game::Instance()->IsPlaying() && Game::Instance()->PlayTime() < 120) player.RunFrame();
    };
    EXPECT_LT(MedianRun(idle), 20);
}

TEST_F(FeelTest, AWildFingerNeitherDrivesTheHeadThroughAnythingNorJamsIt) {
    MedianRun([](Player& player, Referee&) {
        Random hand(player.host.seed);
        Vec2 finger = Screen::Size() / 2.0f;
        player.Down(finger);
        for (int stroke = 0; stroke < 40; ++stroke) {
            // Flicks across the whole board in a frame, and long, steady pushes.
            const int frames = hand.Range(1, 60);
            const float pace = hand.Range(-1.0f, 1.0f) * (frames < 10 ? 600 : 25);
            for (int frame = 0; frame < frames; ++frame) {
                if (Snake().BallCount() < 10) Snake().Give(10);
                player.Move(finger += Vec2(pace, 0));
            }
        }
    });
}

TEST_F(FeelTest, AFuryKeepsItsSpeedThroughBlocksAndSeams) {
    MedianRun([](Player& player, Referee& referee) {
        // Up the middle of a column or along a seam, where the bars are taken out of the way.
        Snake().LaunchSnake({player.host.seed % 2 == 0 ? 0 : 1.05f, 0, 0}, false);
        Snake().furyController->StartFury(12);
        for (int frame = 0; frame < 600; ++frame) {
            BarManager::Instance()->ForEachNewestFirst([](Bar& bar) { bar.DestroyPoolInstance(); });
            if (frame == 30) referee.slowestInFury = infinity;
            player.RunFrame();
        }
        EXPECT_GT(referee.slowestInFury, 0.99f) << "seed " << player.host.seed;
        EXPECT_GT(ScoreManager::Instance()->Score(), 0);
    });
}

}  // namespace
}  // namespace coilrun
