#pragma once

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/check.h"
#include "engine/core/log.h"
#include "engine/host/input_event.h"
#include "engine/host/picture.h"

namespace coilrun {

using WallTime = std::chrono::sys_time<std::chrono::microseconds>;

struct Display {
    glm::ivec2 size{1080, 1920};
    /// The part that no notch or system bar covers, in pixels.
    Rect safeArea{0, 0, 1080, 1920};
    /// 0 when unknown.
    float dotsPerInch = 0;

    /// A display without notches that measures as a phone does, whatever its pixels: steering is in
    /// centimetres.
    static Display OfPhone(glm::ivec2 size) {
        constexpr float widthInInches = 6.5f / 2.54f;
        return {size, Rect::Between({0, 0}, size), static_cast<float>(size.x) / widthInInches};
    }
};

/// All that the runtime needs from the machine it runs on. Main thread only, unless a method says otherwise.
class Host {
public:
    static constexpr int sampleRate = 44100;
    /// Fills a buffer of mono samples. It is called from the audio device's thread.
    using AudioFeed = std::function<void(std::span<float>)>;

    virtual ~Host() = default;

    /// The host of the running app. Inline, for the screen asks it its size about a hundred times a frame.
    static Host& Current() {
        if (!current) [[unlikely]]
            Fail("no app is running");
        return *current;
    }
    static void SetCurrent(Host* host) { current = host; }

    /// Seconds on a clock that never jumps.
    virtual double SteadySeconds() const = 0;
    /// From any thread.
    virtual WallTime WallClock() const = 0;
    virtual std::uint64_t RandomSeed() = 0;

    virtual std::filesystem::path ProgramFolder() const = 0;
    /// Where progress and logs are kept; empty when there is no such place.
    virtual std::filesystem::path DataFolder() const = 0;
    /// From any thread, one at a time.
    virtual void WriteLog(LogLevel level, std::string_view line) = 0;
    /// Tells the user something that they must know, outside the game's own screens.
    virtual void ShowMessage(std::string_view message) = 0;

    /// Appends what has happened since the last call.
    virtual void PollInput(std::vector<InputEvent>& events) = 0;
    virtual void SetTextInput(bool on) = 0;

    virtual Display GetDisplay() const = 0;
    virtual void SetTargetFrameRate(int framesPerSecond) = 0;
    /// A frame that nobody will see is not drawn.
    virtual bool WantsPicture() const = 0;
    virtual void Present(const Picture& picture) = 0;
    /// Draws an SVG document at exactly that size, with straight alpha; nothing when it is broken. It may be
    /// called from any thread, for art drawn ahead of its use.
    virtual std::optional<Bitmap> RasteriseSvg(std::string_view svg, glm::ivec2 size) = 0;

    /// Plays what `feed` gives until it is replaced; an empty feed stops the sound.
    virtual void SetAudioFeed(AudioFeed feed) = 0;

    virtual bool SupportsHaptics() const = 0;
    /// Effects 0 to 6: selection change, light, medium and heavy impact, success, warning, failure.
    virtual void PlayHaptic(int effect) = 0;
    virtual void Vibrate() = 0;

    virtual std::string Clipboard() const = 0;
    virtual void SetClipboard(std::string_view text) = 0;
    virtual void OpenAddress(std::string_view address) = 0;
    virtual void MoveToBackground() = 0;
    /// The user's language as a lower-case ISO 639 code, such as "en".
    virtual std::string LanguageCode() const = 0;
    virtual bool IsOnline() const = 0;
    /// Whether the system is ending the game, as by a signal, rather than the user: then nothing may hold up
    /// its exit. From any thread.
    virtual bool Terminated() const = 0;

private:
    static inline Host* current = nullptr;
};

/// The folder that holds the running program.
std::filesystem::path LocateProgramFolder();

}  // namespace coilrun
