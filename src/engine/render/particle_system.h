#pragma once

#include <optional>

#include "engine/core/random.h"
#include "engine/render/renderer.h"

namespace coilrun {

/// A burst of particles that fly apart from its object, slow down, fall and shrink away. They live in the
/// object's own space and are worked out from their age as they are drawn, so a burst stores and updates
/// nothing.
class ParticleSystem : public Renderer {
public:
    /// Each particle draws its own value from the range.
    struct Range {
        float min = 0;
        float max = 0;
    };

    Sprite sprite = Sprite::Disc();
    /// As a share of a particle's size; it makes rounded chips of `Sprite::Solid()`.
    float cornerShare = 0;
    /// Read at each drawing, so it may be set after the burst has begun.
    Color startColor;
    /// How much of the colour's light a particle keeps.
    Range light{0.8f, 1};

    int count = 12;
    Range lifetime{0.3f, 0.5f};
    Range size{0.12f, 0.26f};
    Range speed{3, 8};
    /// In degrees a second.
    Range spin;
    /// Particles start up to this far from the object.
    float radius = 0.1f;
    /// The rate at which speed dies away: a particle travels at most its speed divided by this.
    float drag = 5;
    float gravity = 0;

    bool loop = false;
    bool playOnEnable = true;

    /// Begins a new burst in place of the last.
    void Play();
    void Stop() { startedAt.reset(); }
    /// Whether any particle may still be showing.
    bool IsAlive() const;

    bool MayShowIn(const Rect& view) const override;
    void Paint(Painter& painter, const Affine& toScreen) override;

private:
    void OnEnable() override;
    void OnDisable() override { Stop(); }

    float Age() const;
    /// How far a particle has flown at that age, for each unit of its starting speed.
    float Flight(float age) const;

    std::optional<double> startedAt;
    /// Replayed at each drawing, to give every particle the same draws again.
    Random draws;
};

}  // namespace coilrun
