#include "engine/runtime.h"

#include "engine/animation/animator.h"
#include "engine/core/launch_state.h"
#include "engine/core/random.h"
#include "engine/core/time.h"
#include "engine/host/application.h"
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

void RunFixedStep(Scene& scene) {
    FrameClock::SetInFixedStep(true);
    scene.RunFixedSteps();
    Physics(scene).Step();
    scene.Tasks().AdvanceFixedStep();
    FrameClock::SetInFixedStep(false);
}

void RunScene(Scene& scene, int fixedSteps) {
    scene.RunStarts();
    for (int step = 0; step < fixedSteps; ++step) RunFixedStep(scene);
    Pointers::Dispatch(scene);
    scene.RunUpdates();
    scene.Tasks().AdvanceFrame();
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
    TellOfFailedSave(Preferences::Commit(Preferences::Moment::Quit),
                     "Your last progress could not be saved: {}.");
}

void Runtime::Frame() {
    FrameClock::BeginFrame(host.SteadySeconds() - launchedAt);
    Input::BeginFrame();
    DebugLines::Clear();
    RunScene(Scene::Overlay(), 0);
    if (!Application::IsSuspended()) RunScene(Scene::Main(), FrameClock::RunGameTime());
    if (host.WantsPicture()) Graphics::Present();
    TellOfFailedSave(Preferences::Commit(), "Your progress is not being saved: {}. The game keeps trying.");
}

void Runtime::OpenStore() {
    try {
        if (const std::optional<std::filesystem::path> aside = Preferences::Open(host.DataFolder())) {
            host.ShowMessage(
                fmt::format("Your saved progress was damaged, so the game starts afresh. The "
                            "damaged file is kept as {}.",
                            aside->string()));
        }
    } catch (const StoreError& error) {
        if (error.cause == StoreError::Cause::InUse) throw;
        host.ShowMessage(fmt::format("Your progress will not be saved: {}.", error.what()));
    }
}

void Runtime::TellOfFailedSave(const std::optional<std::string>& trouble,
                               fmt::format_string<const std::string&> text) {
    if (trouble) host.ShowMessage(fmt::format(text, *trouble));
}

}  // namespace coilrun
