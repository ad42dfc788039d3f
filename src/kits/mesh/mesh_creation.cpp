/*
 * Builds flat quads and triangles facing a chosen axis, and writes triangle indices for other
 * meshes. Both shapes pass their corners to `MakeFlat`, which replaces the mesh's vertices and
 * triangles, and then set one texture coordinate per corner in the same order. The index functions
 * work on plain lists or arrays, and all of them take their winding from `Triangle`.
 */
#include "kits/mesh/mesh_creation.h"

#include <array>
#include <initializer_list>

namespace coilrun {
namespace {

/// `corners` run from -1 to 1 across the shape, clockwise.
void MakeFlat(Mesh& mesh, EMeshCreationAxis axis, Vec2 size, std::initializer_list<Vec2> corners) {
    const auto axes = vqMeshCreationUtility::GetMeshCreationAxisVectors(axis);
    mesh.vertices.clear();
    for (const Vec2 corner : corners) {
        // Corners span two units, hence the half: with a size of 1 by 1, corner (-1, 1) lands at
        // (-0.5, 0.5).
        const Vec2 point = corner * size / 2.0f;
        mesh.vertices.push_back(axes.width * point.x + axes.height * point.y);
    }
    std::vector<int>& triangles = mesh.ResetTriangles();
    // Makes a fan around corner 0, which needs a convex outline. Four corners give 0, 1, 2 and 0,
    // 2, 3.
    for (int i = 2; i < std::ssize(corners); ++i) triangles.insert(triangles.end(), {0, i - 1, i});
    // Normals and bounds are derived from the vertices and triangles, so both must be complete by
    // now.
    mesh.RecalculateNormals();
    mesh.RecalculateBounds();
}

// Swapping the last two corners reverses the winding: 0, 1, 2 with an offset of 4 gives 4, 5, 6,
// or 4, 6, 5 when flipped.
std::array<int, 3> Triangle(int a, int b, int c, int offset, bool flip) {
    return {a + offset, (flip ? c : b) + offset, (flip ? b : c) + offset};
}

}  // namespace

vqMeshCreationUtility::Axes vqMeshCreationUtility::GetMeshCreationAxisVectors(EMeshCreationAxis axis) {
    constexpr Vec3 right{1, 0, 0};
    constexpr Vec3 up{0, 1, 0};
    constexpr Vec3 forward{0, 0, 1};
    // In each case the cross product of height and width is the facing direction. Opposite sides
    // therefore mirror the width, which keeps clockwise corners clockwise when seen from the
    // front.
    switch (axis) {
        case EMeshCreationAxis::Down: return {-right, forward, -up};
        case EMeshCreationAxis::Forward: return {-right, up, forward};
        case EMeshCreationAxis::Back: return {right, up, -forward};
        case EMeshCreationAxis::Right: return {forward, up, right};
        case EMeshCreationAxis::Left: return {-forward, up, -right};
        default: return {right, forward, up};
    }
}

void vqQuadMeshUtility::MakeIntoAQuadMesh(Mesh& mesh, EMeshCreationAxis axis, Vec2 size) {
    MakeFlat(mesh, axis, size, {{-1, -1}, {-1, 1}, {1, 1}, {1, -1}});
    mesh.uv = {{0, 0}, {0, 1}, {1, 1}, {1, 0}};
}

Mesh vqQuadMeshUtility::CreateQuadMesh(EMeshCreationAxis axis, Vec2 size) {
    Mesh mesh;
    MakeIntoAQuadMesh(mesh, axis, size);
    return mesh;
}

void vqTriangleMeshUtility::MakeIntoATriangleMesh(ETriangleType type, Mesh& mesh, EMeshCreationAxis axis,
                                                  Vec2 size) {
    // An equilateral one has its corners on the circle through its tip.
    const Vec2 foot = type == ETriangleType::Equilateral ? Vec2(0.8660254f, -0.5f) : Vec2(1, -1);
    MakeFlat(mesh, axis, size, {{-foot.x, foot.y}, {0, 1}, foot});
    mesh.uv = {{0, 0}, {0.5f, 1}, {1, 0}};
}

Mesh vqTriangleMeshUtility::CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis, Vec2 size) {
    Mesh mesh;
    MakeIntoATriangleMesh(type, mesh, axis, size);
    return mesh;
}

void ProceduralMeshUtility::AddTriangle(std::vector<int>& list, int a, int b, int c, int offset, bool flip) {
    for (const int index : Triangle(a, b, c, offset, flip)) list.push_back(index);
}

void ProceduralMeshUtility::AddTriangle(std::span<int> array, std::size_t& startIndex, int a, int b, int c,
                                        int offset, bool flip) {
    // The first test guards the subtraction, which is unsigned and would wrap to a huge number. If
    // fewer than three places are left, `startIndex` does not move.
    if (startIndex > array.size() || array.size() - startIndex < 3) return;
    for (const int index : Triangle(a, b, c, offset, flip)) array[startIndex++] = index;
}

void ProceduralMeshUtility::AddQuad(std::vector<int>& list, int a, int b, int c, int d, int offset,
                                    bool flip) {
    std::size_t end = list.size();
    // Makes room for both triangles first, as the array form never grows its target.
    list.resize(end + 6);
    AddQuad(list, end, a, b, c, d, offset, flip);
}

void ProceduralMeshUtility::AddQuad(std::span<int> array, std::size_t& startIndex, int a, int b, int c, int d,
                                    int offset, bool flip) {
    // The corners go round the outline, and the triangles share the edge from b to d: 0, 1, 2, 3
    // gives 0, 1, 3 and 3, 1, 2. Each is checked for room separately, so with three to five places
    // left just the first is written.
    AddTriangle(array, startIndex, a, b, d, offset, flip);
    AddTriangle(array, startIndex, d, b, c, offset, flip);
}

}  // namespace coilrun
