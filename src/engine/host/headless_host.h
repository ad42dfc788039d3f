#pragma once

#include <atomic>

#include "engine/host/host.h"

namespace coilrun {

/// A host without devices. Its owner moves the clock, feeds the input, and reads what the app asked of it.
class HeadlessHost : public Host {
public:
    struct LogLine {
        LogLevel level;
        std::string text;
    };

    HeadlessHost();

    /// Moves the steady clock and the wall clock on together.
    void Advance(double seconds);
    void SetWallClock(WallTime time) { wallClock = time; }
    /// Queues an event for the next frame.
    void Send(InputEvent event) { pendingInput.push_back(std::move(event)); }

    // What the app is told.
    Display display = Display::OfPhone({1080, 1920});
    std::uint64_t seed = 1;
    std::filesystem::path programFolder = LocateProgramFolder();
    std::filesystem::path dataFolder;
    std::string languageCode = "en";
    bool online = true;
    bool hapticsSupported = true;
    bool wantsPicture = false;
    bool terminated = false;

    // What the app did.
    std::vector<LogLine> log;
    std::vector<std::string> messages;
    std::vector<std::string> openedAddresses;
    std::vector<int> haptics;
    std::string clipboard;
    AudioFeed audioFeed;
    int vibrations = 0;
    int movesToBackground = 0;
    int targetFrameRate = 0;
    bool textInput = false;
    /// Documents drawn, on whichever thread.
    std::atomic<int> svgsRasterised = 0;

    double SteadySeconds() const override { return steadySeconds; }
    WallTime WallClock() const override { return wallClock; }
    std::uint64_t RandomSeed() override { return seed; }
    std::filesystem::path ProgramFolder() const override { return programFolder; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    void WriteLog(LogLevel level, std::string_view line) override {
        log.push_back({level, std::string(line)});
    }
    void ShowMessage(std::string_view message) override { messages.emplace_back(message); }
    void PollInput(std::vector<InputEvent>& events) override;
    void SetTextInput(bool on) override { textInput = on; }
    Display GetDisplay() const override { return display; }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    bool WantsPicture() const override { return wantsPicture; }
    void Present(const Picture&) override {}
    /// A blank of the right size: nobody looks at it.
    std::optional<Bitmap> RasteriseSvg(std::string_view svg, glm::ivec2 size) override;
    void SetAudioFeed(AudioFeed feed) override { audioFeed = std::move(feed); }
    bool SupportsHaptics() const override { return hapticsSupported; }
    void PlayHaptic(int effect) override { haptics.push_back(effect); }
    void Vibrate() override { ++vibrations; }
    std::string Clipboard() const override { return clipboard; }
    void SetClipboard(std::string_view text) override { clipboard = text; }
    void OpenAddress(std::string_view address) override { openedAddresses.emplace_back(address); }
    void MoveToBackground() override {
        ++movesToBackground;
        Send({.kind = InputEvent::Kind::Hidden});
    }
    std::string LanguageCode() const override { return languageCode; }
    bool IsOnline() const override { return online; }
    bool Terminated() const override { return terminated; }

private:
    double steadySeconds = 0;
    std::atomic<WallTime> wallClock;
    std::vector<InputEvent> pendingInput;
};

}  // namespace coilrun
