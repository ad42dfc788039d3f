#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>

namespace coilrun {

/// The members of a plugin event, each as its culture-free text. Null members are left out.
using OzkProps = std::map<std::string, std::string, std::less<>>;

/// Reads the plugin's events, in which numbers and booleans may also come as text. A reader answers with the
/// default when the key is absent or its value makes no sense.
struct OzkSdkUtils {
    /// Nothing for JSON that is not an object. Throws `std::exception` when the text is not JSON.
    static std::optional<OzkProps> Parse(std::string_view json);

    static std::string GetStringFromDictionary(const OzkProps& map, std::string_view key,
                                               std::string_view defaultValue);
    static bool GetBoolFromDictionary(const OzkProps& map, std::string_view key, bool defaultValue);
    /// Takes blanks, a sign at either end, parentheses, thousands separators, an exponent and the currency
    /// sign.
    static double GetDoubleFromDictionary(const OzkProps& map, std::string_view key, double defaultValue);
    /// The same, for a whole number within range.
    static int GetIntFromDictionary(const OzkProps& map, std::string_view key, int defaultValue);
};

}  // namespace coilrun
