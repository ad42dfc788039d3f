#pragma once

#include <string>
#include <string_view>

namespace coilrun {

/// Puts `value` in place of every `marker`, which must not be empty.
inline void ReplaceAll(std::string& text, std::string_view marker, std::string_view value) {
    for (auto at = text.find(marker); at != std::string::npos; at = text.find(marker, at + value.size())) {
        text.replace(at, marker.size(), value);
    }
}

}  // namespace coilrun
