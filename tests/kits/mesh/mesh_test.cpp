/*
 * Checks generated quads and triangles, and the helpers that edit, copy, index and draw them. Each
 * test starts from a fresh quad facing up, 2 wide in x and 4 in z, centred on the origin, and many
 * expected numbers follow from that. Much of the rest concerns odd input: missing UVs, stray
 * indices, short colour arrays, a null source and a full index array.
 */
#include "engine/render/debug_lines.h"
#include "kits/mesh/mesh_creation.h"
#include "kits/mesh/mesh_editing.h"
#include "support/engine_test.h"
#include "support/near.h"

namespace coilrun {
namespace {

using testing::AllOf;
using testing::Each;
using testing::ElementsAre;
using testing::SizeIs;
using Axis = EMeshCreationAxis;

class MeshKitTest : public EngineTest {
protected:
    Mesh quad = vqQuadMeshUtility::CreateQuadMesh(Axis::Up, {2, 4});
};

TEST_F(MeshKitTest, ShapesHaveTheirSizeAndFaceTheirAxis) {
    EXPECT_EQ(quad.bounds.min, Vec3(-1, 0, -2));
    EXPECT_EQ(quad.bounds.max, Vec3(1, 0, 2));

    // The last row is a bare number rather than a named axis, and it must behave like Up.
    const std::vector<std::pair<Axis, Vec3>> facings{{Axis::Up, {0, 1, 0}},      {Axis::Down, {0, -1, 0}},
                                                     {Axis::Forward, {0, 0, 1}}, {Axis::Back, {0, 0, -1}},
                                                     {Axis::Right, {1, 0, 0}},   {Axis::Left, {-1, 0, 0}},
                                                     {Axis{9}, {0, 1, 0}}};
    for (const auto& [axis, facing] : facings) {
        EXPECT_EQ(vqMeshCreationUtility::GetMeshCreationAxisVector(axis), facing);
        EXPECT_THAT(vqQuadMeshUtility::CreateQuadMesh(axis).normals, AllOf(SizeIs(4), Each(Near(facing))));
        EXPECT_THAT(vqTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Isoceles, axis).normals,
                    AllOf(SizeIs(3), Each(Near(facing))));
    }

    const auto corners =
        vqTriangleMeshUtility::CreateTriangleMesh(ETriangleType::Equilateral, Axis::Back).vertices;
    EXPECT_NEAR(glm::distance(corners[0], corners[1]), glm::distance(corners[0], corners[2]), 1e-5f);
}

TEST_F(MeshKitTest, TangentsFollowTheUvsAndSurviveDegenerateOnes) {
    // In the second list u grows towards negative x, so the tangent turns round. With all UVs
    // equal, or none at all, no direction exists and the result is zero with w at 1.
    const std::vector<std::pair<std::vector<Vec2>, Vec4>> cases{
        {quad.uv, {1, 0, 0, -1}},
        {{{1, 0}, {1, 1}, {0, 1}, {0, 0}}, {-1, 0, 0, 1}},
        {std::vector(4, Vec2(0.5f)), {0, 0, 0, 1}},
        {{}, {0, 0, 0, 1}}};
    // Four vertices give valid indices 0 to 3, so -1 and 99 must be passed over without disturbing
    // the tangents expected below.
    quad.subMeshes.push_back({{0, -1, 99}});
    for (const auto& [uv, tangent] : cases) {
        quad.uv = uv;
        vqMeshTangentUtility::CalculateMeshTangents(quad);
        EXPECT_THAT(quad.tangents, AllOf(SizeIs(4), Each(Near(tangent))));
    }
}

TEST_F(MeshKitTest, ColourFillsChangeOnlyTheirOwnChannels) {
    vqMeshColorUtility::SetVertexColorAlpha(&quad, 0.5f);
    EXPECT_EQ(quad.colors, std::vector(4, colors::white.WithAlpha(0.5f)));
    vqMeshColorUtility::SetVertexColorIntensity(&quad, 0.25f);
    EXPECT_EQ(quad.colors, std::vector(4, Color{0.25f, 0.25f, 0.25f, 0.5f}));
    // One colour for four vertices: the fill has to bring the array back to four.
    quad.colors.resize(1);
    vqMeshColorUtility::SetVertexColor(quad, colors::red);
    vqMeshColorUtility::SetVertexColorAlpha(&quad, 0);
    EXPECT_EQ(quad.colors, std::vector(4, colors::red.WithAlpha(0)));
}

TEST_F(MeshKitTest, ACopyGetsFreshBoundsAndACopyOfNothingIsEmpty) {
    // Moving a vertex leaves the quad's stored bounds stale, so -7 can show up only if the copy
    // works out its own.
    quad.vertices[0].y = -7;
    Mesh copy = vqMeshCopyUtility::CopyMesh(&quad);
    EXPECT_EQ(copy.bounds.min.y, -7);
    EXPECT_THAT(copy.subMeshes.at(0).indices, ElementsAre(0, 1, 2, 0, 2, 3));
    vqMeshCopyUtility::CopyMesh(nullptr, copy);
    EXPECT_TRUE(copy.vertices.empty());
}

TEST_F(MeshKitTest, IndicesAreOffsetAndFlippedAndNeverOverrunAnArray) {
    std::vector<int> list;
    ProceduralMeshUtility::AddTriangle(list, 0, 1, 2, 20, true);
    ProceduralMeshUtility::AddQuad(list, 10, false);
    EXPECT_THAT(list, ElementsAre(20, 22, 21, 10, 11, 13, 13, 11, 12));

    std::array<int, 5> array{};
    std::size_t next = 1;
    // Four slots are left from index 1 and a quad needs six. The first flipped triangle fills 1 to
    // 3; the second does not fit, so it is left out whole and next stops at 4.
    ProceduralMeshUtility::AddQuad(array, next, 10, true);
    EXPECT_THAT(array, ElementsAre(0, 10, 13, 11, 0));
    EXPECT_EQ(next, 4U);
}

TEST_F(MeshKitTest, NormalsAreDrawnAsDebugLines) {
    vqMeshGizmosUtility::DrawNormalsGizmos(&quad, 3);
    ASSERT_EQ(DebugLines::Lines().size(), 4U);
    // The first vertex is (-1, 0, -2), and a normal drawn 3 long ends 3 above it.
    EXPECT_THAT(DebugLines::Lines()[0].to, Near(Vec3(-1, 3, -2)));
}

}  // namespace
}  // namespace coilrun
