/*
 * Gives each distinct text the index of its place in a table that only grows, so equal texts share
 * one id and `Text` is a plain lookup.
 */
#include "engine/core/symbol.h"

#include <deque>
#include <unordered_map>

namespace coilrun {
namespace {

/// Outlives launches, so that a symbol can be a constant.
struct SymbolTable {
    // A deque that grows at its end never moves its elements, so the views that key `ids` stay
    // valid.
    std::deque<std::string> texts{""};
    std::unordered_map<std::string_view, std::uint32_t> ids{{"", 0}};
};

SymbolTable& Table() {
    static SymbolTable table;
    return table;
}

}  // namespace

Symbol::Symbol(std::string_view text) {
    SymbolTable& table = Table();
    if (const auto known = table.ids.find(text); known != table.ids.end()) {
        id = known->second;
        return;
    }
    id = static_cast<std::uint32_t>(table.texts.size());
    table.ids.emplace(table.texts.emplace_back(text), id);
}

const std::string& Symbol::Text() const {
    return Table().texts[id];
}

}  // namespace coilrun
