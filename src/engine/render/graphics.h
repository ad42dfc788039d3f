#pragma once

#include <span>

#include "engine/host/picture.h"
#include "engine/render/sprite.h"

namespace coilrun {

/// Draws the game's scene through its main camera, and the overlay scene on top.
class Graphics {
public:
    /// The frame as it stands now. It is valid until the next call.
    static const Picture& Compose();
    /// Composes the frame and hands it to the host.
    static void Present();
    /// Has sprites that the main camera will show `size` units big rasterised on a thread of their own, at
    /// every scale that they may be drawn at, so that the frame that first shows one does not wait for it.
    static void Prepare(std::span<const Sprite> sprites, Vec2 size);
};

}  // namespace coilrun
