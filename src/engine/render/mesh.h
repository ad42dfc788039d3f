#pragma once

#include <algorithm>
#include <array>
#include <cstddef>
#include <string>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"

namespace coilrun {

enum class MeshTopology { Triangles, Lines, Points };

/// Geometry built in code. Each list beside `vertices` is empty or has an entry for every vertex.
struct Mesh {
    struct SubMesh {
        std::vector<int> indices;
        MeshTopology topology = MeshTopology::Triangles;
    };

    struct BoneWeight {
        std::array<int, 4> bones{};
        std::array<float, 4> weights{};
    };

    struct Bounds {
        Vec3 min{};
        Vec3 max{};
    };

    std::string name;
    std::vector<Vec3> vertices;
    std::vector<Vec2> uv;
    std::vector<Vec2> uv2;
    std::vector<Color> colors;
    std::vector<Vec3> normals;
    /// w is the handedness, 1 or -1.
    std::vector<Vec4> tangents;
    std::vector<BoneWeight> boneWeights;
    std::vector<Mat4> bindPoses;
    std::vector<SubMesh> subMeshes;
    Bounds bounds;

    /// Drops the geometry, but keeps the name, and the memory for building it again.
    void Clear();
    /// Leaves one empty sub-mesh of triangles, and answers its indices for filling.
    std::vector<int>& ResetTriangles();
    /// A triangle faces the side from which its corners run clockwise.
    void RecalculateNormals();
    void RecalculateBounds();

    /// Calls `visit(a, b, c)` with the vertex indices of each triangle whose corners exist.
    template <class Visit>
    void ForEachTriangle(const Visit& visit) const {
        for (const SubMesh& subMesh : subMeshes) {
            if (subMesh.topology != MeshTopology::Triangles) continue;
            const auto corner = [&](std::size_t i) { return static_cast<std::size_t>(subMesh.indices[i]); };
            for (std::size_t i = 0; i + 2 < subMesh.indices.size(); i += 3) {
                if (std::max({corner(i), corner(i + 1), corner(i + 2)}) >= vertices.size()) continue;
                visit(corner(i), corner(i + 1), corner(i + 2));
            }
        }
    }
};

}  // namespace coilrun
