#pragma once

namespace coilrun::band {

// The order bands of the scene's own components, by what they wait for in the frame's late updates. The
// engine's and the game's components run in band 0 unless they say otherwise.

/// Before the snakes lay their bodies for the frame.
inline constexpr int beforeTheSnakes = -1;
/// Once the heads have taken their counts along and the points have risen for the frame.
inline constexpr int placingFigures = 1;

}  // namespace coilrun::band
