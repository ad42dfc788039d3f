#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/core/color.h"

namespace coilrun {

/// One character of a text with the markup that applies to it.
struct StyledCharacter {
    char32_t character = 0;
    /// When set, it replaces the text's own colour.
    std::optional<Color> color;
    /// A share of the text's own size.
    float scale = 1;
    bool bold = false;
    /// An index into the text's inline sprites, in place of a character; -1 for none.
    int sprite = -1;
    /// The id of the link that holds the character, as a view into the source; empty for none.
    std::string_view link;
};

/// Replaces `characters` with those of `source`. With `markup` it understands <color=#RRGGBB>, <color=green>,
/// <size=40>, <size=80%>, <b>, <sprite=0> and <link="id">; anything else is shown as it stands. `fontSize` is
/// the size that absolute sizes are relative to.
void ParseRichText(std::string_view source, bool markup, float fontSize,
                   std::vector<StyledCharacter>& characters);

}  // namespace coilrun
