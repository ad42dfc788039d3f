#pragma once

#include <cstdint>
#include <vector>

#include "engine/core/math.h"

namespace coilrun {

struct Pixel {
    std::uint8_t r = 0;
    std::uint8_t g = 0;
    std::uint8_t b = 0;
    std::uint8_t a = 0;
};

/// Rows from the top down.
struct Bitmap {
    glm::ivec2 size{};
    std::vector<Pixel> pixels;
};

/// One frame, ready for the GPU: triangles over a single atlas. Positions are in pixels from the top left and
/// every colour is premultiplied.
struct Picture {
    struct Vertex {
        Vec2 position;
        Pixel color;
        Vec2 uv;
    };

    /// One draw call: the next `indexCount` indices, cut to `clip`.
    struct Batch {
        Rect clip;
        int indexCount = 0;
    };

    /// A piece of the atlas to write before anything is drawn.
    struct AtlasPatch {
        glm::ivec2 corner{};
        Bitmap bitmap;
    };

    glm::ivec2 size{};
    Pixel background;
    /// The atlas's size in pixels. When it changes, the patches bring all that the new one holds.
    glm::ivec2 atlasSize{};
    std::vector<AtlasPatch> patches;
    std::vector<Vertex> vertices;
    std::vector<int> indices;
    std::vector<Batch> batches;
};

}  // namespace coilrun
