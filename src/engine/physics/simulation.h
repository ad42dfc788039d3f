#pragma once

// Private to engine/physics: the one header that includes Box2D.

#include <cstdint>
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

    /// The world, brought up to date with the scene.
    const b2World& World();
    bool Contains(const Collider& collider, Vec2 point);
    void Step();

private:
    /// A collider's body, and the state of its object when the two were last matched.
    struct Mirror {
        Collider* collider = nullptr;
        b2Body* body = nullptr;
        Ref<DynamicBody> mover;
        Mat4 placement{0};
        Vec2 scale{0};
        Symbol layer;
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
    void Rebuild(Mirror& mirror);
    static void AddFixtures(const Mirror& mirror);
    static void TakeMotion(Mirror& mirror);
    Meeting& Note(b2Contact& contact);
    void Deliver();
    static void Tell(const Meeting& meeting, const Party& receiver, const Party& other, Vec2 normal);

    bool ShouldCollide(b2Fixture* a, b2Fixture* b) override;
    void BeginContact(b2Contact* contact) override;
    void PreSolve(b2Contact* contact, const b2Manifold* previous) override;

    b2World world{{0, 0}};
    std::vector<Mirror> mirrors;
    std::vector<Meeting> meetings;
    /// Holds each pair both ways round.
    std::vector<std::pair<Symbol, Symbol>> layersApart;
};

}  // namespace coilrun
