#pragma once

#include <mutex>
#include <optional>

#include "engine/host/host.h"
#include "engine/storage/capped_file.h"
#include "platform/display_thread.h"
#include "platform/speaker.h"
#include "platform/termination.h"
#include "platform/window.h"

namespace coilrun {

/// The host that players get: a real window, speakers and the user's data folder. Throws when there is no
/// display.
class SdlHost : public Host {
public:
    SdlHost(const char* title, const char* dataFolderName);

    /// Opens the window while `launch` runs on a thread of its own, and waits for both; call it before
    /// anything else. What `launch` asks of the host that needs the display is done on this thread once the
    /// window is open. Rethrows what `launch` threw, and otherwise why the window could not open.
    void OpenBeside(const std::function<void()>& launch);
    /// Sleeps until a frame is due, and for as long as the window is minimised. False once the user has quit,
    /// or the system ends the game.
    bool AwaitFrame();
    /// Tells the player why the game cannot run, as `ShowMessage` does, also when the host could not be made.
    /// On the thread that made the host.
    static void Refuse(std::optional<SdlHost>& host, const char* title, const char* dataFolderName,
                       std::string_view reason);

    double SteadySeconds() const override;
    WallTime WallClock() const override;
    std::uint64_t RandomSeed() override;
    std::filesystem::path ProgramFolder() const override { return programFolder; }
    std::filesystem::path DataFolder() const override { return dataFolder; }
    void WriteLog(LogLevel level, std::string_view line) override;
    void ShowMessage(std::string_view message) override;
    void PollInput(std::vector<InputEvent>& events) override;
    void SetTextInput(bool on) override;
    Display GetDisplay() const override { return Display::OfPhone(window.GetViewport().size); }
    void SetTargetFrameRate(int framesPerSecond) override { targetFrameRate = framesPerSecond; }
    bool WantsPicture() const override { return !window.IsMinimised(); }
    void Present(const Picture& picture) override;
    std::optional<Bitmap> RasteriseSvg(std::string_view svg, glm::ivec2 size) override;
    void SetAudioFeed(AudioFeed feed) override;
    // A desk has nothing to shake.
    bool SupportsHaptics() const override { return false; }
    void PlayHaptic(int) override {}
    void Vibrate() override {}
    std::string Clipboard() const override;
    void SetClipboard(std::string_view text) override;
    void OpenAddress(std::string_view address) override;
    void MoveToBackground() override {
        display.Run([this] { SDL_MinimizeWindow(window.Sdl()); });
    }
    std::string LanguageCode() const override { return languageCode; }
    bool IsOnline() const override;
    bool Terminated() const override { return TerminationSignals::Received(); }

private:
    void Take(const SDL_Event& event);
    void SleepWhileMinimised();

    // Before SDL starts, which would otherwise take the signals.
    TerminationSignals signals;
    // The thread that makes the host owns its display.
    mutable DisplayThread display;
    Window window;
    std::string title;
    std::filesystem::path programFolder = LocateProgramFolder();
    std::filesystem::path dataFolder;
    std::string languageCode;
    std::mutex logMutex;
    std::optional<CappedFile> log;
    AudioFeed waitingFeed;
    std::optional<Speaker> speaker;
    std::vector<InputEvent> input;
    double frameDue = 0;
    int targetFrameRate = 0;
    bool quit = false;
};

}  // namespace coilrun
