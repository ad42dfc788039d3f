/*
 * Keeps the signals' records as JSON text in the preference store, and holds the number-exact JSON
 * writer that the sent signals use too. Saving goes through ToStored and ToSignalsText into
 * Preferences; loading goes through LoadOrEmpty, which parses the text and rebuilds the record
 * with FromStored. Both directions walk the same member list in VisitMembers, so the keys written
 * and the keys read cannot drift apart.
 */
#include "sdk/signals/ozk_signals_helper.h"

#include <array>
#include <charconv>
#include <cmath>

#include "engine/core/math.h"
#include "engine/storage/preferences.h"
#include "sdk/signals/ozk_signals_json.h"

namespace coilrun {
namespace {

/// Each stored record lists its members once, in their stored order, for reading and for writing.
template <class Record, class Visit>
void VisitMembers(Record& record, const Visit& visit) {
    using Plain = std::remove_const_t<Record>;
    // Plain drops the const that writing adds, so one list serves both directions. A type that is
    // neither of the two named ones is treated as attribution data. Changing a key here makes
    // values stored under the former key read as missing.
    if constexpr (std::is_same_v<Plain, OzkAdData>) {
        visit("Id", record.Id);
        visit("Placement", record.Placement);
        visit("AdNetwork", record.AdNetwork);
        visit("Cpm", record.Cpm);
        visit("CreativeId", record.CreativeId);
        visit("ReviewCreativeId", record.ReviewCreativeId);
        visit("IsShown", record.IsShown);
        visit("IsClicked", record.IsClicked);
        visit("Duration", record.Duration);
        visit("IsSkipped", record.IsSkipped);
        visit("Date", record.Date);
    } else if constexpr (std::is_same_v<Plain, OzkAdsAmount>) {
        visit("FsAmount", record.FsAmount);
        visit("RvAmount", record.RvAmount);
    } else {
        visit("Network", record.Network);
        visit("Campaign", record.Campaign);
        visit("CostType", record.CostType);
        visit("CostAmount", record.CostAmount);
        visit("CostCurrency", record.CostCurrency);
    }
}

// Converts single members. The overloads for std::optional map an empty value to null and back.
struct Member {
    template <class T>
    static Json Write(const T& value) {
        return value;
    }
    template <class T>
    static Json Write(const std::optional<T>& value) {
        return value ? Json(*value) : Json(nullptr);
    }

    template <class T>
    static void Read(const Json& json, T& value) {
        json.get_to(value);
    }
    static void Read(const Json& json, int& value) {
        // Goes through double so that a whole number stored with a fraction, such as 3.0, is still
        // accepted. A value such as 3.5 differs from its truncated form and throws, which
        // LoadOrEmpty turns into an empty result.
        value = TruncateToInt(json.get<double>());
        if (value != json.get<double>()) throw std::range_error("not a 32-bit integer");
    }
    template <class T>
    static void Read(const Json& json, std::optional<T>& value) {
        // Null leaves the optional empty. Otherwise emplace() makes a default value, and the
        // overload for the inner type fills it, so an optional int gets the whole-number check
        // too.
        if (!json.is_null()) Read(json, value.emplace());
    }
};

template <class Record>
Json ToStored(const Record& record) {
    Json object;
    VisitMembers(record, [&](const char* key, const auto& value) { object[key] = Member::Write(value); });
    return object;
}

// Keys that are absent keep the record's default, and unknown keys are ignored, so a text stored
// with a different set of members still loads.
template <class Record>
Record FromStored(const Json& object) {
    if (!object.is_object()) throw std::runtime_error("not an object");
    Record record;
    VisitMembers(record, [&](const char* key, auto& value) {
        // The check must come first: reading a missing key from a const Json is not allowed.
        if (object.contains(key)) Member::Read(object[key], value);
    });
    return record;
}

std::vector<OzkAdData> ListFromStored(const Json& array) {
    std::vector<OzkAdData> list;
    // Asking for the array type throws when the text holds anything else, where a plain loop would
    // also walk the values of an object. One unreadable entry throws as well, so the whole list
    // then reads as empty.
    for (const Json& entry : array.get_ref<const Json::array_t&>())
        list.push_back(FromStored<OzkAdData>(entry));
    return list;
}

template <class T>
T LoadOrEmpty(std::string_view key, T (*convert)(const Json&)) {
    const std::string text = Preferences::GetString(key);
    try {
        return text.empty() ? T{} : convert(ParseJson(text));
    } catch (const std::exception&) {
        return T{};
    }
}

std::string DecimalText(double number) {
    if (!std::isfinite(number)) return "null";
    // Room for the longest of all: a sign, "0." and 324 fraction digits.
    std::array<char, 330> digits{};
    const auto written =
        std::to_chars(digits.data(), digits.data() + digits.size(), number, std::chars_format::fixed);
    const std::string text(digits.data(), written.ptr);
    return text.find('.') == std::string::npos ? text + ".0" : text;
}

}  // namespace

// Recurses through objects and arrays, and formats floating-point numbers itself; other plain
// values go to ToText. For arrays items() gives the index as key, so the key is written for
// objects only. An object with cpm 2.0 and list [1, null] becomes {"cpm":2.0,"list":[1,null]}.
std::string ToSignalsText(const Json& json) {
    if (json.is_number_float()) return DecimalText(json.get<double>());
    if (!json.is_structured()) return ToText(json);
    std::string items;
    for (const auto& item : json.items()) {
        if (!items.empty()) items += ',';
        if (json.is_object()) items += ToText(item.key()) + ':';
        items += ToSignalsText(item.value());
    }
    return json.is_object() ? '{' + items + '}' : '[' + items + ']';
}

std::vector<OzkAdData> OzkSignalsHelper::GetAdsSession(std::string_view key) {
    return LoadOrEmpty(key, &ListFromStored);
}

// Replaces the whole stored list. An empty one is stored as [].
void OzkSignalsHelper::SaveAdsSession(std::string_view key, const std::vector<OzkAdData>& list) {
    Json array = Json::array();
    for (const OzkAdData& entry : list) array.push_back(ToStored(entry));
    Preferences::SetString(key, ToSignalsText(array));
}

OzkAdsAmount OzkSignalsHelper::GetAdsRevenue(std::string_view key) {
    return LoadOrEmpty(key, &FromStored<OzkAdsAmount>);
}

void OzkSignalsHelper::SaveAdsRevenue(std::string_view key, const OzkAdsAmount& amounts) {
    Preferences::SetString(key, ToSignalsText(ToStored(amounts)));
}

int OzkSignalsHelper::GetAdsCount(std::string_view key) {
    return Preferences::GetInt(key);
}

void OzkSignalsHelper::SaveAdsCount(std::string_view key, int count) {
    Preferences::SetInt(key, count);
}

OzkAttributionData OzkSignalsHelper::GetAttribution(std::string_view key) {
    return LoadOrEmpty(key, &FromStored<OzkAttributionData>);
}

void OzkSignalsHelper::SaveAttribution(std::string_view key, const OzkAttributionData& data) {
    Preferences::SetString(key, ToSignalsText(ToStored(data)));
}

}  // namespace coilrun
