/*
 * Turns calls into JSON event texts and hands them to one callback from a single thread. Callers
 * append to the outbox under the mutex and notify; the thread that initialize starts takes the
 * texts out and runs the callback. Loading makes a format ready and showing uses that up. Until
 * initialize has run, loads do nothing.
 */
#include "sdk/plugins/stand_in_ozk_plugin.h"

#include <utility>

#include "engine/core/log.h"
#include "engine/host/application.h"

namespace coilrun {

StandInOzkPlugin::StandInOzkPlugin() {
    // The thread must be gone before the launch's state that its callback uses.
    Application::onQuit.Subscribe(this, &StandInOzkPlugin::StopThread);
}

void StandInOzkPlugin::Emit(std::string propsStr) {
    {
        const std::scoped_lock lock(mutex);
        outbox.push_back(std::move(propsStr));
    }
    wakeUp.notify_one();
}

void StandInOzkPlugin::initialize(OzkPluginCallback onEvent) {
    if (initialized.exchange(true)) return;
    // The text may be queued before the thread exists, because Deliver checks the outbox before it
    // sleeps.
    Emit(R"({"name":"OnSdkInitializedEvent","isSuccessfullyInitialized":true})");
    thread = std::thread(&StandInOzkPlugin::Deliver, this, std::move(onEvent));
}

std::string StandInOzkPlugin::logSdkDebugInfo() {
    const std::scoped_lock lock(mutex);
    std::string text = fmt::format("initialized: {}\n", FlagText(initialized));
    for (const auto& [setting, value] : settings) text += fmt::format("{}: {}\n", setting, value);
    return text;
}

void StandInOzkPlugin::Keep(const std::string& setting, const std::string& value) {
    const std::scoped_lock lock(mutex);
    settings[setting] = value;
}

void StandInOzkPlugin::Keep(const std::string& setting, bool value) {
    Keep(setting, std::string(FlagText(value)));
}

void StandInOzkPlugin::Load(Format& format) {
    if (!initialized) return;
    format.ready = true;
    EmitAdEvent(format, "Loaded");
}

void StandInOzkPlugin::Show(Format& format) {
    // The exchange lets one load pay for one show, even when two threads show at once.
    if (!format.ready.exchange(false)) return;
    for (const std::string_view step : {"Displayed", "Impression", "Hidden"}) EmitAdEvent(format, step);
}

void StandInOzkPlugin::EmitAdEvent(const Format& format, std::string_view step) {
    Emit(fmt::format(R"({{"name":"On{0}{1}Event","id":"stand-in","adFormat":"{0}"}})", format.name, step));
}

void StandInOzkPlugin::Deliver(const OzkPluginCallback& onEvent) {
    std::unique_lock lock(mutex);
    while (true) {
        wakeUp.wait(lock, [this] { return stopping || !outbox.empty(); });
        if (stopping) return;
        const std::vector<std::string> due = std::exchange(outbox, {});
        // The callback runs unlocked, so it may itself load, show or change a setting, which take
        // the same mutex.
        lock.unlock();
        for (const std::string& propsStr : due) onEvent(propsStr);
        lock.lock();
    }
}

void StandInOzkPlugin::StopThread() {
    {
        const std::scoped_lock lock(mutex);
        stopping = true;
    }
    wakeUp.notify_one();
    // Not joinable when initialize never ran or an earlier call has joined, so both quitting and
    // the destructor may come here.
    if (thread.joinable()) thread.join();
}

}  // namespace coilrun
