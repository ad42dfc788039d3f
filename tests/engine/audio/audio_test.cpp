/*
 * Checks sources by pulling samples from the host as an audio device would, and sound files by
 * loading small ones written on the spot. Levels show what is mixed, and steps between samples
 * show clicks. One test never listens and relies on game time alone, and another listens on a
 * second thread while the game floods the mixer.
 */
#include <atomic>
#include <thread>

#include "engine/audio/audio_source.h"
#include "engine/audio/synthesis.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace coilrun {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;

class AudioTest : public EngineTest {
protected:
    // Members are built before this body runs, so the source already exists during these frames.
    AudioTest() { RunFrames(); }

    AudioSource& source = Make<AudioSource>();
};

TEST_F(AudioTest, OneShotsOverlapWhileTheClipReplacesItself) {
    source.clip = LevelClip(0.2f);
    source.SetVolume(0.5f);
    source.Play();
    source.PlayOneShot(LevelClip(0.4f));
    source.PlayOneShot(LevelClip(0.4f), 0.5f);
    source.Play();
    // The source's volume halves everything: 0.1 for the clip, 0.2 for the first one-shot and,
    // halved again, 0.1 for the second. If the second Play did not replace the first, this would
    // be 0.5.
    EXPECT_NEAR(Listen(host, 0.05f).back(), 0.4f, 1 / AudioClip::fullScale);
    EXPECT_EQ(Listen(host, 0.06f).back(), 0);
}

TEST_F(AudioTest, MutingAndStoppingFadeWithoutAClick) {
    // The clip is far shorter than the time listened, so its loop must be seamless too.
    source.clip = LevelClip(0.5f, 0.01f);
    source.SetLoop(true);
    source.Play();
    Listen(host, 0.1f);
    source.SetMute(true);
    // Cutting the sound off would show as a single step of 0.5.
    EXPECT_LT(LargestStep(Listen(host, 0.02f), 0.5f), 0.005f);
    source.SetMute(false);
    EXPECT_NEAR(Listen(host, 0.02f).back(), 0.5f, 1 / AudioClip::fullScale);
    // The fade has to go on after the source is destroyed, so the sound must outlive its object.
    source.Object().DestroyNow();
    const std::vector<float> tail = Listen(host, 0.02f);
    EXPECT_LT(LargestStep(tail, 0.5f), 0.005f);
    EXPECT_EQ(tail.back(), 0);
}

// Half a second at normal pitch and 0.2 at double pitch use 0.9 of the one-second clip, and
// another 0.1 goes past its end. Looping set after that must not revive it.
TEST_F(AudioTest, KnowsWhetherItPlaysWithoutADevice) {
    source.clip = LevelClip(0.5f, 1);
    source.Play();
    RunFor(0.5f);
    source.SetPitch(2);
    RunFor(0.2f);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.1f);
    source.SetLoop(true);
    EXPECT_FALSE(source.IsPlaying());

    source.Play();
    // At double pitch this is four and a half rounds. With the loop off, the remaining half takes
    // a quarter of a second.
    RunFor(2.25f);
    source.SetLoop(false);
    EXPECT_TRUE(source.IsPlaying());
    RunFor(0.3f);
    EXPECT_FALSE(source.IsPlaying());
}

TEST_F(AudioTest, AFloodOfSoundsFromTheGameNeverClipsOnTheDeviceThread) {
    const SharedClip loud = LevelClip(0.9f);
    std::atomic<bool> done = false;
    float peak = 0;
    // Only this thread writes the peak, and the test reads it after the join, so it needs no lock.
    std::thread device([&] {
        while (!done) peak = std::max(peak, Peak(Listen(host, 0.001f)));
    });
    for (int i = 0; i < 200; ++i) {
        // Volumes that are not a number and pitches that are infinite or negative are mixed in;
        // none may reach the output as a level above 1.
        source.PlayOneShot(loud, i % 7 == 0 ? std::nanf("") : 1);
        source.SetPitch(i % 2 == 0 ? infinity : -1);
    }
    done = true;
    device.join();
    source.PlayOneShot(loud);
    EXPECT_LE(peak, 1);
    // One more sound must come through at about its own level, so the flood has left neither
    // silence nor a bad value behind.
    EXPECT_THAT(Listen(host, 0.001f).back(), AllOf(testing::Gt(0.8f), testing::Le(1)));
}

TEST_F(AudioTest, SynthesisesEachVariantAtItsPitch) {
    WriteAsset("a.json", R"({"peak": 0.5, "variants": [0, 12], "tones": [{"note": "A4", "length": 1}]})");
    std::vector<int> cycles;
    for (const SharedClip& clip : LoadSound("a.json")) {
        const std::vector<float> levels = Levels(*clip);
        EXPECT_NEAR(Peak(levels), 0.5f, 1 / AudioClip::fullScale);
        int& count = cycles.emplace_back(0);
        // Counts upward crossings of zero, one per cycle. The clip lasts a second, so this is the
        // frequency: 440 for A4, and twice that twelve semitones higher.
        for (std::size_t i = 1; i < levels.size(); ++i) count += levels[i - 1] <= 0 && levels[i] > 0 ? 1 : 0;
    }
    EXPECT_THAT(cycles, ElementsAre(440, 880));
}

// Each broken file yields no clips and exactly one error, which names both the file and what is
// wrong with it.
TEST_F(AudioTest, ABrokenSoundIsNamedWithItsFault) {
    const std::pair<const char*, const char*> cases[] = {
        {"{", "parse"},
        {R"({"tones": []})", "no sound"},
        {R"({"tones": [{"note": "H4", "length": 1}]})", "H4"},
        {R"({"tones": [{"note": "C4", "length": 1e9}]})", "length"},
    };
    for (const auto& [text, fault] : cases) {
        WriteAsset("bad.json", text);
        EXPECT_TRUE(LoadSound("bad.json").empty());
        EXPECT_THAT(TakeErrors(), ElementsAre(AllOf(HasSubstr("bad.json"), HasSubstr(fault))));
    }
}

}  // namespace
}  // namespace coilrun
