/*
 * Drives one launch from opening the store to the last save. Each frame advances the clock and
 * input, runs the overlay scene, runs the main scene unless the app is suspended, then draws and
 * saves. Messages for the player go through one method, which queues them until the first frame is
 * done and posts notices after that. On destruction both scenes are cleared before the last save,
 * so what their destroy hooks change is still committed.
 */
#include "engine/runtime.h"

#include <utility>

#include "engine/animation/animator.h"
#include "engine/core/launch_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
#include "engine/host/notices.h"
#include "engine/input/input.h"
#include "engine/physics/physics.h"
#include "engine/render/debug_lines.h"
#include "engine/render/graphics.h"
#include "engine/scene/scene.h"
#include "engine/storage/preferences.h"
#include "engine/tween/tween_stage.h"
#include "engine/ui/pointers.h"

namespace coilrun {
namespace {

/// A save held up for a moment, as by a backup that reads the file, succeeds a few frames later.
constexpr double lastingTroubleSeconds = 2;

/// What a player loses when the saves have failed for that long.
std::string LostSpan(double seconds) {
    if (seconds < 10) return "the last few seconds";
    if (seconds < 120) return fmt::format("the last {:.0f} seconds", seconds);
    // The minutes start at 120 seconds, so the plural fits from the first: 200 seconds reads "the
    // last 3 minutes".
    return fmt::format("the last {:.0f} minutes", seconds / 60);
}

// The hooks run before physics, so what they set is there for the same step, and routines waiting
// on a fixed step resume after it.
void RunFixedStep(Scene& scene) {
    FrameClock::SetInFixedStep(true);
    scene.RunFixedSteps();
    Physics(scene).Step();
    scene.Tasks().AdvanceFixedStep();
    FrameClock::SetInFixedStep(false);
}

void RunScene(Scene& scene, int fixedSteps) {
    // Needed even though each stage runs starts itself: in a frame without fixed steps, pointer
    // events would otherwise reach components that have not started.
    scene.RunStarts();
    for (int step = 0; step < fixedSteps; ++step) RunFixedStep(scene);
    Pointers::Dispatch(scene);
    scene.RunUpdates();
    scene.Tasks().AdvanceFrame();
    // Tweens and animators come between the two update stages, so late updates see the values they
    // set in this frame.
    scene.Service<TweenStage>().Run();
    scene.Service<AnimatorStage>().Run();
    scene.RunLateUpdates();
    scene.RunOverlays();
    scene.EndFrame();
}

}  // namespace

Runtime::Binding::Binding(Host& host) {
    Host::SetCurrent(&host);
    Log::SetSink([&host](LogLevel level, std::string_view line) { host.WriteLog(level, line); });
}

// Runs after the body of the runtime's destructor, or when its constructor throws later on. The
// launch state is reset while the host is still current, so code that runs during the reset can
// reach it.
Runtime::Binding::~Binding() {
    LaunchStateBase::ResetAll();
    Host::SetCurrent(nullptr);
}

Runtime::Runtime(Host& host) : host(host), binding(host), launchedAt(host.SteadySeconds()) {
    Random::SeedAll(host.RandomSeed());
    OpenStore();
    Scene::Overlay().Wake();
}

Runtime::~Runtime() {
    Application::AnnounceQuit();
    Scene::Main().Clear();
    Scene::Overlay().Clear();
    SaveAtQuit();
}

void Runtime::Frame() {
    FrameClock::BeginFrame(host.SteadySeconds() - launchedAt);
    Input::BeginFrame();
    DebugLines::Clear();
    RunScene(Scene::Overlay(), 0);
    // Game time is advanced only when the app is not suspended, and it answers how many fixed
    // steps are due. The overlay gets none.
    if (!Application::IsSuspended()) RunScene(Scene::Main(), FrameClock::RunGameTime());
    if (host.WantsPicture()) Graphics::Present();
    Save();
    // True just once, at the end of the first frame, whether or not the host wanted a picture.
    if (!std::exchange(pictured, true)) {
        for (const std::string& message : std::exchange(launchMessages, {})) host.ShowMessage(message);
    }
}

void Runtime::OpenStore() {
    const Preferences::Opening opening = Preferences::Open(host.DataFolder());
    if (opening.setAside) {
        Tell(fmt::format(
            "Your saved progress was damaged, so the game starts afresh. The damaged file is kept "
            "as {}.",
            opening.setAside->string()));
    }
    if (opening.readOnly) {
        Tell(fmt::format("Your progress will not be saved: {}.{}", *opening.readOnly,
                         opening.latestUnread ? " Your latest progress could not be read either, so the game "
                                                "goes on from an earlier save."
                                              : ""));
    }
}

void Runtime::Save() {
    const std::optional<std::string> trouble = Preferences::Commit();
    const double now = host.SteadySeconds();
    if (!trouble) {
        failingSince.reset();
        failureTold = false;
        return;
    }
    if (!failingSince) {
        failingSince = now;
        Log::Warning("Progress could not be saved, and the game keeps trying: {}", *trouble);
    }
    // The flag is touched only after the 2 seconds are up. With a first failure at 10.0, frames
    // before 12.0 return on the time, the next one tells the player, and later ones return on the
    // flag until a commit succeeds.
    if (now - *failingSince < lastingTroubleSeconds || std::exchange(failureTold, true)) return;
    Tell(fmt::format("Your progress is not being saved: {}. The game keeps trying.", *trouble));
}

void Runtime::SaveAtQuit() {
    const std::optional<std::string> trouble = Preferences::Commit(Preferences::Moment::Quit);
    if (!trouble) return;
    const double now = host.SteadySeconds();
    // If no earlier commit was failing, the span is 0 and reads "the last few seconds".
    const std::string loss = fmt::format("Your progress of {} could not be saved, and is lost: {}.",
                                         LostSpan(now - failingSince.value_or(now)), *trouble);
    // A box would hold up an end that the system asked for, and perhaps outlive it.
    if (host.Terminated()) return Log::Error("{}", loss);
    host.ShowMessage(loss);
}

void Runtime::Tell(std::string message) {
    if (pictured) return Notices::Post(std::move(message));
    launchMessages.push_back(std::move(message));
}

}  // namespace coilrun
