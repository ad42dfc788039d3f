/*
 * Empties a mesh, and derives normals and bounds from its current vertices. Neither follows a
 * later change to the vertices until it is recalculated.
 */
#include "engine/render/mesh.h"

#include "engine/core/geometry.h"

namespace coilrun {

void Mesh::Clear() {
    const auto clear = [](auto&... lists) { (lists.clear(), ...); };
    clear(vertices, uv, uv2, colors, normals, tangents, boneWeights, bindPoses);
    ResetTriangles();
    bounds = {};
}

// The answer refers into `subMeshes`, so adding sub-meshes may invalidate it.
std::vector<int>& Mesh::ResetTriangles() {
    subMeshes.resize(1);
    subMeshes.front().topology = MeshTopology::Triangles;
    subMeshes.front().indices.clear();
    return subMeshes.front().indices;
}

void Mesh::RecalculateNormals() {
    normals.assign(vertices.size(), Vec3(0));
    ForEachTriangle([this](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 facing = glm::cross(NormalizeOrZero(vertices[b] - vertices[a]),
                                       NormalizeOrZero(vertices[c] - vertices[a]));
        // Each triangle adds a unit vector whatever its size, and one without area adds nothing.
        for (const std::size_t corner : {a, b, c}) normals[corner] += NormalizeOrZero(facing);
    });
    for (Vec3& normal : normals) normal = NormalizeOrZero(normal);
}

void Mesh::RecalculateBounds() {
    // Starting from zero would pull the origin in: x values of 2 and 5 must give 2 to 5.
    bounds = vertices.empty() ? Bounds{} : Bounds{vertices.front(), vertices.front()};
    for (const Vec3 vertex : vertices) bounds = {glm::min(bounds.min, vertex), glm::max(bounds.max, vertex)};
}

}  // namespace coilrun
