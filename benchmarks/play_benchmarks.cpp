#include "engine/render/graphics.h"
#include "engine/storage/preferences.h"
#include "gameplay/ai/ai.h"
#include "gameplay/ai/ai_brain.h"
#include "gameplay/ai/ai_manager.h"
#include "gameplay/snake/ball.h"
#include "gameplay/snake/ball_movement_manager.h"
#include "gameplay/snake/ball_snake.h"
#include "play_run.h"
#include "promises.h"
#include "support/allocations.h"

namespace coilrun {
namespace {

constexpr int framesPerSecond = 60;

BallSnake& Snake() {
    return *BallSnakeManager::Player();
}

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

/// Processor seconds per frame over the second ten seconds of a fresh run: the same frames every time.
double SecondsPerFrameOf(std::string_view modeTab, void (*frame)(Run&)) {
    // Long enough for each to have its share of barrages, fights and fresh plans.
    constexpr int round = 10 * framesPerSecond;
    Run run(modeTab);
    for (int warm = 0; warm < round; ++warm) frame(run);
    return SecondsPerCall([&] { frame(run); }, round, 1);
}

void AVersusFrameWithSixRivals(benchmark::State& state) {
    // In turns, so that a busy spell of the machine falls on both alike.
    double endless = infinity;
    double versus = infinity;
    for (int turn = 0; turn < 8; ++turn) {
        endless = std::min(endless, SecondsPerFrameOf("Mode.Endless", [](Run& run) { run.Frame(); }));
        versus = std::min(versus, SecondsPerFrameOf("Mode.Versus", CrowdedFrame));
    }
    Run run("Mode.Versus");
    for ([[maybe_unused]] auto iteration : state) CrowdedFrame(run);
    // About 5.5: six more snakes with their tags, and an atlas made anew for the skins of fresh rivals. It
    // was about 4 until the engine's own work a frame, most of an endless frame, fell by nearly half.
    Promise(state, "versus/endless", versus / endless, 6.2);
}
BENCHMARK(AVersusFrameWithSixRivals)->Iterations(10 * framesPerSecond);

void APathSearch(benchmark::State& state) {
    Run run("Mode.Versus");
    for (int frame = 0; frame < 10 * framesPerSecond; ++frame) CrowdedFrame(run);
    PromiseNoAllocation(state, [] {
        for (const AI* rival : AIManager::Instance()->AIs()) {
            if (rival->snake->MainBall()) rival->brain->UpdatePath();
        }
    });
}
BENCHMARK(APathSearch);

}  // namespace
}  // namespace coilrun
