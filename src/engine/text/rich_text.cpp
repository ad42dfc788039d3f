/*
 * Splits a text into characters that each carry the style in force where they stand. The loop in
 * `ParseRichText` offers the rest of the source to `TakeTag`, which either consumes a whole known
 * tag or leaves the text untouched, and then one character is taken as it stands. Tags change the
 * `Nested` values, which `Add` copies into each new character. Link ids are views into the source,
 * which must outlive their use.
 */
#include "engine/text/rich_text.h"

#include <algorithm>
#include <array>
#include <charconv>

#include "engine/core/utf8.h"

namespace coilrun {
namespace {

/// The value in force for one kind of tag. Closing restores the one before, up to a depth no real text has.
template <class T>
class Nested {
public:
    explicit Nested(T outermost) { values[0] = outermost; }

    const T& Current() const { return values[depth]; }
    void Open(T value) {
        // The outermost value fills the first of the eight slots, so seven tags can be open at
        // once; a further one overwrites the innermost.
        depth = std::min(depth + 1, values.size() - 1);
        values[depth] = value;
    }
    void Close() { depth -= depth > 0 ? 1 : 0; }

private:
    std::array<T, 8> values{};
    std::size_t depth = 0;
};

std::optional<int> ParseCount(std::string_view text) {
    int value = 0;
    const char* end = text.data() + text.size();
    const auto [stop, error] = std::from_chars(text.data(), end, value);
    // Refuses an empty text, trailing letters as in 12px, a number too large for an int, and a
    // negative one, which `from_chars` accepts.
    return error == std::errc() && stop == end && value >= 0 ? std::optional(value) : std::nullopt;
}

std::string_view Unquoted(std::string_view text) {
    const bool quoted = text.size() >= 2 && text.front() == '"' && text.back() == '"';
    return quoted ? text.substr(1, text.size() - 2) : text;
}

/// The few named colours are soft ones that read well on a dark screen.
std::optional<Color> ParseColor(std::string_view text) {
    if (text == "green") return Color::Hex(0x4FE3B0);
    if (text == "red") return Color::Hex(0xFF6B86);
    if (text == "yellow") return Color::Hex(0xFFD45E);
    return Color::Parse(text);
}

class Parser {
public:
    Parser(float fontSize, std::vector<StyledCharacter>& characters)
        : fontSize(fontSize), characters(characters) {}

    void Add(char32_t character, int sprite = -1) {
        characters.push_back(
            {character, color.Current(), scale.Current(), bold.Current(), sprite, link.Current()});
    }

    /// Consumes the tag that `rest` starts with, if it is one we know.
    bool TakeTag(std::string_view& rest) {
        if (!rest.starts_with('<')) return false;
        // Stopping at the next '<' keeps a text full of them linear.
        const std::size_t end = rest.find_first_of("<>", 1);
        if (end == std::string_view::npos || rest[end] != '>') return false;
        const std::string_view tag = rest.substr(1, end - 1);
        const std::size_t equals = std::min(tag.find('='), tag.size());
        // Without an equals sign `equals` is the tag's size, and the `min` keeps `substr` from
        // starting past the end, which would throw. For size=80% the name is size and the value is
        // 80%.
        const std::string_view value = Unquoted(tag.substr(std::min(equals + 1, tag.size())));
        if (!(tag.starts_with('/') ? Close(tag.substr(1)) : Open(tag.substr(0, equals), value))) return false;
        rest.remove_prefix(end + 1);
        return true;
    }

private:
    bool Open(std::string_view name, std::string_view value) {
        if (name == "b") {
            bold.Open(true);
        } else if (name == "link") {
            link.Open(value);
        } else if (name == "color" && ParseColor(value)) {
            color.Open(ParseColor(value));
        } else if (name == "sprite" && ParseCount(value)) {
            Add(0, ParseCount(value).value_or(0));
        } else {
            return name == "size" && OpenSize(value);
        }
        return true;
    }

    // With a `fontSize` of 20, the value 40 gives a scale of 2 and 80% gives 0.8. The clamp turns
    // a size of 0 into a scale of 0.1.
    bool OpenSize(std::string_view value) {
        const bool percent = value.ends_with('%');
        const std::optional<int> amount = ParseCount(value.substr(0, value.size() - (percent ? 1 : 0)));
        if (amount)
            scale.Open(std::clamp(static_cast<float>(*amount) / (percent ? 100 : fontSize), 0.1f, 10.0f));
        return amount.has_value();
    }

    // A closing tag with nothing open is still consumed, and changes nothing. Each kind has its
    // own nesting, so tags of different kinds may overlap.
    bool Close(std::string_view name) {
        if (name == "b") bold.Close();
        if (name == "link") link.Close();
        if (name == "color") color.Close();
        if (name == "size") scale.Close();
        return name == "b" || name == "link" || name == "color" || name == "size";
    }

    float fontSize;
    std::vector<StyledCharacter>& characters;
    Nested<std::optional<Color>> color{std::nullopt};
    Nested<float> scale{1};
    Nested<bool> bold{false};
    Nested<std::string_view> link{""};
};

}  // namespace

void ParseRichText(std::string_view source, bool markup, float fontSize,
                   std::vector<StyledCharacter>& characters) {
    characters.clear();
    Parser parser(fontSize, characters);
    while (!source.empty()) {
        if (!markup || !parser.TakeTag(source)) parser.Add(utf8::TakeFirst(source));
    }
}

}  // namespace coilrun
