#pragma once

namespace coilrun {

/// The renderers of SDL's that draw the engine's pictures.
enum class RendererKind { OpenGl, Software };

}  // namespace coilrun
