#pragma once

#include <string>
#include <string_view>

namespace coilrun::utf8 {

inline constexpr char32_t replacement = 0xFFFD;

/// Removes the first character of a non-empty text and answers it. A broken byte reads as `replacement`.
char32_t TakeFirst(std::string_view& text);
void Append(std::string& text, char32_t character);
void RemoveLast(std::string& text);
std::size_t Length(std::string_view text);

}  // namespace coilrun::utf8
