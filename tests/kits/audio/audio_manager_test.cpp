/*
 * Plays sounds through a manager and judges them by what the host's audio output contains, mostly
 * by peak loudness. The fixture registers one asset, "beep", with a constant level of 0.4, and two
 * controllers that serve as default sources in order. Since volumes multiply, a peak shows which
 * settings were applied. The tests go from picking an entry in a sequence, through volume, source
 * and mute, to the components that start sounds from animations and clicks.
 */
#include "kits/audio/audio_manager.h"

#include "engine/animation/animator.h"
#include "engine/audio/audio_source.h"
#include "engine/storage/preferences.h"
#include "engine/ui/ui_button.h"
#include "kits/audio/animation_event_play_sound.h"
#include "kits/audio/audio_source_controller.h"
#include "kits/audio/play_sound_on_click.h"
#include "support/engine_test.h"
#include "support/listening.h"

namespace coilrun {
namespace {

using testing::ElementsAre;
using testing::UnorderedElementsAre;

class AudioKitTest : public EngineTest {
protected:
    AudioKitTest() {
        beep->name = "beep";
        entry.audioClip = LevelClip(0.4f);
        manager.soundAssetsCallableByName = {beep};
        manager.defaultSoundAudioSources = {first, second};
    }

    static AudioSourceController& AddController(const char* name) {
        return Create(name).Add<AudioSource>().Object().Add<AudioSourceController>();
    }
    /// Plays out the beep and answers how loud it was, to four places: its samples are of 16 bits.
    float Heard() { return std::round(Peak(Listen(host, 0.2f)) * 1e4f) / 1e4f; }

    AudioManager& manager = Make<AudioManager>();
    AudioSourceController& first = AddController("First");
    AudioSourceController& second = AddController("Second");
    std::shared_ptr<SoundSequenceAsset> beep = std::make_shared<SoundSequenceAsset>();
    // Refers into the asset's own list, so it must be declared after `beep`, and resizing that
    // list would leave it dangling.
    PlaySoundCommand& entry = beep->soundSequence.sounds.front().sound;
};

/// The next plays of a sequence of `count` entries, each of which has its index for a volume.
std::vector<float> Plays(SoundSequence& sequence, std::size_t count) {
    sequence.sounds.resize(count);
    for (std::size_t i = 0; i < count; ++i) sequence.sounds[i].sound.volume = static_cast<float>(i);
    std::vector<float> played;
    while (played.size() < count) played.push_back(sequence.NextPlaySoundCommand().volume);
    return played;
}

TEST_F(AudioKitTest, SequencesPlayInOrderOrEachEntryOncePerShuffle) {
    SoundSequence sequence;
    // The sequence steps forward before it reads, so a fresh one begins with entry 1 and comes to
    // entry 0 last.
    EXPECT_THAT(Plays(sequence, 3), ElementsAre(1, 2, 0));
    sequence.sequenceType = ESoundSequenceType::Shuffle;
    for (int round = 0; round < 5; ++round) EXPECT_THAT(Plays(sequence, 4), UnorderedElementsAre(0, 1, 2, 3));
    // One extra play leaves a shuffle half used. When the list then shrinks to two, the remaining
    // order may name entries 2 or 3, which must not be played.
    sequence.NextPlaySoundCommand();
    EXPECT_THAT(Plays(sequence, 2), UnorderedElementsAre(0, 1));
    sequence.sounds.clear();
    EXPECT_EQ(sequence.NextPlaySoundCommand().audioClip, nullptr);
}

TEST_F(AudioKitTest, VolumesMultiplyThroughFallbacksLayersAndTheNamedController) {
    SoundSequence outer;
    // The outer entry has no clip of its own, so the beep is played in its place, still with the
    // outer volumes and source name.
    outer.sounds.front().sound.fallbackSoundAsset = beep;
    outer.audioSourceName = "Second";
    outer.masterVolume = 0.5f;
    outer.soundLayer = std::make_shared<SoundLayer>(SoundLayer{std::make_shared<SoundLayer>(), 0.5f});
    outer.soundLayer->parent->volume = 0.5f;
    second.notAnimatable.baseVolume = 0.5f;
    RunFrames();
    manager.PlaySound(outer, 0.5f);
    // Five halves are multiplied: master volume, layer, parent layer, the controller's base volume
    // and the argument. That gives 1/32, so the 0.4 is heard as 0.0125.
    EXPECT_FLOAT_EQ(Heard(), 0.4f / 32);
}

TEST_F(AudioKitTest, AnUnknownSourceFallsBackToTheFirstActiveOne) {
    entry.audioSourceName = "Nowhere";
    // With the first default source inactive, the fallback has to move on to the second.
    first.Object().SetActive(false);
    RunFrames();
    manager.PlaySound("beep");
    EXPECT_TRUE(second.GetAudioSource().IsPlaying());
    EXPECT_EQ(Logged("Audio source controller : Nowhere not found."), 1);

    second.Object().SetActive(false);
    manager.PlaySound("beep");
    // An unknown name ends the call before a source is looked for, so the message about missing
    // controllers is logged just once.
    manager.PlaySound("boop");
    EXPECT_EQ(Logged("No Audio Source Controller Available!"), 1);
    EXPECT_EQ(Logged("Sound not found : boop"), 1);
}

TEST_F(AudioKitTest, MuteDropsOneShotsSilencesLoopsAndIsKept) {
    RunFrames();
    // The default of -1 tells a stored 0 from a missing key, so the manager must have written the
    // setting when it started.
    EXPECT_EQ(Preferences::GetInt("Mute", -1), 0);
    manager.SetMute(true);
    manager.PlaySound("beep");
    EXPECT_FALSE(first.GetAudioSource().IsPlaying());

    // Unlike the one-shot above, a looping sound starts while muted and runs silently, so lifting
    // the mute makes it heard without another call.
    entry.setAndPlay = entry.loop = true;
    manager.PlaySound("beep");
    RunFrames();
    EXPECT_EQ(Heard(), 0);
    manager.SetMute(false);
    RunFrames();
    EXPECT_FLOAT_EQ(Heard(), 0.4f);

    manager.SetMute(true);
    Relaunch();
    const auto& relaunched = Make<AudioManager>();
    RunFrames();
    EXPECT_TRUE(relaunched.Mute());
}

TEST_F(AudioKitTest, ASoundSetOnAnInactiveSourceWaitsForItAndAPreviewGoesWhenItEnds) {
    RunFrames();
    const Ref<AudioSource> source = second.GetAudioSource();
    second.Object().SetActive(false);
    manager.SetAndPlaySound(&second, entry.audioClip, 1, false, 1);
    // Attached before the sound has started. Waiting for the source to become active must not
    // count as having ended, or the source would be gone before it played.
    Editor_PreviewSoundController::Create(*source);
    second.Object().SetActive(true);
    RunFrames(3);
    ASSERT_TRUE(source && source->IsPlaying());
    RunFor(0.1f);
    EXPECT_FALSE(source);
}

TEST_F(AudioKitTest, AnAnimatedFlagPlaysOnceAndOnlyInTheAllowedDirection) {
    using Player = AnimationEvent_PlaySound;
    AnimatorGraph graph;
    // The flag rises and falls over many frames but must cause a single play on the way up.
    graph.Add("Open", AnimationClip().Drive<Player>("", &Player::playSound, {{0, 0}, {0.2f, 1}, {0.4f, 0}}))
        .SpeedFrom("speed");
    auto& animator = Make<Animator>(graph);
    auto& player = animator.Object().Add<Player>();
    player.sound = SoundProperty::Named("beep");
    player.playFilter = Player::PlayFilter::DontPlayInReverse;
    RunFor(0.5f);
    EXPECT_FLOAT_EQ(Heard(), 0.4f);
    // Backwards the flag rises just the same, so only the filter keeps this pass silent.
    animator.SetFloat("speed", -1);
    RunFor(0.5f);
    EXPECT_EQ(Heard(), 0);
}

TEST_F(AudioKitTest, AClickPlaysItsSoundOrSaysThatItHasNone) {
    auto& button = Make<UIButton>();
    auto& player = button.Object().Add<PlaySoundOnClick>();
    RunFrames();
    button.onClick.Raise();
    EXPECT_EQ(Logged("Sound not valid : [SoundProperty] Type : Asset"), 1);
    // Set after the first click, so the sound has to be looked up at each click and not once at
    // the start.
    player.sound.soundAsset = beep;
    button.onClick.Raise();
    EXPECT_FLOAT_EQ(Heard(), 0.4f);
}

}  // namespace
}  // namespace coilrun
