/*
 * Rebuilds the tinted corner points from the shared mesh at each paint, then gives the painter the
 * whole list once per triangle submesh, whose indices count into it.
 */
#include "engine/render/mesh_renderer.h"

namespace coilrun {

void MeshRenderer::Paint(Painter& painter, const Affine& toScreen) {
    if (!sharedMesh) return;
    const Mesh& mesh = *sharedMesh;
    // Clearing keeps the capacity, so repeated paints seldom allocate.
    points.clear();
    for (std::size_t i = 0; i < mesh.vertices.size(); ++i) {
        const Color color = i < mesh.colors.size() ? mesh.colors[i] : colors::white;
        points.push_back(
            {mesh.vertices[i], color * Surface().color, i < mesh.uv.size() ? mesh.uv[i] : Vec2(0)});
    }
    for (const Mesh::SubMesh& subMesh : mesh.subMeshes) {
        if (subMesh.topology != MeshTopology::Triangles) continue;
        painter.DrawTriangles(Surface().mainTexture, points, subMesh.indices, toScreen);
    }
}

}  // namespace coilrun
