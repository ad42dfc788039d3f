#pragma once

#include "engine/host/picture.h"

namespace coilrun {

/// Draws the game's scene through its main camera, and the overlay scene on top.
class Graphics {
public:
    /// The frame as it stands now. It is valid until the next call.
    static const Picture& Compose();
    /// Composes the frame and hands it to the host.
    static void Present();
};

}  // namespace coilrun
