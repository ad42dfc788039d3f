#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/host/application.h"
#include "engine/host/host.h"

namespace coilrun {

struct PlatformUtils {
    static bool IsAndroidPlatform() { return Application::RunningPlatform() == Platform::Android; }
    static bool IsIosPlatform() { return Application::RunningPlatform() == Platform::Ios; }
};

struct QuorvexConfig {
    /// The SDK's version.
    static std::string_view Version() { return "1.0.0"; }
};

/// The SDK's debug lines. From any thread.
struct QuorvexLog {
    enum class Module { ADS };

    static void LogDebug(Module module, std::string_view tag, std::string_view message);
};

constexpr int ToInt(bool flag) {
    return flag ? 1 : 0;
}

constexpr std::optional<int> ToInt(std::optional<bool> flag) {
    return flag ? std::optional(ToInt(*flag)) : std::nullopt;
}

/// "yyyy-MM-ddTHH:mm:ss.fffZ".
std::string ToIsoFormat(WallTime date);

inline void CopyToClipboard(std::string_view text) {
    Host::Current().SetClipboard(text);
}

/// Writes as "%XX" every byte but letters, digits, "-._~" and those in `kept`.
std::string EscapeForUrl(std::string_view text, std::string_view kept = {});
/// Letter case counts for nothing, in ASCII.
bool EqualsIgnoringCase(std::string_view a, std::string_view b);
/// Without the blanks at either end.
std::string_view TrimBlanks(std::string_view text);

}  // namespace coilrun
