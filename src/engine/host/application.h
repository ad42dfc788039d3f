#pragma once

#include <string_view>

#include "engine/core/event.h"

namespace coilrun {

enum class Platform { Android, Ios, Desktop };

/// The app as a whole: its identity, its focus and its end.
class Application {
public:
    /// Raised with false when the window loses focus or a system screen covers the game, and with true after.
    static inline Event<bool> onFocus;
    /// Raised when the window is hidden or minimised, from where a phone may end the app without a word.
    static inline Event<> onBackground;
    /// Raised once, before the scenes are destroyed.
    static inline Event<> onQuit;

    static std::string_view Version();
    static std::string_view Identifier() { return "org.example.coilrun"; }
    /// The runtime stands in for a phone everywhere, so content takes its phone variants.
    static Platform RunningPlatform() { return Platform::Android; }

    static bool HasFocus();
    static void SetWindowFocus(bool focused);

    /// While suspended, only the overlay scene runs and the game's time stands still. Calls nest.
    static void Suspend();
    static void Resume();
    static bool IsSuspended();

    /// The runtime calls this as the app ends.
    static void AnnounceQuit();
    static bool IsQuitting();
};

}  // namespace coilrun
