#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <variant>
#include <vector>

#include "engine/core/event.h"
#include "engine/core/math.h"
#include "engine/scene/component.h"

namespace coilrun {

class Collider;

/// Two solid colliders touching, as one of them sees it.
struct Contact {
    Collider& other;
    /// Points from the other collider into the one that is told.
    Vec2 normal;
    /// False for the later steps of a touch that goes on.
    bool began;
};

/// A shape in the plane of the screen that follows its object's position, turn and scale. It takes part in
/// physics only while enabled, and meets only colliders of which at least one has a `DynamicBody`.
class Collider : public Component {
public:
    /// Raised after each step in which something solid touches it, the nearest first.
    Event<const Contact&> onContact;
    /// Raised on both after the step in which a trigger and another collider begin to overlap.
    Event<Collider&> onTriggerEnter;
    /// Raised inside the step. Clearing the flag lets the two pass through each other, and the contact is
    /// still delivered. A handler must change nothing else.
    Event<const Contact&, bool&> onDecideBlocking;

    /// A trigger stops nothing.
    bool IsTrigger() const { return trigger; }
    void SetTrigger(bool value) { Change(trigger, value); }

    /// Whether the world point lies inside. A disabled collider and an edge contain nothing.
    bool OverlapPoint(Vec2 point) const;

protected:
    struct Circle {
        float radius;
    };
    struct Box {
        Vec2 size;
    };
    using Outline = std::variant<Circle, Box, std::span<const Vec2>>;

    template <class T>
    void Change(T& field, T value) {
        if (field == value) return;
        field = std::move(value);
        reshaped = true;
    }

    void OnEnable() override;
    void OnDisable() override;

private:
    friend class DynamicBody;
    friend class Simulation;

    /// In the object's own space.
    virtual Outline LocalOutline() const = 0;

    bool trigger = false;
    bool reshaped = false;
    /// Counts enablings, so that a pooled collider is not told what happened in its previous use.
    std::uint32_t life = 0;
    std::size_t slot = 0;
};

class CircleCollider : public Collider {
public:
    explicit CircleCollider(float radius = 0.5f) : radius(radius) {}

    float Radius() const { return radius; }
    void SetRadius(float value) { Change(radius, value); }

private:
    Outline LocalOutline() const override { return Circle{radius}; }

    float radius;
};

class BoxCollider : public Collider {
public:
    explicit BoxCollider(Vec2 size = {1, 1}) : size(size) {}

    Vec2 Size() const { return size; }
    void SetSize(Vec2 value) { Change(size, value); }

private:
    Outline LocalOutline() const override { return Box{size}; }

    Vec2 size;
};

/// An open line through local points, solid from both sides.
class EdgeCollider : public Collider {
public:
    const std::vector<Vec2>& Points() const { return points; }
    void SetPoints(std::vector<Vec2> value) { Change(points, std::move(value)); }

private:
    Outline LocalOutline() const override { return std::span<const Vec2>(points); }

    std::vector<Vec2> points;
};

/// While enabled, moves its object at `velocity` and lets the object's collider be stopped by solid ones. It
/// has no gravity, friction, bounce or spin, and never tunnels. Moving the object by hand teleports it.
class DynamicBody : public Component {
public:
    /// After a step, what the contacts left of it.
    Vec2 velocity{0};

private:
    void OnEnable() override { RebuildCollider(); }
    void OnDisable() override { RebuildCollider(); }
    void RebuildCollider();
};

}  // namespace coilrun
