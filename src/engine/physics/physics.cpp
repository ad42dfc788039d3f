/*
 * Answers ray and overlap queries for a scene by handing Box2D callbacks to its Simulation, and
 * passes steps and layer rules on to it. Each query gets its world through Simulation::World,
 * which first brings the bodies it needs up to date with their objects.
 */
#include "engine/physics/physics.h"

#include <algorithm>

#include "engine/physics/simulation.h"
#include "engine/scene/scene.h"

namespace coilrun {
namespace {

/// Box2D takes no endless ray; nothing is this far away.
constexpr float longestRay = 1e5f;

class NearestOnLayers final : public b2RayCastCallback {
public:
    NearestOnLayers(std::span<const Symbol> layers, float length) : layers(layers), length(length) {}

    std::optional<RayHit> hit;

private:
    float ReportFixture(b2Fixture* fixture, const b2Vec2& point, const b2Vec2& normal, float share) override {
        // Box2D takes -1 as leave to go on as if the fixture were not there, so colliders on other
        // layers do not block the ray.
        constexpr float ignore = -1;
        Collider& collider = ColliderOf(*fixture);
        if (std::ranges::find(layers, collider.Object().Layer()) == layers.end()) return ignore;
        hit = RayHit{&collider, FromBox2D(point), FromBox2D(normal), share * length};
        // Cuts the ray off at this hit. Later reports can only be nearer, so the last one stored
        // is the nearest.
        return share;
    }

    std::span<const Symbol> layers;
    float length;
};

class FixedSolidFinder final : public b2QueryCallback {
public:
    FixedSolidFinder(Vec2 centre, float radius) : placement(ToBox2D(centre), b2Rot(0)) {
        circle.m_radius = radius;
        circle.ComputeAABB(&bounds, placement, 0);
    }

    b2AABB bounds;
    bool found = false;

private:
    bool ReportFixture(b2Fixture* fixture) override {
        const b2Body& body = *fixture->GetBody();
        // The query reports fixtures whose bounding boxes overlap, so the exact shapes still have
        // to be tested.
        found = !fixture->IsSensor() && body.GetType() == b2_staticBody &&
                b2TestOverlap(&circle, 0, fixture->GetShape(), 0, placement, body.GetTransform());
        // Returning false ends the query, so a hit is not overwritten by a later fixture.
        return !found;
    }

    b2CircleShape circle;
    b2Transform placement;
};

}  // namespace

void Physics::SetLayersCollide(Symbol a, Symbol b, bool collide) {
    scene.Service<Simulation>().SetLayersCollide(a, b, collide);
}

std::optional<RayHit> Physics::Raycast(Vec2 origin, Vec2 direction, float distance,
                                       std::span<const Symbol> layers) {
    const float length = std::min(distance, longestRay);
    const Vec2 end = origin + glm::normalize(direction) * length;
    // Also catches a zero direction, whose normalized form is NaN and fails the comparison, and a
    // ray so short that rounding puts its end on its origin. Box2D asserts that a ray has length.
    if (!(length > 0 && glm::distance(origin, end) > 0)) return std::nullopt;
    NearestOnLayers nearest(layers, length);
    scene.Service<Simulation>().World(layers).RayCast(&nearest, ToBox2D(origin), ToBox2D(end));
    return nearest.hit;
}

bool Physics::OverlapsFixedSolid(Vec2 centre, float radius) {
    FixedSolidFinder finder(centre, radius);
    // Triggers may lag behind their objects here, which does no harm because the finder skips
    // sensors.
    scene.Service<Simulation>().World().QueryAABB(&finder, finder.bounds);
    return finder.found;
}

void Physics::Step() {
    scene.Service<Simulation>().Step();
}

}  // namespace coilrun
