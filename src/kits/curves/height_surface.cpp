/*
 * Builds a strip mesh of two or three vertex rows, with one column per curve sample, and shares it
 * with the renderer. `UpdateMesh` brings the samples into local space first; `AddRows` must then
 * run before `JoinRows`, which finds the rows by stepping through the vertices one row length at a
 * time.
 */
#include "kits/curves/height_surface.h"

#include <utility>

#include "engine/render/mesh_renderer.h"
#include "engine/scene/scene_object.h"
#include "kits/curves/bezier_curve.h"
#include "kits/mesh/mesh_creation.h"

namespace coilrun {

void BezierCurve_2DMesh_HeightSurface::UpdateMesh() {
    if (!meshFilter) meshFilter = Object().Get<MeshRenderer>();
    if (!bezierCurve || !meshFilter) return;
    // The exchange records the new owner in the same step, so a mesh is made once per owner and
    // refilled on later updates.
    if (std::exchange(meshOwner, GetHandle()) != GetHandle()) mesh = std::make_shared<Mesh>();

    bezierCurve->ComputeVertices(curveVertices);
    for (Vec3& vertex : curveVertices) vertex = Object().ToLocal(vertex);

    mesh->Clear();
    AddRows();
    JoinRows();
    mesh->RecalculateNormals();
    mesh->RecalculateBounds();
    mesh->name.assign(bezierCurve->Object().Name()).append("_HeightSurface");
    meshFilter->sharedMesh = mesh;
}

template <class Height>
void BezierCurve_2DMesh_HeightSurface::AddRow(Color gradientColor, const Height& heightAt) {
    for (const Vec3 vertex : curveVertices)
        mesh->vertices.emplace_back(vertex.x, heightAt(vertex.y), vertex.z);
    if (vertexColorMode == EVertexColorMode::None) return;
    // `resize` fills only the newly added tail, so earlier rows keep their colours.
    mesh->colors.resize(mesh->vertices.size(),
                        vertexColorMode == EVertexColorMode::Uniform ? uniformColor : gradientColor);
}

void BezierCurve_2DMesh_HeightSurface::AddRows() {
    // For a curve at y 2, a thickness of 0.5 puts the skin row at 2.5 and the top row at 2; -0.5
    // puts them at 2 and 1.5.
    if (skinThickness != 0) AddRow(skinColor, [this](float y) { return y + std::max(skinThickness, 0.0f); });
    AddRow(topColor, [this](float y) { return y + std::min(skinThickness, 0.0f); });
    AddRow(bottomColor, [this](float /*y*/) { return bottomHeight; });
}

void BezierCurve_2DMesh_HeightSurface::JoinRows() {
    std::vector<int>& triangles = mesh->ResetTriangles();
    const int row = static_cast<int>(curveVertices.size());
    for (int i = 0; i + 1 < row; ++i) {
        // With three rows of 20, column 0 starts quads at 0 and 20. It stops at 40, the bottom
        // row, which has no row beneath it.
        for (int topLeft = i; topLeft + row < std::ssize(mesh->vertices); topLeft += row) {
            ProceduralMeshUtility::AddQuad(triangles, 0, 1, row + 1, row, topLeft, flip);
        }
    }
}

}  // namespace coilrun
