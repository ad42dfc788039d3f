/*
 * Reports runs to the Tamrisk SDK: a start when the game starts, and a finish with the score when
 * ContinueManager confirms the game over. A death that is continued therefore sends no finish.
 * LogTrack writes only to the log.
 */
#include "framework/analytics/uni_tamrisk_manager.h"

#include <charconv>
#include <string>

#include "framework/continue/continue_manager.h"
#include "framework/score/score_manager.h"
#include "sdk/tamrisk.h"

namespace coilrun {
namespace {

// Turns a property value into text when visited. An empty value gives an empty text, and a type
// without its own overload goes through fmt.
struct ValueText {
    std::string operator()(std::monostate) const { return {}; }
    std::string operator()(bool flag) const { return std::string(FlagText(flag)); }
    std::string operator()(const auto& value) const { return fmt::to_string(value); }
};

}  // namespace

void UniTamriskManager::LogTrack(std::string_view name, const EventProperties& properties) {
    std::string line(name);
    for (const auto& [key, value] : properties) {
        line += fmt::format(" | {} = {}", key, std::visit(ValueText{}, value));
    }
    Log::Info("UniTamriskManager : TrackEvent : {}", line);
}

int UniTamriskManager::GetApplicationVersionInt(std::string_view version) {
    if (version.find_first_not_of("0123456789.") != std::string_view::npos) return 0;
    std::string digits(version);
    std::erase(digits, '.');
    // Stays 0 when the digits do not fit, because from_chars leaves it untouched on failure.
    // "1.10.0" gives 1100.
    int number = 0;
    std::from_chars(digits.data(), digits.data() + digits.size(), number);
    return number;
}

void UniTamriskManager::OnAwake() {
    Log::Info("UniTamriskManager : Awake");
    ContinueManager::onGameOverConfirmed.Subscribe(this, &UniTamriskManager::OnGameOverConfirmed);
}

void UniTamriskManager::OnGameStart() {
    LogTrack("OnGameStarted");
    Log::Info("UniTamriskManager : Tamrisk.OnGameStarted()");
    Tamrisk::OnGameStarted();
}

void UniTamriskManager::OnGameOverConfirmed() {
    Log::Info("UniTamriskManager : Tamrisk.OnGameFinished()");
    Tamrisk::OnGameFinished(true, static_cast<float>(ScoreManager::Instance()->Score()));
}

}  // namespace coilrun
