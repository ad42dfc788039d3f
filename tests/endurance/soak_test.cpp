/*
 * Plays an hour of game time through four modes and checks that the game neither grows nor slows
 * down. Footprints are taken halfway and at the end, both just after starting an endless run, so
 * that like is compared with like. The first half hour lets pools and caches fill, and the second
 * must then add next to nothing. Frame cost is measured before and after all of this, and judged
 * in the long form alone.
 */
#include <ctime>

#include <malloc.h>

#include "endurance/endurance.h"
#include "engine/core/random.h"
#include "engine/scene/scene.h"
#include "gameplay/pieces/block.h"
#include "kits/skin/skin_user.h"
#include "playtest/bot.h"

namespace coilrun {
namespace {

/// Pools grow to the largest need so far, by design, so their objects are counted apart.
struct Footprint {
    int pooledObjects = 0;
    int otherObjects = 0;
    std::size_t subscribers = 0;
    // The most handlers found on the destroy event of any one pooled item.
    std::size_t mostOnOneItem = 0;
    std::size_t bytes = 0;
};

class SoakTest : public ::testing::Test {
protected:
    // The time is the host's and is checked between runs, so the last run may go past the end. The
    // run counter outlives the call, so the second half hour continues the rotation of modes.
    void PlayFor(double seconds) {
        constexpr std::array modes{"Mode.Levels", "Mode.Endless", "Mode.Color", "Mode.Versus"};
        for (const double end = player.host.SteadySeconds() + seconds; player.host.SteadySeconds() < end;) {
            StartRun(modes[runs++ % modes.size()]);
            Bot(player, Bot::Style::Careful).Play(50);
        }
    }

    void StartRun(const char* mode) {
        // Whatever is on is played to its end, and its offers are turned down.
        for (int attempt = 0; !TryTap(player, mode); ++attempt) {
            // A throw ends the whole test, where a failed assertion would merely leave this
            // helper.
            if (attempt == 200) throw std::runtime_error("the menu does not come back");
            Bot(player, Bot::Style::Reckless).Play(5);
            TryTap(player, WayOn());
            player.Wait(1);
        }
        player.Wait(0.5);
        ASSERT_TRUE(ReachesARun(player));
    }

    Footprint Measure() {
        // The player's notes are not the game's memory.
        player.events = {};
        Footprint footprint;
        for (const PoolInstance* item : Scene::Main().FindAll<PoolInstance>(true)) {
            item->Object().Walk([&](const SceneObject&) { ++footprint.pooledObjects; });
            footprint.mostOnOneItem =
                std::max(footprint.mostOnOneItem, item->onDestroyPoolInstance.SubscriberCount());
        }
        // With 1000 objects in both scenes and 400 of them pooled, 600 are left, and that number
        // has to stay the same.
        footprint.otherObjects =
            Scene::Main().ObjectCount() + Scene::Overlay().ObjectCount() - footprint.pooledObjects;
        footprint.subscribers = SkinManager::onSkinManagerSkinChange.SubscriberCount() +
                                Game::onGameStateChange.SubscriberCount() +
                                Block::onBlockKilled.SubscriberCount();
        // Counts the heap bytes in use, without freed memory that the allocator keeps for later.
        footprint.bytes = mallinfo2().uordblks;
        return footprint;
    }

    /// Processor seconds for the opening of an endless run that is always the same: the best of several.
    double CostOfFrames() {
        // Other work on the machine can only add to a round's cost, so the smallest of eight comes
        // closest to the game's own.
        double best = infinity;
        for (int round = 0; round < 8; ++round) {
            StartRun("Mode.Endless");
            // Seeding waits until the run is reached, because the way there differs from round to
            // round and may draw random numbers too.
            Random::SeedAll(7);
            const std::clock_t start = std::clock();
            player.Wait(4);
            best = std::min(best, static_cast<double>(std::clock() - start));
        }
        return best;
    }

    Player player;
    std::size_t runs = 0;
};

// The baseline cost is taken before the long play, so that a slowdown shows as a ratio above 1.
TEST_F(SoakTest, AnHourOfPlayStopsGrowingAndStaysAsFast) {
    constexpr double half = 30 * 60;
    player.Launch();
    player.Tap("Consent.Accept");
    const double firstCost = CostOfFrames();
    PlayFor(half);
    StartRun("Mode.Endless");
    const Footprint midway = Measure();
    PlayFor(half);
    StartRun("Mode.Endless");
    const Footprint last = Measure();
    const double slowdown = CostOfFrames() / firstCost;
    fmt::print(
        "pooled objects {} -> {}, others {} -> {}, subscribers {} -> {}, bytes {} -> {}, frame cost "
        "x{:.3f}\n",
        midway.pooledObjects, last.pooledObjects, midway.otherObjects, last.otherObjects, midway.subscribers,
        last.subscribers, midway.bytes, last.bytes, slowdown);

    // Pools may still grow, but by half at most: 400 pooled objects midway allow 200 more.
    const int newlyPooled = last.pooledObjects - midway.pooledObjects;
    EXPECT_LE(newlyPooled, midway.pooledObjects / 2);
    EXPECT_EQ(last.otherObjects, midway.otherObjects);
    EXPECT_LE(last.subscribers, midway.subscribers);
    // Handlers left behind by earlier uses of a pooled item would pile up here.
    EXPECT_LE(last.mostOnOneItem, 2);
    // Each newly pooled object may take 2048 bytes, with 50 objects' worth to spare: 102400 bytes
    // if the pools did not grow, 307200 if they gained 100.
    EXPECT_LE(last.bytes, midway.bytes + 2048 * static_cast<std::size_t>(newlyPooled + 50));
    // Timing wants a quiet machine, which only the long form has.
    if (IsLongForm()) {
        EXPECT_LE(slowdown, 1.1);
    }
    EXPECT_THAT(player.host.errors, ::testing::IsEmpty());
}

}  // namespace
}  // namespace coilrun
