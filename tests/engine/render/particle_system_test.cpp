/*
 * Checks a burst of particles by how far its vertices reach from the starting point. It also
 * checks that starting it again allocates nothing and leaves the random numbers used for play
 * alone.
 */
#include "engine/render/particle_system.h"

#include "engine/render/graphics.h"
#include "support/allocations.h"
#include "support/engine_test.h"

namespace coilrun {
namespace {

using ParticleSystemTest = EngineTest;

/// How far from a point the frame draws anything; 0 for an empty frame.
float ReachFrom(Vec2 pixel) {
    float reach = 0;
    for (const auto& vertex : Graphics::Compose().vertices) {
        reach = std::max(reach, glm::distance(vertex.position, pixel));
    }
    return reach;
}

TEST_F(ParticleSystemTest, ABurstSpreadsDiesAndComesAgainWithoutAllocatingOrTouchingPlay) {
    const Vec2 middle{540, 960};
    auto& burst = Make<ParticleSystem>();
    burst.Object().SetPosition({middle, 0});
    burst.sprite = Sprite::Solid();
    burst.size = {2, 2};
    burst.speed = {1000, 1000};
    const Random play = Random::Play();

    RunFor(0.2f);
    // The speed fades as exp(-5t), so after 0.2 seconds the way is 1000 * (1 - 1/e) / 5, about
    // 126; the 2 allows for the particles' own size.
    EXPECT_NEAR(ReachFrom(middle), 1000 * (1 - std::exp(-1.0f)) / 5, 2);
    RunFor(0.35f);
    EXPECT_FALSE(burst.IsAlive());
    EXPECT_EQ(ReachFrom(middle), 0);

    // Switching the object off and on starts the burst afresh. No green in the first vertex shows
    // that the new colour is used.
    const auto reuse = [&] {
        burst.Object().SetActive(false);
        burst.Object().SetActive(true);
        burst.startColor = colors::red;
        RunFrames();
        return Graphics::Compose().vertices.at(0).color;
    };
    EXPECT_EQ(reuse().g, 0);
    EXPECT_EQ(AllocationsDuring(reuse), 0U);
    EXPECT_EQ(Random::Play(), play);
}

}  // namespace
}  // namespace coilrun
