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

struct Footprint {
    double objects;
    double subscribers;
    double bytes;
};

class SoakTest : public ::testing::Test {
protected:
    void PlayFor(double seconds) {
        constexpr std::array modes{"Mode.Levels", "Mode.Endless", "Mode.Color", "Mode.Versus"};
        for (const double end = player.host.SteadySeconds() + seconds; player.host.SteadySeconds() < end;) {
            StartRun(modes[runs++ % modes.size()]);
            Bot(player, Bot::Style::Careful).Play(50);
        }
    }

    void StartRun(const char* mode) {
        // Whatever is on is played to its end, and its offers are turned down.
        while (!TryTap(player, mode)) {
            Bot(player, Bot::Style::Reckless).Play(5);
            player.Wait(1);
            for (const char* way : {"Ad.Close", "Consent.Accept", "SkinOffer.No", "UpgradeOffer.No", "Rate.Close"}) TryTap(player, way);
            if (Game::Instance()->CanRestart()) TryTap(player, "Screen");
        }
        player.Wait(0.5);
        ASSERT_TRUE(ReachesARun(player));
    }

    Footprint Measure() {
        // The player's notes are not the game's memory.
        player.events = {};
        std::size_t subscribers = SkinManager::onSkinManagerSkinChange.SubscriberCount() + Game::onGameStateChange.SubscriberCount() +
                                  SkinManager::Instance()->onSkinChange.SubscriberCount();
        for (const PoolInstance* item : Scene::Main().FindAll<PoolInstance>(true)) subscribers += item->onDestroyPoolInstance.SubscriberCount();
        return {static_cast<double>(Scene::Main().ObjectCount()), static_cast<double>(subscribers), static_cast<double>(mallinfo2().uordblks)};
    }

    /// Processor seconds for the opening of an endless run that is always the same: the best of several.
    double CostOfFrames() {
        double best = infinity;
        for (int round = 0; round < 8; ++round) {
            StartRun("Mode.Endless");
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

TEST_F(SoakTest, ALongLaunchStopsGrowingAndStaysAsFast) {
    const double half = IsLongForm() ? 30 * 60 : 8 * 60;
    player.Launch();
    const double firstCost = CostOfFrames();
    PlayFor(half);
    StartRun("Mode.Endless");
    const Footprint midway = Measure();
    PlayFor(half);
    StartRun("Mode.Endless");
    const Footprint last = Measure();
    const double slowdown = CostOfFrames() / firstCost;
    fmt::print("objects {} -> {}, subscribers {} -> {}, bytes {} -> {}, frame cost x{:.3f}\n", midway.objects, last.objects,
               midway.subscribers, last.subscribers, midway.bytes, last.bytes, slowdown);

    // Pools still grow a little whenever a run sets a record for the length of a snake.
    EXPECT_LE(last.objects, midway.objects * 1.05);
    EXPECT_LE(last.subscribers, midway.subscribers * 1.05 + 10);
    EXPECT_LE(last.bytes, midway.bytes * 1.05);
    // Timing wants a quiet machine, which only the long form has.
    if (IsLongForm()) {
        EXPECT_LE(slowdown, 1.1);
    }
    EXPECT_THAT(player.host.errors, ::testing::IsEmpty());
}

}  // namespace
}  // namespace coilrun
