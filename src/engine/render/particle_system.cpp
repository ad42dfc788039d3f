/*
 * Works out every particle afresh from the burst's age and a saved random generator, with no state
 * per particle. Play stamps the start time and reseeds the generator; painting copies it, so each
 * frame repeats the same draws in the same order. Without a start time the burst is dead, and
 * neither shows nor paints. A looping burst wraps its age and so replays one pattern until the
 * next Play.
 */
#include "engine/render/particle_system.h"

#include <numbers>

#include "engine/core/time.h"
#include "engine/render/painter.h"

namespace coilrun {
namespace {

Vec2 Heading(float radians) {
    return {std::cos(radians), std::sin(radians)};
}

}  // namespace

void ParticleSystem::Play() {
    startedAt = Time::Elapsed();
    draws = Random(Random::Looks().Bits());
}

bool ParticleSystem::IsAlive() const {
    return startedAt && (loop || Age() < lifetime.max);
}

bool ParticleSystem::MayShowIn(const Rect& view) const {
    if (!IsAlive()) return false;
    const float age = Age();
    // Adds up the farthest start, flight, fall and particle size, so the square of this half-width
    // holds every particle.
    const float reach = radius + speed.max * Flight(age) + std::abs(gravity) * age * age / 2 + size.max;
    return Touches(Rect::Around({0, 0}, Vec2(2 * reach)), view);
}

void ParticleSystem::Paint(Painter& painter, const Affine& toScreen) {
    if (!IsAlive() || size.max <= 0) return;
    const float age = Age();
    const float flight = Flight(age);
    const Vec2 fall{0, -gravity * age * age / 2};
    const Color color = startColor * Surface().color;
    // One shape, scaled for each particle: every size of its own would take a cell of the atlas.
    const Rect shape = Rect::Around({0, 0}, Vec2(size.max));

    Random random = draws;
    const auto draw = [&random](Range range) { return random.Range(range.min, range.max); };
    for (int i = 0; i < count; ++i) {
        // A sector each, so that a burst is never lopsided.
        const float turns = (static_cast<float>(i) + random.Value()) / static_cast<float>(count);
        const float bearing = 2 * std::numbers::pi_v<float> * turns;
        // The square root spreads the starts evenly over the disc's area; without it they would
        // crowd the centre.
        const float start = radius * std::sqrt(random.Value());
        const Vec2 position = Heading(bearing) * (start + draw(speed) * flight) + fall;
        const float angle = glm::radians(draw(spin)) * age;
        const float spent = age / draw(lifetime);
        // Shrinks slowly at first: halfway through its life a particle still has 1 - 0.25 = 0.75
        // of its size.
        const float scale = draw(size) / size.max * (1 - spent * spent);
        const Color shade = color.Shaded(draw(light));
        // Skipped only after all its draws, or the particles after it would change their values
        // when it dies.
        if (!(spent < 1)) continue;

        const Vec2 axis = Heading(angle) * scale;
        painter.DrawSprite(sprite, shape, toScreen * Affine{axis, {-axis.y, axis.x}, position}, shade,
                           cornerShare * size.max);
    }
}

void ParticleSystem::OnEnable() {
    Renderer::OnEnable();
    if (playOnEnable) {
        Play();
    } else {
        Stop();
    }
}

float ParticleSystem::Age() const {
    const auto age = static_cast<float>(Time::Elapsed() - startedAt.value_or(0));
    return loop ? Repeat(age, lifetime.max) : age;
}

float ParticleSystem::Flight(float age) const {
    // Speed decaying exponentially, summed over the age: with drag 5 at 0.2 seconds this is about
    // 0.126, so speed 8 has covered about 1 unit.
    return drag > 0 ? (1 - std::exp(-drag * age)) / drag : age;
}

}  // namespace coilrun
