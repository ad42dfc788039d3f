#pragma once

#include <vector>

#include "engine/render/mesh.h"

namespace coilrun {

/// Fills a mesh's vertex colours. Where the mesh is a pointer, null is ignored.
class vqMeshColorUtility {
public:
    static void SetVertexColor(Mesh& mesh, Color color);
    static void SetVertexColor(Mesh& mesh, Color color, std::vector<Color>& buffer);
    /// A mesh that lacks a colour for each vertex starts from white.
    static void SetVertexColorAlpha(Mesh* mesh, float alpha);
    /// Turns the colours that it has into one grey, and keeps their alpha.
    static void SetVertexColorIntensity(Mesh* mesh, float intensity);
    static std::vector<Color> CreateVertexColorBuffer(const Mesh& mesh);
};

/// Deep copies, with their bounds worked out afresh. A copy of null is empty.
class vqMeshCopyUtility {
public:
    static void CopyMesh(const Mesh* from, Mesh& to);
    static Mesh CopyMesh(const Mesh* from);
};

class vqMeshTangentUtility {
public:
    /// From the first UV set and the normals. Where those give no direction, the tangent is zero.
    static void CalculateMeshTangents(Mesh& mesh);
};

class vqMeshGizmosUtility {
public:
    /// A red debug line from each vertex, `size` normals long.
    static void DrawNormalsGizmos(const Mesh* mesh, float size);
};

}  // namespace coilrun
