#pragma once

#include <cstddef>
#include <span>
#include <vector>

#include "engine/render/mesh.h"

namespace coilrun {

/// The direction that a flat shape faces.
enum class EMeshCreationAxis { Up, Down, Forward, Back, Right, Left };
enum class ETriangleType { Isoceles, Equilateral };

/// Any value that is not an axis counts as `Up`.
class vqMeshCreationUtility {
public:
    struct Axes {
        Vec3 width;
        Vec3 height;
        Vec3 facing;
    };

    static Vec3 GetMeshCreationAxisVector(EMeshCreationAxis axis) {
        return GetMeshCreationAxisVectors(axis).facing;
    }
    static Axes GetMeshCreationAxisVectors(EMeshCreationAxis axis);
};

/// A rectangle around the origin.
class vqQuadMeshUtility {
public:
    static void MakeIntoAQuadMesh(Mesh& mesh, EMeshCreationAxis axis, Vec2 size = {1, 1});
    static Mesh CreateQuadMesh(EMeshCreationAxis axis, Vec2 size = {1, 1});
};

/// A triangle around the origin, with its tip up.
class vqTriangleMeshUtility {
public:
    static void MakeIntoATriangleMesh(ETriangleType type, Mesh& mesh, EMeshCreationAxis axis,
                                      Vec2 size = {1, 1});
    static Mesh CreateTriangleMesh(ETriangleType type, EMeshCreationAxis axis, Vec2 size = {1, 1});
};

/// Writes triangle indices, each moved by `offset`; `flip` turns the faces over. One form appends to a list.
/// The other writes at `startIndex` and advances it, and leaves out a triangle that does not fit.
class ProceduralMeshUtility {
public:
    static void AddTriangle(std::vector<int>& list, int a, int b, int c, int offset, bool flip);
    static void AddTriangle(std::span<int> array, std::size_t& startIndex, int a, int b, int c, int offset,
                            bool flip);

    static void AddQuad(std::vector<int>& list, int a, int b, int c, int d, int offset, bool flip);
    static void AddQuad(std::span<int> array, std::size_t& startIndex, int a, int b, int c, int d, int offset,
                        bool flip);
    static void AddQuad(std::vector<int>& list, int offset, bool flip) {
        AddQuad(list, 0, 1, 2, 3, offset, flip);
    }
    static void AddQuad(std::span<int> array, std::size_t& startIndex, int offset, bool flip) {
        AddQuad(array, startIndex, 0, 1, 2, 3, offset, flip);
    }
};

}  // namespace coilrun
