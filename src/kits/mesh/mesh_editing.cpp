/*
 * Fills vertex colours, copies meshes, computes tangents and draws normals as debug lines. The
 * tangent pass has two steps: a helper sums the directions of u and v over the triangles around
 * each vertex, then the pass squares each sum against the vertex normal. UV or normal lists
 * shorter than the vertex list read as zero.
 */
#include "kits/mesh/mesh_editing.h"

#include <algorithm>

#include "engine/core/geometry.h"
#include "engine/render/gizmo_utility.h"

namespace coilrun {
namespace {

/// The directions in which u and v grow at a vertex, summed over its triangles.
struct UvDirections {
    Vec3 alongU{};
    Vec3 alongV{};
};

template <class T>
T EntryOrZero(const std::vector<T>& list, std::size_t index) {
    return index < list.size() ? list[index] : T(0);
}

std::vector<UvDirections> SumUvDirections(const Mesh& mesh) {
    std::vector<UvDirections> sums(mesh.vertices.size());
    mesh.ForEachTriangle([&](std::size_t a, std::size_t b, std::size_t c) {
        const Vec3 edge1 = mesh.vertices[b] - mesh.vertices[a];
        const Vec3 edge2 = mesh.vertices[c] - mesh.vertices[a];
        const Vec2 uv1 = EntryOrZero(mesh.uv, b) - EntryOrZero(mesh.uv, a);
        const Vec2 uv2 = EntryOrZero(mesh.uv, c) - EntryOrZero(mesh.uv, a);
        const float area = uv1.x * uv2.y - uv2.x * uv1.y;
        // The three UV points coincide or lie on one line, as in a mesh without UVs, so there is
        // no direction to find and the divisions below would be by zero.
        if (area == 0) return;
        for (const std::size_t corner : {a, b, c}) {
            // Solves edge = uv.x * U + uv.y * V for the two edges. With uv1 (1, 0) and uv2 (0, 1)
            // the area is 1, so U is edge1 and V is edge2.
            sums[corner].alongU += (uv2.y * edge1 - uv1.y * edge2) / area;
            sums[corner].alongV += (uv1.x * edge2 - uv2.x * edge1) / area;
        }
    });
    return sums;
}

}  // namespace

void vqMeshColorUtility::SetVertexColor(Mesh& mesh, Color color) {
    // A colour list longer than the vertex list keeps its length; a shorter one grows to match.
    mesh.colors.assign(std::max(mesh.colors.size(), mesh.vertices.size()), color);
}

void vqMeshColorUtility::SetVertexColor(Mesh& mesh, Color color, std::vector<Color>& buffer) {
    // The buffer's length, not the vertex count, sets how many colours the mesh ends up with.
    std::ranges::fill(buffer, color);
    mesh.colors = buffer;
}

void vqMeshColorUtility::SetVertexColorAlpha(Mesh* mesh, float alpha) {
    if (!mesh) return;
    if (mesh->colors.size() != mesh->vertices.size())
        mesh->colors.assign(mesh->vertices.size(), colors::white);
    for (Color& color : mesh->colors) color.a = alpha;
}

void vqMeshColorUtility::SetVertexColorIntensity(Mesh* mesh, float intensity) {
    if (!mesh) return;
    for (Color& color : mesh->colors) color = {intensity, intensity, intensity, color.a};
}

std::vector<Color> vqMeshColorUtility::CreateVertexColorBuffer(const Mesh& mesh) {
    return std::vector<Color>(mesh.vertices.size());
}

void vqMeshCopyUtility::CopyMesh(const Mesh* from, Mesh& to) {
    if (!from) return to.Clear();
    to = *from;
    to.RecalculateBounds();
}

Mesh vqMeshCopyUtility::CopyMesh(const Mesh* from) {
    Mesh copy;
    CopyMesh(from, copy);
    return copy;
}

void vqMeshTangentUtility::CalculateMeshTangents(Mesh& mesh) {
    const std::vector<UvDirections> sums = SumUvDirections(mesh);
    mesh.tangents.clear();
    for (std::size_t i = 0; i < sums.size(); ++i) {
        const Vec3 normal = NormalizeOrZero(EntryOrZero(mesh.normals, i));
        // Taking away the part along the normal leaves a tangent at right angles to it.
        const Vec3 tangent = NormalizeOrZero(sums[i].alongU - normal * glm::dot(normal, sums[i].alongU));
        // With normal (0, 0, 1) and tangent (1, 0, 0) the cross product is (0, 1, 0). If v grows
        // along (0, -1, 0), the dot product is -1 and the stored sign is -1.
        const bool mirrored = glm::dot(glm::cross(normal, tangent), sums[i].alongV) < 0;
        mesh.tangents.emplace_back(tangent, mirrored ? -1 : 1);
    }
}

void vqMeshGizmosUtility::DrawNormalsGizmos(const Mesh* mesh, float size) {
    if (!mesh) return;
    const GizmoColor scope(colors::red);
    for (std::size_t i = 0; i < mesh->vertices.size(); ++i) {
        DebugLines::Draw(mesh->vertices[i], mesh->vertices[i] + EntryOrZero(mesh->normals, i) * size);
    }
}

}  // namespace coilrun
