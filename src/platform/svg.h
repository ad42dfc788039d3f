#pragma once

#include <optional>
#include <string_view>

#include "engine/host/picture.h"

namespace coilrun {

/// Draws an SVG document as large as fits, centred in a bitmap of that size. It needs no display.
std::optional<Bitmap> DrawSvg(std::string_view svg, glm::ivec2 size);

}  // namespace coilrun
