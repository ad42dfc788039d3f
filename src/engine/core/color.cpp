/*
 * Converts colours between hex text, components and hue-saturation-brightness, with alpha carried
 * through unchanged.
 */
#include "engine/core/color.h"

#include <charconv>

#include "engine/core/math.h"

namespace coilrun {

std::optional<Color> Color::Parse(std::string_view text) {
    if (!text.starts_with('#') || (text.size() != 7 && text.size() != 9)) return std::nullopt;
    const char* end = text.data() + text.size();
    std::uint32_t bits = 0;
    // Reading stops at the first character that is not a hex digit, so "#12G456" is refused.
    if (std::from_chars(text.data() + 1, end, bits, 16).ptr != end) return std::nullopt;
    // With eight digits the low byte is alpha: "#FF000080" gives red at 128/255.
    return text.size() == 7 ? Hex(bits) : Hex(bits >> 8).WithAlpha(Channel(bits));
}

Color Color::FromHsb(Hsb hsb) {
    const auto channel = [&](float offset) {
        const float k = Repeat(offset + hsb.h * 6, 6);
        return hsb.b * (1 - hsb.s * Clamp01(std::min(k, 4 - k)));
    };
    return {channel(5), channel(3), channel(1), hsb.a};
}

Hsb Color::ToHsb() const {
    const float max = std::max({r, g, b});
    const float range = max - std::min({r, g, b});
    if (range <= 0 || max <= 0) return {0, 0, max, a};
    const float sector = max == r ? (g - b) / range : max == g ? 2 + (b - r) / range : 4 + (r - g) / range;
    // More blue than green under a red maximum makes the sector negative, hence the wrap: (1, 0,
    // 0.5) gives -0.5, then hue 0.917.
    return {Repeat(sector / 6, 1), range / max, max, a};
}

}  // namespace coilrun
