#include "platform/sdl_host.h"

#include <algorithm>
#include <random>
#include <thread>
#include <utility>

#include <fmt/chrono.h>
#include <ifaddrs.h>
#include <net/if.h>

#include "platform/sdl_input.h"
#include "platform/svg.h"

namespace coilrun {
namespace {

constexpr std::uintmax_t logSize = 512 * 1024;

std::string Owned(char* text) {
    const SdlPtr<char> owned(text);
    return text ? text : "";
}

std::filesystem::path DataFolderOf(const char* name) {
    return Owned(SDL_GetPrefPath("", name));
}

/// A line of the log, which goes to the terminal too when it tells of an error.
void WriteLine(CappedFile* log, LogLevel level, std::string_view line) {
    const char* label = level == LogLevel::Error ? "error" : level == LogLevel::Warning ? "warning" : "info";
    if (log) log->AppendLine(fmt::format("{:%F %T} {}: {}", fmt::localtime(std::time(nullptr)), label, line));
    if (level == LogLevel::Error) fmt::print(stderr, "{}\n", line);
}

/// SDL's boxes do not wrap their text, and one long line would run off a phone's screen.
std::string Wrapped(std::string_view text) {
    constexpr std::size_t columns = 56;
    std::string wrapped;
    std::size_t line = 0;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(' ', start), text.size());
        const std::string_view word = text.substr(start, end - start);
        if (line > 0 && line + 1 + word.size() > columns) {
            wrapped += '\n';
            line = 0;
        } else if (line > 0) {
            wrapped += ' ';
            ++line;
        }
        wrapped += word;
        line += word.size();
        start = end + 1;
    }
    return wrapped;
}

/// Where there is no display this fails at once.
void ShowMessageBox(const std::string& title, std::string_view message) {
    SDL_ShowSimpleMessageBox(SDL_MESSAGEBOX_WARNING, title.c_str(), Wrapped(message).c_str(), nullptr);
}

std::string PreferredLanguage() {
    const SdlPtr<SDL_Locale> locales(SDL_GetPreferredLocales());
    return locales && locales->language ? locales->language : "en";
}

}  // namespace

SdlHost::SdlHost(const char* title, const char* dataFolderName)
    : window(title),
      title(title),
      dataFolder(DataFolderOf(dataFolderName)),
      // Read here, before the launch thread starts: the locale consults SDL's hints, which have no lock.
      languageCode(PreferredLanguage()) {
    if (!dataFolder.empty()) log.emplace(dataFolder / "log.txt", logSize);
}

void SdlHost::OpenBeside(const std::function<void()>& launch) {
    display.Beside(launch, [this] { window.Open(); });
    window.Measure();
    if (!window.Fallbacks().empty())
        Log::Warning("The window draws with {}. {}", window.Drawing(), window.Fallbacks());
}

bool SdlHost::AwaitFrame() {
    // Where the display paces the frames this never sleeps: the margin keeps it from racing the refresh.
    const int refreshRate = window.RefreshRate();
    const double period =
        targetFrameRate > 0 && targetFrameRate < refreshRate ? 1.0 / targetFrameRate : 0.97 / refreshRate;
    std::this_thread::sleep_for(std::chrono::duration<double>(frameDue - SteadySeconds()));
    frameDue = std::max(frameDue, SteadySeconds() - 0.001) + period;

    for (SDL_Event event; SDL_PollEvent(&event);) Take(event);
    // The game first gets a frame to hear that it has lost the focus.
    if (input.empty() && window.IsMinimised()) SleepWhileMinimised();
    return !quit && !Terminated();
}

double SdlHost::SteadySeconds() const {
    return std::chrono::duration<double>(std::chrono::steady_clock::now().time_since_epoch()).count();
}

WallTime SdlHost::WallClock() const {
    return std::chrono::floor<WallTime::duration>(std::chrono::system_clock::now());
}

std::uint64_t SdlHost::RandomSeed() {
    std::random_device device;
    return std::uniform_int_distribution<std::uint64_t>()(device);
}

void SdlHost::Refuse(std::optional<SdlHost>& host, const char* title, const char* dataFolderName,
                     std::string_view reason) {
    if (host) return host->ShowMessage(reason);
    // There is no window then, but there may be a display, and there is a data folder.
    const std::filesystem::path folder = DataFolderOf(dataFolderName);
    std::optional<CappedFile> log;
    if (!folder.empty()) log.emplace(folder / "log.txt", logSize);
    WriteLine(log ? &*log : nullptr, LogLevel::Error, reason);
    ShowMessageBox(title, reason);
}

void SdlHost::WriteLog(LogLevel level, std::string_view line) {
    const std::scoped_lock lock(logMutex);
    WriteLine(log ? &*log : nullptr, level, line);
}

void SdlHost::ShowMessage(std::string_view message) {
    WriteLog(LogLevel::Error, message);
    display.Run([this, &message] { ShowMessageBox(title, message); });
}

void SdlHost::PollInput(std::vector<InputEvent>& events) {
    events.insert(events.end(), input.begin(), input.end());
    input.clear();
}

void SdlHost::SetTextInput(bool on) {
    display.Run([on] { on ? SDL_StartTextInput() : SDL_StopTextInput(); });
}

void SdlHost::Present(const Picture& picture) {
    display.Run([this, &picture] {
        window.Show(picture);
        // Finding an audio device can be slow, and the first picture should not wait for it.
        if (waitingFeed) speaker.emplace(std::exchange(waitingFeed, nullptr));
    });
}

std::optional<Bitmap> SdlHost::RasteriseSvg(std::string_view svg, glm::ivec2 size) {
    return DrawSvg(svg, size);
}

void SdlHost::SetAudioFeed(AudioFeed feed) {
    speaker.reset();
    waitingFeed = std::move(feed);
}

std::string SdlHost::Clipboard() const {
    std::string text;
    display.Run([&text] { text = Owned(SDL_GetClipboardText()); });
    return text;
}

void SdlHost::SetClipboard(std::string_view text) {
    display.Run([&text] { SDL_SetClipboardText(std::string(text).c_str()); });
}

void SdlHost::OpenAddress(std::string_view address) {
    if (SDL_OpenURL(std::string(address).c_str()) != 0)
        Log::Warning("{} could not be opened: {}", address, SDL_GetError());
}

bool SdlHost::IsOnline() const {
    // Asks only whether a link is up; nothing is sent.
    ifaddrs* interfaces = nullptr;
    if (getifaddrs(&interfaces) != 0) return true;
    bool online = false;
    for (const ifaddrs* link = interfaces; link; link = link->ifa_next) {
        online |= (link->ifa_flags & (IFF_RUNNING | IFF_LOOPBACK)) == IFF_RUNNING;
    }
    freeifaddrs(interfaces);
    return online;
}

void SdlHost::Take(const SDL_Event& event) {
    if (event.type == SDL_QUIT) quit = true;
    if (event.type == SDL_WINDOWEVENT) window.Measure();
    if (auto translated = TranslateEvent(event, window.GetViewport()))
        input.push_back(std::move(*translated));
}

void SdlHost::SleepWhileMinimised() {
    if (speaker) speaker->SetPaused(true);
    // The timeout lets a signal through.
    for (SDL_Event event; !quit && !Terminated() && window.IsMinimised();) {
        if (SDL_WaitEventTimeout(&event, 250)) Take(event);
    }
    if (speaker) speaker->SetPaused(false);
}

}  // namespace coilrun
