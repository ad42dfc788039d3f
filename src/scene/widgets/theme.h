#pragma once

#include "engine/core/color.h"

namespace coilrun::theme {

inline constexpr Color ink = Color::Hex(0x10142B);
inline constexpr Color deep = Color::Hex(0x1C2350);
inline constexpr Color panel = Color::Hex(0x232B5C);
inline constexpr Color raised = Color::Hex(0x323C7A);
inline constexpr Color text = Color::Hex(0xF4F6FF);
inline constexpr Color muted = Color::Hex(0x9AA3D6);
inline constexpr Color ember = Color::Hex(0xFF9A4D);
/// With the video sign, it always means "costs a video".
inline constexpr Color mint = Color::Hex(0x4FE3B0);
inline constexpr Color gold = Color::Hex(0xFFD45E);
inline constexpr Color rose = Color::Hex(0xFF6B86);
/// Dims whatever lies behind a pop-up.
inline constexpr Color shade = Color::Hex(0x0A0C1C).WithAlpha(0.85f);

/// How much light the lip under a block's or a button's face keeps.
inline constexpr float lipLight = 0.66f;

// In canvas units. Text sizes are kept few, since each costs room in the atlas.
inline constexpr float bannerHeight = 110;
inline constexpr float margin = 40;
inline constexpr float smallText = 34;
inline constexpr float bodyText = 44;
inline constexpr float buttonText = 54;
inline constexpr float titleText = 76;

}  // namespace coilrun::theme
