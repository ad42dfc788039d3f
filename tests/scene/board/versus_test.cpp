#include <algorithm>
#include <cmath>
#include <map>
#include <optional>
#include <set>
#include <sstream>

#include <gtest/gtest.h>

#include "engine/render/camera.h"
#include "engine/scene/scene.h"
#include "engine/storage/resources.h"
#include "engine/ui/label.h"
#include "framework/score/score_displays.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/board/geometry.h"
#include "gameplay/board/grid.h"
#include "gameplay/board/spawner.h"
#include "gameplay/names/username.h"
#include "gameplay/pieces/ball_item.h"
#include "gameplay/pieces/block.h"
#include "gameplay/pieces/point_fx.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_counter.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "gameplay/versus/placement_manager.h"
#include "gameplay/versus/score_manager_coilrun.h"
#include "playtest/bot.h"
#include "playtest/endless_run.h"
#include "support/seeds.h"

namespace coilrun {
namespace {

// Each seed is played by a player of its own, from a store of its own, unless a test says otherwise: the name
// stored by the seed before would change the width of the tags.

constexpr int seeds = 61;
constexpr double longestRun = 80;

double Quantile(std::vector<double> values, double share) {
    std::ranges::sort(values);
    return values.at(static_cast<std::size_t>(share * static_cast<double>(values.size() - 1)));
}

/// Follows the rivals from frame to frame. Its figures are in seconds.
class Spectator {
public:
    /// Between one rival coming into view and the next.
    std::vector<double> waits;
    /// The longest that a rival neither climbed nor hit anything.
    double longestStall = 0;
    /// Rivals by the column that they entered from.
    std::map<int, int> entries;

    void BeginRun() {
        rivals.clear();
        lastEntry = 0;
    }

    void Watch(double now) {
        std::erase_if(rivals, [](const auto& rival) { return !rival.first->snake->MainBall(); });
        for (const AI* ai : AIManager::Instance()->AIs()) {
            if (!ai->snake->MainBall()) continue;
            if (!rivals.contains(ai)) ++entries[ColumnOf(*ai)];
            Follow(*ai->snake, rivals[ai], now);
        }
    }

private:
    struct Rival {
        float height = 0;
        int balls = 0;
        double lastProgress = 0;
        bool seen = false;
    };

    void Follow(const BallSnake& snake, Rival& rival, double now) {
        const float height = snake.TopY();
        if (std::abs(height - rival.height) > 0.5f || snake.BallCount() != rival.balls)
            rival = {height, snake.BallCount(), now, rival.seen};
        longestStall = std::max(longestStall, now - rival.lastProgress);

        const bool inView = height > Spawner::Instance()->Bottom() && height < Spawner::Instance()->Top();
        if (inView && !std::exchange(rival.seen, true)) waits.push_back(now - std::exchange(lastEntry, now));
    }

    static int ColumnOf(const AI& ai) {
        return Spawner::Instance()->grid->WorldPositionToCoordinates(ai.Position_Physical()).j;
    }

    std::map<const AI*, Rival> rivals;
    double lastEntry = 0;
};

TEST(VersusFeelTest, RivalsKeepComingFromEveryColumnAndMovingAndACarefulPlayerClimbs) {
    // One player for every seed, as the rivals do not read the store.
    Player player;
    Spectator spectator;
    std::vector<double> placesGained;
    for (const std::uint64_t seed : SeedsFrom(1, seeds)) {
        StartRun(player, seed, "Mode.Versus");
        spectator.BeginRun();
        Bot bot(player, Bot::Style::Careful);
        for (double now = 0; now < longestRun && bot.Step(); now += Player::frameSeconds)
            spectator.Watch(now);
        placesGained.push_back(100 - ScoreManager_Coilrun::Instance_Coilrun()->Placement());
        ASSERT_EQ(player.host.errors, std::vector<std::string>()) << "seed " << seed;
    }
    // Bounds that hold from any first seed: from thirty far apart, the median run gained 9 to 17 places,
    // rivals came every 3.8 to 4 s (nine in ten within 5.8 s), and none stood still for more than 3 s.
    EXPECT_GE(Quantile(placesGained, 0.5), 6);
    EXPECT_LT(Quantile(spectator.waits, 0.5), 5);
    EXPECT_LT(Quantile(spectator.waits, 0.9), 9);
    EXPECT_LT(spectator.longestStall, 4);
    // Each column, the edges too, is where about a fifth of them come from.
    int rivals = 0;
    for (const auto& [column, count] : spectator.entries) rivals += count;
    for (int column = 0; column < Spawner::Instance()->grid->Width(); ++column)
        EXPECT_GT(spectator.entries[column], rivals / 10) << "column " << column;
}

/// As large as it is drawn: the points swell as they come out.
Rect Around(const WorldText& text) {
    return Rect::Around(text.Object().Position(),
                        text.TextSize() * glm::abs(Vec2(text.Object().WorldScale())));
}

/// What shows of a figure on the board, or nothing.
std::optional<Rect> Shown(const WorldText& text) {
    if (!text.IsActiveAndEnabled() || text.color.a <= 0 || text.PlainText().empty()) return std::nullopt;
    const Rect seen = Around(text);
    const bool drawn = seen.width > 0 && seen.height > 0;
    return drawn && seen.Overlaps(Camera::Main()->VisibleBounds()) ? std::optional(seen) : std::nullopt;
}

/// The figures that a tag must leave readable: the other tags, every count of balls and every pickup's
/// number, by who shows them.
std::vector<std::pair<std::string, Rect>> Figures();

TEST(VersusTagTest, ItStaysReadableBesideTheBlockThatItsSnakeIsPushingInto) {
    int framesPushing = 0;
    // On 22 a block comes down right over the head, and only the places beside the head clear it.
    for (const std::uint64_t seed : Seeds({1, 2, 3, 4, 22})) {
        Player player;
        StartRun(player, seed, "Mode.Versus");
        Bot bot(player, Bot::Style::Careful);
        double pushing = 0;
        while (Game::Instance()->PlayTime() < 40 && bot.Step()) {
            const BallSnake& snake = *BallSnakeManager::Player();
            const Block* block = snake.CurrentHitBlock();
            pushing = block && snake.MainBall() && block->BottomY() > snake.TopY() - 0.1f
                          ? pushing + Player::frameSeconds
                          : 0;
            // It glides aside within a moment.
            if (pushing < 0.3) continue;
            const WorldText& place = *snake.placement->textComponent;
            const WorldText& name = *snake.placement->Object().Get<Username>()->textComponent;
            const Rect face = Rect::Around(block->Position(), Vec2(1.8f));
            for (const WorldText* line : {&place, &name}) {
                const auto seen = Shown(*line);
                ASSERT_FALSE(seen && face.Overlaps(*seen)) << "seed " << seed;
            }
            // Where another figure is near, every place beside the block may be taken.
            const Vec2 head = snake.MainBall()->Position();
            const std::string own = "of " + name.PlainText();
            if (std::ranges::any_of(Figures(), [&](const auto& figure) {
                    return !figure.first.ends_with(own) && glm::distance(figure.second.Centre(), head) < 3.5f;
                }))
                continue;
            ++framesPushing;
            ASSERT_TRUE(Shown(place) && Shown(name))
                << "seed " << seed << " at " << Game::Instance()->PlayTime() << " s";
        }
    }
    EXPECT_GT(framesPushing, 60);
}

std::vector<std::pair<std::string, Rect>> Figures() {
    std::vector<std::pair<std::string, Rect>> figures;
    const auto add = [&](std::string who, const WorldText& text) {
        if (const auto seen = Shown(text)) figures.emplace_back(std::move(who), *seen);
    };
    for (const BallSnake* snake : BallSnakeManager::Instance()->Snakes()) {
        if (!snake->MainBall()) continue;
        const std::string name = snake->placement->Object().Get<Username>()->textComponent->PlainText();
        add("the count of " + name,
            *snake->Object().GetInChildren<BallSnake_BallCounter>()->valueTextComponent);
        add("the tag of " + name, *snake->placement->textComponent);
        add("the tag of " + name, *snake->placement->Object().Get<Username>()->textComponent);
    }
    for (const BallItem* item : BallItemManager::Instance()->BallItems())
        add("a pickup", *item->valueTextComponent);
    return figures;
}

/// What a kill's points touch, or nothing: a figure on the board, or a block's number.
std::string CoveredBy(const PointFx& points) {
    const auto seen = Shown(*points.valueText);
    if (!seen) return "";
    for (const auto& [who, figure] : Figures()) {
        if (seen->Overlaps(figure)) return who;
    }
    for (const Block* block : BlockManager::Instance()->Blocks()) {
        if (const auto number = Shown(*block->valueTextComponent); number && seen->Overlaps(*number))
            return "a block of " + block->valueTextComponent->PlainText();
    }
    return "";
}

TEST(VersusFeelTest, AtTheEndOfARunTheStripAndThePanelShowTheScoreThatIsKept) {
    int ended = 0;
    for (const std::uint64_t seed : SeedsFrom(3101, 12)) {
        Player player;
        StartRun(player, seed, "Mode.Versus");
        Bot bot(player, Bot::Style::Careful);
        while (Game::Instance()->PlayTime() < 80 && bot.Step()) {
        }
        if (!Game::Instance()->IsGameOver()) continue;
        ++ended;
        // As the panel fades in over the strip.
        player.Wait(0.3);
        const std::string kept = ScoreManager_Coilrun::Instance_Coilrun()->ScoreDisplay();
        for (const ScoreCounter* counter : Scene::Main().FindAll<ScoreCounter>())
            EXPECT_EQ(counter->textComponent->Text(), kept) << "seed " << seed;
    }
    // About half of the careful runs end within the time, whoever took the last balls: from twenty bases, 3
    // to 9 of the 12.
    EXPECT_GE(ended, 1);
}

/// Puts a rival of one ball on the head of the player's snake, which eats it whole at once. Rivals met in
/// play may bite the player first, whatever its blocks do.
void KillARival() {
    const BallSnake& snake = *BallSnakeManager::Player();
    AI& rival = AIFactory::Instance()->CreateAI();
    rival.Object().SetPosition(snake.MainBall()->Position() + Vec3(0, 0.4f, 0));
    rival.snake->SetStartBallCount(1);
    rival.snake->SetSnakeScore(snake.SnakeScore());
    PlacementManager::Instance()->NotifySpawnAI(true);
}

TEST(VersusFeelTest, AKillShowsItsPointsInViewForAMoment) {
    for (const std::uint64_t seed : Seeds({1, 401, 701})) {
        SCOPED_TRACE(fmt::format("seed {}", seed));
        Player player;
        StartRun(player, seed, "Mode.Versus");
        KillARival();
        for (int frame = 0; frame < 10 && !Scene::Main().Find<PointFx>(); ++frame) player.RunFrame();
        const PointFx* points = Scene::Main().Find<PointFx>();
        ASSERT_NE(points, nullptr);
        // Placed in the very frame that shows them, over the head of the killer.
        EXPECT_EQ(CoveredBy(*points), "") << "as they come out";

        for (int frame = 0; frame < 30; ++frame) {
            player.RunFrame();
            EXPECT_EQ(CoveredBy(*points), "") << "at frame " << frame;
        }
        EXPECT_EQ(points->valueText->Text(), "+5");
        EXPECT_TRUE(Camera::Main()->VisibleBounds().Contains(points->valueText->Object().Position()));
        player.Wait(0.4);
        EXPECT_TRUE(points->PoolInstanceIsDestroyed());
    }
}

TEST(VersusFeelTest, AKillsPointsInPlayTouchNoOtherFigure) {
    int kills = 0;
    for (const std::uint64_t seed : SeedsFrom(1, 20)) {
        Player player;
        StartRun(player, seed, "Mode.Versus");
        Bot bot(player, Bot::Style::Careful);
        std::vector<const PointFx*> shown;
        while (Game::Instance()->PlayTime() < 60 && bot.Step()) {
            const std::vector<const PointFx*> before = std::exchange(shown, {});
            for (const PointFx* points : Scene::Main().FindAll<PointFx>()) {
                kills += std::ranges::find(before, points) == before.end() ? 1 : 0;
                shown.push_back(points);
                ASSERT_EQ(CoveredBy(*points), "")
                    << "seed " << seed << " at " << Game::Instance()->PlayTime();
            }
        }
    }
    // The careful bot kills a few rivals a run, on any seeds: these twenty see dozens.
    EXPECT_GE(kills, 20);
}

/// Every block's number that shows.
std::vector<Rect> BlockNumbers() {
    std::vector<Rect> numbers;
    for (const Block* block : BlockManager::Instance()->Blocks()) {
        if (const auto number = Shown(*block->valueTextComponent)) numbers.push_back(*number);
    }
    return numbers;
}

/// The lines of the tags that show.
std::vector<const WorldText*> TagLines() {
    std::vector<const WorldText*> lines;
    for (const BallSnake* snake : BallSnakeManager::Instance()->Snakes()) {
        if (!snake->MainBall()) continue;
        for (const WorldText* line : {snake->placement->textComponent.Get(),
                                      snake->placement->Object().Get<Username>()->textComponent.Get()}) {
            if (Shown(*line)) lines.push_back(line);
        }
    }
    return lines;
}

/// How far apart two colours stand in light, as the ratio of their relative luminances.
float Contrast(Color a, Color b) {
    const auto luminance = [](Color color) {
        const auto linear = [](float c) {
            return c <= 0.04045f ? c / 12.92f : std::pow((c + 0.055f) / 1.055f, 2.4f);
        };
        return 0.2126f * linear(color.r) + 0.7152f * linear(color.g) + 0.0722f * linear(color.b);
    };
    const float first = luminance(a);
    const float second = luminance(b);
    return (std::max(first, second) + 0.05f) / (std::min(first, second) + 0.05f);
}

TEST(VersusTagTest, NoTagOrCountCoversAnotherFigureAndEveryTagReadsOnAnyGroundAtAnyShape) {
    for (const glm::ivec2 screen : {glm::ivec2(540, 1260), glm::ivec2(540, 960), glm::ivec2(540, 720)}) {
        for (const std::uint64_t seed : SeedsFrom(1, 2)) {
            SCOPED_TRACE(fmt::format("seed {} at {}x{}", seed, screen.x, screen.y));
            Player player;
            player.host.display = Display::OfPhone(screen);
            StartRun(player, seed, "Mode.Versus");
            Bot bot(player, Bot::Style::Careful);
            for (int frame = 0; frame < 30 * 60 && bot.Step(); ++frame) {
                const auto figures = Figures();
                for (const auto& [who, placed] : figures) {
                    if (who.starts_with("a pickup")) continue;
                    for (const auto& [whose, figure] : figures) {
                        ASSERT_FALSE(who != whose && placed.Overlaps(figure))
                            << who << " covers " << whose << " at " << frame / 60.0 << " s";
                    }
                    // A tag keeps off the whole block, a count off its number.
                    for (const Rect& number : BlockNumbers())
                        ASSERT_FALSE(placed.Overlaps(number))
                            << who << " covers a block's number at " << frame / 60.0 << " s";
                }
                // Its rim, opaque, reads on a light ground and its fill, well apart from the rim, on a dark
                // one, at every step of its fade.
                for (const WorldText* line : TagLines()) {
                    ASSERT_GT(line->outlineWidth, 0);
                    ASSERT_FLOAT_EQ(line->outlineColor.a * line->color.a, 1)
                        << line->PlainText() << " at " << frame / 60.0 << " s";
                    ASSERT_GT(Contrast(line->color, line->outlineColor), 2.5f) << line->PlainText();
                }
            }
        }
    }
}

/// Puts a block of 30 at that offset from the player's head.
void BlockAt(Vec2 offset) {
    Block& block = BlockFactory::Instance()->CreateBlock();
    block.Object().SetPosition(BallSnakeManager::Player()->MainBall()->Position() + Vec3(offset, 0));
    block.SetValue(30);
}

TEST(VersusTagTest, WithBlocksOverTheHeadAndBesideItTheTagGoesLowerDownBesideThemRatherThanHide) {
    Player player;
    StartRun(player, Seed(1), "Mode.Versus");
    player.Wait(0.5);
    const BallSnake& snake = *BallSnakeManager::Player();
    BlockManager::Instance()->KillAll();
    // Over the head, and over each place beside it, where the head would be below their feet.
    for (const Vec2 offset : {Vec2(0, 1.4f), Vec2(-board::cell, 0.9f), Vec2(board::cell, 0.9f)})
        BlockAt(offset);
    player.RunFrame();
    const WorldText& place = *snake.placement->textComponent;
    const WorldText& name = *snake.placement->Object().Get<Username>()->textComponent;
    const float head = snake.MainBall()->Position().y;
    for (const WorldText* line : {&place, &name}) {
        const auto seen = Shown(*line);
        ASSERT_TRUE(seen) << line->PlainText();
        EXPECT_LT(seen->Max().y, head) << "below the blocks beside the head";
        for (const Block* block : BlockManager::Instance()->Blocks())
            EXPECT_FALSE(
                seen->Overlaps(Rect::Around(block->Position(), Vec2(board::BlockPicture(board::cell)))));
    }
}

TEST(BotNamesTest, TheyAreTwoHundredDifferentNamesShortEnoughForATag) {
    Player player;
    player.Launch();
    std::istringstream file(Resources::Read("names/bots.txt").value());
    std::set<std::string> names;
    for (std::string name; std::getline(file, name); names.insert(name))
        EXPECT_TRUE(!name.empty() && name.size() <= 14) << name;
    EXPECT_EQ(names.size(), 200u);
}

}  // namespace
}  // namespace coilrun
