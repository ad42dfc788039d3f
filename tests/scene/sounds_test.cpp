/*
 * Checks every sound in the game's list twice: its clips as sample data, then its playback by name
 * through the built audio scene.
 */
#include "scene/sounds.h"

#include "engine/audio/synthesis.h"
#include "support/allocations.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace coilrun {
namespace {

using SoundsTest = EngineTest;

TEST_F(SoundsTest, EverySoundIsShortSoftAndFreeOfClicks) {
    for (const char* name : sounds::all) {
        SCOPED_TRACE(name);
        for (const SharedClip& clip : LoadSound(fmt::format("sounds/{}.json", name))) {
            EXPECT_LE(clip->Seconds(), 1.2);
            const std::vector<float> levels = Levels(*clip);
            EXPECT_LE(Peak(levels), 0.45f);
            EXPECT_LT(LargestStep(levels), 0.1f);
            // A clip that began or ended away from zero would jump there, which is heard as a
            // click.
            EXPECT_LT(Peak({levels.front(), levels.back()}), 1e-4f);
        }
    }
}

TEST_F(SoundsTest, EverySoundPlaysByNameWithoutAllocating) {
    BuildAudio(Create());
    // A frame passes first, so that work done at the start is not counted as an allocation of
    // PlaySound.
    RunFrames();
    for (const Symbol name : sounds::all) {
        EXPECT_EQ(AllocationsDuring([&] { PlaySound(name); }), 0U) << name.Text();
        EXPECT_GT(Peak(Listen(host, 1.2f)), 0.15f) << name.Text();
    }
}

}  // namespace
}  // namespace coilrun
