/*
 * Turns a block's value into a colour by finding its place between the two ends of the scale and
 * blending there in hue, saturation and brightness. The color mode bypasses the scale and looks
 * the value up instead.
 */
#include "gameplay/pieces/block_color_manager.h"

#include "gameplay/modes/color_mode_manager.h"

namespace coilrun {

Color BlockColorManager::GetBlockColor(int blockValue, bool inverse) const {
    if (ColorModeManager::ModeEnabled()) return ColorModeManager::Instance()->BlockColor(blockValue);
    const float t = InverseLerp(static_cast<float>(blockValueBegin), static_cast<float>(blockValueEnd),
                                static_cast<float>(blockValue));
    // With the default scale, value 50 gives t = 1 and a hue of 180 degrees, passed on as 0.5.
    if (!useColor) return Color::FromHsb({Lerp(hBegin, hEnd, t) / 360, s / 255, b / 255, a});
    const Hsb from = (inverse ? end : begin).ToHsb();
    const Hsb to = (inverse ? begin : end).ToHsb();
    return Color::FromHsb(
        {Lerp(from.h, to.h, t), Lerp(from.s, to.s, t), Lerp(from.b, to.b, t), Lerp(from.a, to.a, t)});
}

Color BlockColorManager::GetBlockColorPercent(float blockValuePercent, bool inverse) const {
    // The percent is a fraction: 0.5 with an end value of 50 asks for the colour of 25.
    return GetBlockColor(TruncateToInt(static_cast<float>(blockValueEnd) * blockValuePercent), inverse);
}

}  // namespace coilrun
