/*
 * Flattens a JSON event into a map of texts and reads typed values back out of it. Because every
 * value passes through text, 12.5 and "12.5" are read alike. Numbers go through `FindNumber`,
 * which peels off the blanks, the currency sign and the sign before `ParseUnsigned` reads the
 * digits; whole numbers are read as doubles first.
 */
#include "sdk/ozk/ozk_sdk_utils.h"

#include <algorithm>
#include <charconv>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "sdk/utilities.h"

namespace coilrun {
namespace {

std::string ToInvariantString(const Json& value) {
    if (value.is_string()) return value.get<std::string>();
    if (value.is_boolean()) return std::string(FlagText(value.get<bool>()));
    // The `{}` format writes the shortest text that reads back as the same double, with a point
    // whatever the locale.
    return value.is_number_float() ? fmt::format("{}", value.get<double>()) : ToText(value);
}

/// Takes a mark off either end of the text, with the blanks beside it, and answers whether it was there.
bool Strip(std::string_view& text, std::string_view mark) {
    // Takes off one mark at most: `+5+` becomes `5+`, which `ParseUnsigned` then refuses for the
    // sign left over.
    if (text.starts_with(mark)) {
        text = TrimBlanks(text.substr(mark.size()));
    } else if (text.ends_with(mark)) {
        text = TrimBlanks(text.substr(0, text.size() - mark.size()));
    } else {
        return false;
    }
    return true;
}

/// Takes the one sign or pair of parentheses off the text, and answers whether the number is negative.
bool StripSign(std::string_view& text) {
    // `(5)` loses both marks and counts as negative. `(-5)` leaves `-5`, which `ParseUnsigned`
    // refuses, so the two notations do not mix.
    if (text.starts_with('(') && text.ends_with(')')) return Strip(text, "(") && Strip(text, ")");
    return !Strip(text, "+") && Strip(text, "-");
}

std::optional<double> ParseUnsigned(std::string_view text) {
    // `std::from_chars` would itself take a minus, `inf` or `nan`, so the first character must be
    // a digit or a point. Empty text finds nothing and is refused too.
    if (text.find_first_of("0123456789.") != 0) return std::nullopt;
    // Thousands separators belong to the whole part alone.
    std::string digits(text);
    const auto wholeEnd = std::ranges::find_first_of(digits, std::string_view(".eE"));
    // `1,234.5` becomes `1234.5`. In `1.5,0` the comma stays, the parse stops at it, and the text
    // is refused below.
    digits.erase(std::remove(digits.begin(), wholeEnd, ','), wholeEnd);

    double number = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), number);
    // Refuses a number beyond the range of a double, such as `1e999`, and one with text left after
    // it.
    if (error != std::errc{} || end != digits.data() + digits.size()) return std::nullopt;
    return number;
}

std::optional<double> FindNumber(const OzkProps& map, std::string_view key) {
    constexpr std::string_view currencySign = "\u00A4";
    const std::string member = OzkSdkUtils::GetStringFromDictionary(map, key, "");
    std::string_view text = TrimBlanks(member);
    const bool hadCurrency = Strip(text, currencySign);
    const bool negative = StripSign(text);
    // The currency sign may stand outside the sign or inside it: `¤-5` loses it above and `-¤5`
    // loses it here, and both give -5. It is taken off only once.
    if (!hadCurrency) Strip(text, currencySign);
    const std::optional<double> number = ParseUnsigned(text);
    return number && negative ? -*number : number;
}

}  // namespace

std::optional<OzkProps> OzkSdkUtils::Parse(std::string_view json) {
    const Json object = ParseJson(json);
    if (!object.is_object()) return std::nullopt;
    OzkProps props;
    for (const auto& member : object.items()) {
        if (!member.value().is_null()) props[member.key()] = ToInvariantString(member.value());
    }
    return props;
}

std::string OzkSdkUtils::GetStringFromDictionary(const OzkProps& map, std::string_view key,
                                                 std::string_view defaultValue) {
    const auto member = map.find(key);
    return member == map.end() ? std::string(defaultValue) : member->second;
}

bool OzkSdkUtils::GetBoolFromDictionary(const OzkProps& map, std::string_view key, bool defaultValue) {
    const std::string member = GetStringFromDictionary(map, key, "");
    if (EqualsIgnoringCase(TrimBlanks(member), "true")) return true;
    // The text is not `true` here. With a default of true, only `false` gives false, so `no` or an
    // absent key gives true; with a default of false, the answer is false.
    return defaultValue && !EqualsIgnoringCase(TrimBlanks(member), "false");
}

double OzkSdkUtils::GetDoubleFromDictionary(const OzkProps& map, std::string_view key, double defaultValue) {
    return FindNumber(map, key).value_or(defaultValue);
}

int OzkSdkUtils::GetIntFromDictionary(const OzkProps& map, std::string_view key, int defaultValue) {
    const double number = GetDoubleFromDictionary(map, key, defaultValue);
    const int whole = TruncateToInt(number);
    // `7.0` and `7` give 7, while `7.5` differs from its truncated 7 and gives the default.
    return whole == number ? whole : defaultValue;
}

}  // namespace coilrun
