#pragma once

#include <string_view>

namespace coilrun {

/// Ends the program over a broken promise in our own code. Bad input is logged and survived instead.
[[noreturn]] void Fail(std::string_view reason);

inline void Check(bool condition, std::string_view reason) {
    if (!condition) [[unlikely]]
        Fail(reason);
}

}  // namespace coilrun
