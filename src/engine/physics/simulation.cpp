/*
 * Keeps a Box2D body for each enabled collider and carries motion and contacts between that world
 * and the scene. Match compares a mirror with its object and either rebuilds the body or marks it
 * displaced; CatchUp moves a displaced body only when someone needs it. Step brings up the movers,
 * then the strays near them, runs Box2D, writes the motion back and delivers what was noted.
 * Box2D's callbacks only collect meetings and ask about blocking, so the other events are raised
 * once the world has finished its step.
 */
#include "engine/physics/simulation.h"

#include <algorithm>
#include <utility>

#include "engine/core/time.h"
#include "engine/scene/scene_object.h"

namespace coilrun {
namespace {

constexpr int velocityIterations = 8;
constexpr int positionIterations = 3;
constexpr std::size_t usualMeetings = 64;
constexpr std::size_t usualMovers = 16;
/// Box2D shortens any longer step by itself, but overflows on the way when the speed is absurd.
constexpr float topSpeed = b2_maxTranslation / Time::fixedDelta;

// Turns the local x axis and measures where it points in the plane. A quarter turn takes (1, 0) to
// (0, 1), which gives pi / 2.
float AngleOf(const SceneObject& object) {
    const Vec3 right = object.Rotation() * Vec3(1, 0, 0);
    return std::atan2(right.y, right.x);
}

b2Vec2 Tamed(Vec2 velocity) {
    // Clamping does not get rid of NaN, so one such component stops the body altogether.
    return glm::any(glm::isnan(velocity)) ? b2Vec2(0, 0) : ToBox2D(glm::clamp(velocity, -topSpeed, topSpeed));
}

}  // namespace

Simulation::Simulation() {
    // Box2D stops updating the contacts of sleeping bodies, and a touch that goes on would no
    // longer raise onContact.
    world.SetAllowSleeping(false);
    world.SetContactListener(this);
    world.SetContactFilter(this);
    meetings.reserve(usualMeetings);
    movers.reserve(usualMovers);
}

void Simulation::Add(Collider& collider) {
    // The slot is the collider's index in `mirrors`, and Remove keeps it true. The body is made at
    // the first match, which finds none.
    collider.slot = mirrors.size();
    mirrors.push_back({.collider = &collider});
    // Grows with the mirrors, so that a step allocates nothing.
    strays.reserve(mirrors.capacity());
}

void Simulation::Remove(Collider& collider) {
    Mirror& mirror = mirrors[collider.slot];
    if (mirror.body) world.DestroyBody(mirror.body);
    // Fills the gap with the last mirror, so removal takes no shifting, but the moved collider
    // must learn its new slot. For the last mirror itself this changes nothing. Pointers into
    // `mirrors` do not survive it.
    mirror = mirrors.back();
    mirror.collider->slot = collider.slot;
    mirrors.pop_back();
}

void Simulation::SetLayersCollide(Symbol a, Symbol b, bool collide) {
    for (const auto& pair : {std::pair(a, b), std::pair(b, a)}) {
        // Erasing first keeps a repeated call from storing a pair twice. When both layers are the
        // same, the second round replaces the entry of the first.
        std::erase(layersApart, pair);
        if (!collide) layersApart.push_back(pair);
    }
}

// Called for every mirror several times a step.
inline void Simulation::Match(Mirror& mirror) {
    const SceneObject& object = mirror.collider->Object();
    // Most objects stay put, and comparing their stamps is cheaper than comparing their placements.
    if (object.PlacementStamp() != mirror.stamp || !mirror.body || mirror.collider->reshaped ||
        object.Layer() != mirror.layer)
        Rematch(mirror);
}

// A displaced trigger outside the given layers keeps its flag and is moved when a later query or
// step needs it.
const b2World& Simulation::World(std::span<const Symbol> triggerLayers) {
    for (Mirror& mirror : mirrors) {
        Match(mirror);
        if (mirror.displaced &&
            (!mirror.collider->trigger || std::ranges::count(triggerLayers, mirror.layer) > 0))
            CatchUp(mirror);
    }
    return world;
}

bool Simulation::Contains(const Collider& collider, Vec2 point) {
    Mirror& mirror = mirrors[collider.slot];
    Match(mirror);
    CatchUp(mirror);
    const b2Fixture* fixture = mirror.body->GetFixtureList();
    // A collider without size has a body but no fixture, and contains nothing.
    return fixture && fixture->TestPoint(ToBox2D(point));
}

void Simulation::Step() {
    movers.clear();
    moversReach = 0;
    strays.clear();
    for (Mirror& mirror : mirrors) {
        Match(mirror);
        if (mirror.mover) {
            // Must come before the position is read below, as NearAMover measures from where the
            // mover starts the step.
            CatchUp(mirror);
            mirror.body->SetLinearVelocity(Tamed(mirror.mover->velocity));
            movers.push_back({&mirror, mirror.body->GetPosition(), mirror.reach});
            moversReach = std::max(moversReach, mirror.reach);
        } else if (mirror.displaced) {
            strays.push_back(&mirror);
        }
    }
    // Moving a fixed body is dear, and a trigger that nothing is near tells nothing wherever it is.
    for (Mirror* mirror : strays) {
        if (!mirror->collider->trigger || NearAMover(*mirror)) CatchUp(*mirror);
    }
    world.Step(Time::fixedDelta, velocityIterations, positionIterations);
    // Comes before Deliver, so that handlers see the new positions and velocities. It also uses
    // pointers into `mirrors`, which a handler can invalidate by enabling or disabling a collider.
    for (const Mover& mover : movers) TakeMotion(*mover.mirror);
    Deliver();
}

void Simulation::Rematch(Mirror& mirror) {
    const SceneObject& object = mirror.collider->Object();
    const std::uint32_t stamp = object.PlacementStamp();
    bool moved = false;
    bool resized = false;
    if (std::exchange(mirror.stamp, stamp) != stamp) {
        const bool rescaled = Vec2(object.WorldScale()) != mirror.scale;
        // A body already behind its object learns nothing more from a move that keeps the scale.
        moved = (rescaled || !mirror.displaced) && object.LocalToWorld() != mirror.placement;
        // Scale is built into the Box2D shapes, so a new scale calls for new fixtures, while a new
        // position or turn only needs a transform.
        resized = moved && rescaled;
        mirror.placement = object.LocalToWorld();
    }
    if (!mirror.body || mirror.collider->reshaped || resized || object.Layer() != mirror.layer) {
        Rebuild(mirror);
    } else if (moved) {
        mirror.displaced = true;
    }
}

void Simulation::CatchUp(Mirror& mirror) {
    // A displaced mirror has a body, since the flag is set only beside an existing one and Rebuild
    // clears it.
    if (!std::exchange(mirror.displaced, false)) return;
    const SceneObject& object = mirror.collider->Object();
    mirror.body->SetTransform(ToBox2D(object.Position()), AngleOf(object));
}

// Checks the stale place as well as the fresh one, because a body left behind near a mover would
// report an overlap that has ended. Without movers the answer is false. An infinite reach makes it
// true as soon as there is one mover.
bool Simulation::NearAMover(const Mirror& mirror) const {
    const b2Vec2 stale = mirror.body->GetPosition();
    const b2Vec2 fresh = ToBox2D(Vec2(mirror.placement[3]));
    // Most triggers lie well above or below a mover. The margin over the farthest reach keeps rounding on the
    // safe side.
    const float margin = (mirror.reach + moversReach + b2_linearSlop) * 1.01f;
    const float lowest = std::min(stale.y, fresh.y) - margin;
    const float highest = std::max(stale.y, fresh.y) + margin;
    for (const Mover& mover : movers) {
        if (mover.centre.y < lowest || mover.centre.y > highest) continue;
        // For reaches 0.5 and 0.3 the sum is about 0.8, so centres 0.7 apart count as near: 0.49
        // against roughly 0.65.
        const float reach = mirror.reach + mover.reach + b2_linearSlop;
        const float nearest =
            std::min(b2DistanceSquared(stale, mover.centre), b2DistanceSquared(fresh, mover.centre));
        if (nearest <= reach * reach) return true;
    }
    return false;
}

// Makes the body anew from the object's present state. The old contacts go with the old body, so a
// touch or overlap that continues is reported as begun again.
void Simulation::Rebuild(Mirror& mirror) {
    const SceneObject& object = mirror.collider->Object();
    auto* mover = object.Get<DynamicBody>();
    mirror.mover = mover && mover->IsActiveAndEnabled() ? mover : nullptr;
    mirror.scale = object.WorldScale();
    mirror.layer = object.Layer();
    mirror.collider->reshaped = false;
    mirror.displaced = false;
    // Stays infinite unless AddFixtures finds a circle.
    mirror.reach = infinity;

    b2BodyDef body;
    body.type = mirror.mover ? b2_dynamicBody : b2_staticBody;
    body.position = ToBox2D(object.Position());
    body.angle = AngleOf(object);
    // Lets Box2D stop a mover at other movers within a step too; without it, that is done only
    // against bodies that are not dynamic.
    body.bullet = true;
    body.fixedRotation = true;
    if (mirror.body) world.DestroyBody(mirror.body);
    mirror.body = world.CreateBody(&body);
    AddFixtures(mirror);
}

void Simulation::AddFixtures(Mirror& mirror) {
    const auto add = [&mirror](const b2Shape& shape) {
        b2FixtureDef fixture;
        fixture.shape = &shape;
        fixture.friction = 0;
        // A body without mass is stopped by nothing.
        fixture.density = 1;
        fixture.isSensor = mirror.collider->trigger;
        fixture.userData.pointer = reinterpret_cast<std::uintptr_t>(mirror.collider);
        mirror.body->CreateFixture(&fixture);
    };
    // Sizes ignore mirroring, while the edges below keep the signed scale so that their points
    // flip with the object.
    const Vec2 stretch = glm::abs(mirror.scale);
    const Collider::Outline outline = mirror.collider->LocalOutline();
    if (const auto* circle = std::get_if<Collider::Circle>(&outline)) {
        b2CircleShape shape;
        // Circles stay round and take the larger stretch: radius 0.5 at scale (2, -3) becomes 1.5.
        shape.m_radius = circle->radius * std::max(stretch.x, stretch.y);
        mirror.reach = shape.m_radius;
        if (shape.m_radius > 0) add(shape);
    } else if (const auto* box = std::get_if<Collider::Box>(&outline)) {
        const Vec2 half = box->size * stretch / 2.0f;
        b2PolygonShape shape;
        shape.SetAsBox(half.x, half.y);
        if (half.x > 0 && half.y > 0) add(shape);
    } else {
        const auto points = std::get<std::span<const Vec2>>(outline);
        for (std::size_t i = 1; i < points.size(); ++i) {
            b2EdgeShape shape;
            shape.SetTwoSided(ToBox2D(points[i - 1] * mirror.scale), ToBox2D(points[i] * mirror.scale));
            // Segments too short for Box2D are left out, and fewer than two points give no fixture
            // at all.
            if (b2Distance(shape.m_vertex1, shape.m_vertex2) > b2_linearSlop) add(shape);
        }
    }
}

void Simulation::TakeMotion(Mirror& mirror) {
    SceneObject& object = mirror.collider->Object();
    mirror.mover->velocity = FromBox2D(mirror.body->GetLinearVelocity());
    object.SetPosition(Vec3(FromBox2D(mirror.body->GetPosition()), object.Position().z));
    // The body is where the object is, so the next match has nothing to compare.
    mirror.placement = object.LocalToWorld();
    mirror.stamp = object.PlacementStamp();
}

// Box2D asks this when it pairs up two fixtures, not at each step, so a new layer rule does not
// part a pair that already has a contact.
bool Simulation::ShouldCollide(b2Fixture* a, b2Fixture* b) {
    const std::pair layers(ColliderOf(*a).Object().Layer(), ColliderOf(*b).Object().Layer());
    return std::ranges::find(layersApart, layers) == layersApart.end();
}

// For a trigger this is the only report, as Box2D calls PreSolve for solid contacts alone. That is
// why onTriggerEnter is raised once per overlap.
void Simulation::BeginContact(b2Contact* contact) {
    Note(*contact).began = true;
}

void Simulation::PreSolve(b2Contact* contact, const b2Manifold* /*previous*/) {
    Meeting& meeting = Note(*contact);
    b2WorldManifold manifold;
    contact->GetWorldManifold(&manifold);
    meeting.normal = FromBox2D(manifold.normal);

    Collider& a = *meeting.a.collider;
    Collider& b = *meeting.b.collider;
    bool blocking = true;
    // Box2D's normal runs from the first fixture to the second, so the first is told the reverse.
    // If it stands on the second, the normal is (0, -1) and it hears (0, 1). Both sides share one
    // flag, and the second sees what the first decided.
    a.onDecideBlocking.Raise({b, -meeting.normal, meeting.began}, blocking);
    b.onDecideBlocking.Raise({a, meeting.normal, meeting.began}, blocking);
    // Holds for this update only. Box2D enables the contact again at the next one, so the handlers
    // are asked each time.
    contact->SetEnabled(blocking);
}

// Finds or adds the one meeting of this contact in the step. The reference is good only until the
// next meeting is added.
Simulation::Meeting& Simulation::Note(b2Contact& contact) {
    // Box2D reports a pair again each time it resolves an impact within the step.
    const auto known = std::ranges::find(meetings, &contact, &Meeting::source);
    if (known != meetings.end()) return *known;
    Collider& a = ColliderOf(*contact.GetFixtureA());
    Collider& b = ColliderOf(*contact.GetFixtureB());
    meetings.push_back({.source = &contact,
                        .a = {a, a.life},
                        .b = {b, b.life},
                        .trigger = a.trigger || b.trigger,
                        .order = meetings.size()});
    return meetings.back();
}

void Simulation::Deliver() {
    // At a seam two solids report in the same step; the nearer one must hear first.
    for (Meeting& meeting : meetings) {
        const Vec2 apart = meeting.a.collider->Object().Position() - meeting.b.collider->Object().Position();
        meeting.distance = glm::length(apart);
    }
    // The order of arrival breaks ties, as this sort does not keep equal elements in place.
    std::ranges::sort(meetings, {}, [](const Meeting& m) { return std::pair(m.distance, m.order); });
    for (const Meeting& meeting : meetings) {
        Tell(meeting, meeting.a, meeting.b, -meeting.normal);
        Tell(meeting, meeting.b, meeting.a, meeting.normal);
    }
    meetings.clear();
}

void Simulation::Tell(const Meeting& meeting, const Party& receiver, const Party& other, Vec2 normal) {
    // Checked before each telling, because an earlier handler may have disabled either collider.
    if (!receiver.Present() || !other.Present()) return;
    if (meeting.trigger) {
        receiver.collider->onTriggerEnter.Raise(*other.collider);
    } else {
        receiver.collider->onContact.Raise({*other.collider, normal, meeting.began});
    }
}

bool Simulation::Party::Present() const {
    // A collider disabled and enabled again since the contact has a higher count, say 4 against
    // the noted 3, and counts as absent.
    return collider && collider->IsActiveAndEnabled() && collider->life == life;
}

}  // namespace coilrun
