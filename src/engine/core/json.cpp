#include "engine/core/json.h"

namespace coilrun {

Json ParseJson(std::string_view text) {
    // Copying and printing a document recurse, so depth must be refused at the door.
    constexpr int maxDepth = 64;
    return Json::parse(text, [](int depth, Json::parse_event_t, const Json&) {
        if (depth > maxDepth) throw std::runtime_error("the JSON is nested too deeply");
        return true;
    });
}

std::string ToText(const Json& json) {
    return json.dump(-1, ' ', false, Json::error_handler_t::replace);
}

}  // namespace coilrun
