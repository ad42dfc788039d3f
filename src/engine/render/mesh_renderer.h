#pragma once

#include <memory>
#include <vector>

#include "engine/render/mesh.h"
#include "engine/render/painter.h"
#include "engine/render/renderer.h"

namespace coilrun {

/// Draws a mesh's triangles, both sides of them, flattened onto its object's plane and without lighting.
class MeshRenderer : public Renderer {
public:
    std::shared_ptr<const Mesh> sharedMesh;

    void Paint(Painter& painter, const Affine& toScreen) override;

private:
    std::vector<MeshPoint> points;
};

}  // namespace coilrun
