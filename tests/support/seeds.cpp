/*
 * Lets a test's seeds be replaced from the environment: each function asks Base(), which reads the
 * variable anew, and falls back on the caller's own seeds when it is unset or empty.
 */
#include "support/seeds.h"

#include <charconv>
#include <cstdlib>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>

namespace coilrun {
namespace {

std::optional<std::uint64_t> Base() {
    const char* text = std::getenv("COILRUN_SEED_BASE");
    if (!text || !*text) return std::nullopt;
    const std::string_view digits(text);
    std::uint64_t base = 0;
    // Stops at the first character that is no digit, so "12x" leaves `end` short of the end; a
    // number too large for 64 bits comes back as an error.
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), base);
    // A base mistyped would quietly play the test's own seeds and pass for a trial of others.
    if (error != std::errc() || end != digits.data() + digits.size())
        throw std::invalid_argument("COILRUN_SEED_BASE is not a seed: " + std::string(digits));
    return base;
}

}  // namespace

std::vector<std::uint64_t> SeedsFrom(std::uint64_t first, int count) {
    const std::uint64_t from = Base().value_or(first);
    std::vector<std::uint64_t> seeds;
    for (int i = 0; i < count; ++i) seeds.push_back(from + static_cast<std::uint64_t>(i));
    return seeds;
}

std::vector<std::uint64_t> Seeds(std::initializer_list<std::uint64_t> own) {
    if (!Base()) return own;
    // The 0 is never played, as the base is known to be set: with a base of 100, three own seeds
    // become 100, 101 and 102.
    return SeedsFrom(0, static_cast<int>(own.size()));
}

std::uint64_t Seed(std::uint64_t own) {
    return Base().value_or(own);
}

}  // namespace coilrun
