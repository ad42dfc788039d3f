#include "engine/render/graphics.h"
#include "engine/storage/preferences.h"
#include "framework/score/score_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "playtest/bot.h"
#include "playtest/endless_run.h"
#include "promises.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

constexpr int framesPerSecond = 60;

BallSnake& Snake() {
    return *BallSnakeManager::Player();
}

/// An endless run on the real scene, with every frame drawn and no best score to save.
class Run {
public:
    Run() {
        player.host.wantsPicture = true;
        player.Store(std::string(ScoreManager::bestScore_saveKey), std::numeric_limits<int>::max());
        StartEndlessRun(player, 1);
        bot.emplace(player, Bot::Style::Careful);
    }

    /// Tops the snake up, so that the run goes on.
    void Frame() {
        if (Snake().BallCount() < 10) Snake().Give(30);
        Check(bot->Step(), "the run has ended");
    }

    Player player;
    std::optional<Bot> bot;
};

void FramesOfPlay(benchmark::State& state) {
    Run run;
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) run.Frame();
    // A frame may allocate when it saves, logs, or shows a glyph or a picture for the first time.
    const auto excuses = [&host = run.player.host] {
        return std::tuple(Preferences::All(), host.linesLogged, host.cellsRasterised);
    };
    auto before = excuses();
    std::size_t allocations = 0;
    std::size_t drawCalls = 0;
    for ([[maybe_unused]] auto iteration : state) {
        const std::size_t made = AllocationsDuring([&] { run.Frame(); });
        state.PauseTiming();
        auto after = excuses();
        if (after == before) allocations += made;
        before = std::move(after);
        drawCalls = std::max(drawCalls, Graphics::Compose().batches.size());
        state.ResumeTiming();
    }
    Promise(state, "allocations", static_cast<double>(allocations), 0);
    Promise(state, "drawCalls", static_cast<double>(drawCalls), 6);
}
BENCHMARK(FramesOfPlay)->Iterations(120 * framesPerSecond);

/// An invincible snake keeps its length but for what it picks up.
double SecondsPerFrame(Run& run, int balls) {
    BallMovementManager::Instance()->invincible = true;
    Snake().Give(balls - Snake().BallCount());
    // Until the whole body has uncoiled.
    const float height = Snake().DistanceTraveled() + static_cast<float>(balls) * Snake().Spacing();
    const auto frame = [&] {
        run.Frame();
        if (Snake().BallCount() > balls) Snake().Cut(*Snake().Balls()[balls]);
    };
    while (Snake().DistanceTraveled() < height) frame();
    return SecondsPerCall(frame);
}

void ALongSnakeCostsInProportion(benchmark::State& state) {
    Run run;
    const double hundred = SecondsPerFrame(run, 100);
    const double thousand = SecondsPerFrame(run, 1000);
    for ([[maybe_unused]] auto iteration : state) run.Frame();
    Promise(state, "1000/100", thousand / hundred, 10);
}
BENCHMARK(ALongSnakeCostsInProportion)->Iterations(10 * framesPerSecond);

}  // namespace
}  // namespace coilrun
