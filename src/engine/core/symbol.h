#pragma once

#include <cstdint>
#include <functional>
#include <string>
#include <string_view>

namespace coilrun {

/// A name that is hashed once, when it is made, and from then on compared as a number. Main thread only.
class Symbol {
public:
    Symbol() = default;
    Symbol(std::string_view text);
    Symbol(const char* text) : Symbol(std::string_view(text)) {}
    Symbol(const std::string& text) : Symbol(std::string_view(text)) {}

    const std::string& Text() const;
    /// Small and dense, fit for indexing. It depends on the order of first use, so it must never order
    /// anything.
    std::uint32_t Id() const { return id; }
    bool Empty() const { return id == 0; }
    bool operator==(const Symbol&) const = default;

private:
    std::uint32_t id = 0;
};

}  // namespace coilrun

template <>
struct std::hash<coilrun::Symbol> {
    std::size_t operator()(coilrun::Symbol symbol) const noexcept { return symbol.Id(); }
};
