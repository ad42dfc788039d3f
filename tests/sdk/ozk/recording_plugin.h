/*
 * Replaces the SDK's plugin with one that turns each setting call into a line of text in a list
 * the test owns.
 */
#pragma once

#include <memory>
#include <string>
#include <vector>

#include <fmt/format.h>

#include "sdk/ozk/ozk_platform_sdk.h"
#include "sdk/plugins/stand_in_ozk_plugin.h"

namespace coilrun {

/// Notes the settings it is handed, in order, and starts no thread.
class RecordingPlugin final : public StandInOzkPlugin {
public:
    using Calls = std::vector<std::string>;

    static void Install(Calls& calls) {
        // The factory and the plugins it makes keep a reference to this one list, so it has to
        // outlive them.
        OzkSdkAndroid::SetPluginFactory([&calls] { return std::make_unique<RecordingPlugin>(calls); });
    }

    explicit RecordingPlugin(Calls& calls) : calls(calls) {}

    void initialize(OzkPluginCallback) override { calls.emplace_back("initialize"); }
    void setHasUserConsent(bool value) override { Note("consent", value); }
    void setDoNotSell(bool value) override { Note("doNotSell", value); }
    void setVerboseLogging(bool value) override { Note("verbose", value); }
    void setTestMode(bool value) override { Note("test", value); }
    void setSdkParameter(const std::string& key, const std::string& value) override { Note(key, value); }
    void setPublisherSignals(const std::string&) override { calls.emplace_back("signals"); }

private:
    // A bool is formatted as a word, so `setTestMode(true)` leaves "test=true".
    void Note(std::string_view name, const auto& value) {
        calls.push_back(fmt::format("{}={}", name, value));
    }

    Calls& calls;
};

}  // namespace coilrun
