#pragma once

// Private to engine/physics: the one header that includes Box2D.

#include <cstdint>
#include <span>
#include <utility>
#include <vector>

#include <box2d/box2d.h>

#include "engine/core/symbol.h"
#include "engine/physics/collider.h"

namespace coilrun {

inline b2Vec2 ToBox2D(Vec2 value) {
    return {value.x, value.y};
}
inline Vec2 FromBox2D(b2Vec2 value) {
    return {value.x, value.y};
}
inline Collider& ColliderOf(b2Fixture& fixture) {
    return *reinterpret_cast<Collider*>(fixture.GetUserData().pointer);  // NOLINT(performance-no-int-to-ptr)
}

/// Mirrors a scene's enabled colliders in a Box2D world. A disabled collider has no body there, so it costs
/// nothing; Box2D recycles the memory.
class Simulation final : private b2ContactListener, private b2ContactFilter {
public:
    Simulation();

    void Add(Collider& collider);
    void Remove(Collider& collider);
    void SetLayersCollide(Symbol a, Symbol b, bool collide);

    /// The world, with its solids and the triggers of those layers brought up to date with the scene.
    const b2World& World(std::span<const Symbol> triggerLayers = {});
    bool Contains(const Collider& collider, Vec2 point);
    void Step();

private:
    /// A collider's body, and the state of its object when the two were last matched.
    struct Mirror {
        Collider* collider = nullptr;
        b2Body* body = nullptr;
        Ref<DynamicBody> mover;
        Mat4 placement{0};
        /// The object's placement stamp when `placement` was taken.
        std::uint32_t stamp = 0;
        Vec2 scale{0};
        Symbol layer;
        /// The object has moved, and the body has not followed yet.
        bool displaced = false;
        /// The radius of a circle. Other shapes count as reaching everywhere.
        float reach = infinity;
    };

    struct Mover {
        Mirror* mirror = nullptr;
        b2Vec2 centre;
        float reach = 0;
    };

    struct Party {
        Ref<Collider> collider;
        std::uint32_t life = 0;

        bool Present() const;
    };

    struct Meeting {
        const b2Contact* source = nullptr;
        Party a;
        Party b;
        /// From `a` to `b`.
        Vec2 normal{};
        bool trigger = false;
        bool began = false;
        float distance = 0;
        std::size_t order = 0;
    };

    void Match(Mirror& mirror);
    void Rematch(Mirror& mirror);
    static void CatchUp(Mirror& mirror);
    /// Whether a moving body touches it, where its body is or where its object is.
    bool NearAMover(const Mirror& mirror) const;
    void Rebuild(Mirror& mirror);
    static void AddFixtures(Mirror& mirror);
    static void TakeMotion(Mirror& mirror);
    Meeting& Note(b2Contact& contact);
    void Deliver();
    static void Tell(const Meeting& meeting, const Party& receiver, const Party& other, Vec2 normal);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    b2World world{{0, 0}};
    std::vector<Mirror> mirrors;
    /// This step's, in the order of `mirrors`, and the farthest reach of one.
    std::vector<Mover> movers;
    float moversReach = 0;
    /// The mirrors of this step that no mover owns and that are behind their objects.
    std::vector<Mirror*> strays;
    std::vector<Meeting> meetings;
    /// Holds each pair both ways round.
    std::vector<std::pair<Symbol, Symbol>> layersApart;
};

}  // namespace coilrun
