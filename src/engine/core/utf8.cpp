/*
 * Reads and writes UTF-8 one character at a time, putting `replacement` in place of whatever is no
 * valid scalar value. `Length` counts by decoding, so a broken byte counts as a character.
 */
#include "engine/core/utf8.h"

#include <array>
#include <bit>

namespace coilrun::utf8 {
namespace {

constexpr std::array<char32_t, 5> smallestOfLength{0, 0, 0x80, 0x800, 0x10000};

bool IsContinuation(char byte) {
    return (byte & 0xC0) == 0x80;
}

bool IsScalar(char32_t character) {
    return character <= 0x10FFFF && (character < 0xD800 || character > 0xDFFF);
}

}  // namespace

char32_t TakeFirst(std::string_view& text) {
    const auto lead = static_cast<unsigned char>(text.front());
    // The leading ones give the sequence's length: 0xE2 has three, so three bytes. None means
    // ASCII, and one means a stray continuation byte.
    const auto length = static_cast<std::size_t>(std::countl_one(lead));
    // Until the whole sequence has proved valid only its lead byte is taken, so decoding resumes
    // at the very next byte.
    text.remove_prefix(1);
    if (length == 0) return lead;
    if (length == 1 || length > 4 || text.size() < length - 1) return replacement;

    char32_t character = lead & (0x7F >> length);
    for (const char byte : text.substr(0, length - 1)) {
        if (!IsContinuation(byte)) return replacement;
        character = character << 6 | (byte & 0x3F);
    }
    // Refuses overlong forms: 0xC0 0x80 decodes to 0, below the 0x80 that two bytes must reach.
    if (character < smallestOfLength[length] || !IsScalar(character)) return replacement;
    text.remove_prefix(length - 1);
    return character;
}

void Append(std::string& text, char32_t character) {
    if (!IsScalar(character)) character = replacement;
    const int following = character < 0x80 ? 0 : character < 0x800 ? 1 : character < 0x10000 ? 2 : 3;
    // With two bytes following, 0xFF80 >> 2 is 0x3FE0, and the cast keeps its low byte, the marker
    // 0xE0.
    const unsigned lead = following == 0 ? 0 : 0xFF80U >> following;
    text += static_cast<char>(lead | character >> (6 * following));
    for (int i = following - 1; i >= 0; --i) text += static_cast<char>(0x80 | (character >> (6 * i) & 0x3F));
}

void RemoveLast(std::string& text) {
    while (!text.empty() && IsContinuation(text.back())) text.pop_back();
    if (!text.empty()) text.pop_back();
}

std::size_t Length(std::string_view text) {
    std::size_t length = 0;
    for (; !text.empty(); TakeFirst(text)) ++length;
    return length;
}

}  // namespace coilrun::utf8
