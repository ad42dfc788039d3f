#pragma once

#include <memory>
#include <vector>

#include "engine/core/color.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace coilrun {

class BezierCurve;
class MeshRenderer;
struct Mesh;

/// Fills the area from a curve down to a base height, for the `MeshRenderer` on its object. It follows the
/// curve from frame to frame.
class BezierCurve_2DMesh_HeightSurface : public Component {
public:
    enum class EVertexColorMode { None, Uniform, Gradient };

    Ref<BezierCurve> bezierCurve;
    /// In the object's own space, as is the skin's thickness.
    float bottomHeight = 0;
    bool flip = false;
    /// Adds a band above the curve or, when negative, below it.
    float skinThickness = 0;
    EVertexColorMode vertexColorMode = EVertexColorMode::None;
    Color uniformColor = colors::white;
    Color skinColor = colors::white;
    Color topColor = colors::white;
    Color bottomColor = colors::clear;

    void UpdateMesh();

private:
    bool RunsWhileEditing() const override { return true; }
    void Wake() override { UpdateMesh(); }
    void OnEnable() override { UpdateMesh(); }
    void Update() override { UpdateMesh(); }

    void AddRows();
    template <class Height>
    void AddRow(Color gradientColor, const Height& heightAt);
    void JoinRows();

    Ref<MeshRenderer> meshFilter;
    std::shared_ptr<Mesh> mesh;
    /// Tells a clone that the mesh it was born with is still the original's.
    Handle meshOwner;
    std::vector<Vec3> curveVertices;
};

}  // namespace coilrun
