#pragma once

#include <array>
#include <mutex>
#include <span>

#include "engine/audio/audio_clip.h"
#include "engine/core/entity.h"

namespace coilrun {

/// Sums the clips that are playing into the host's audio feed. Changes of volume are ramped, so that nothing
/// clicks, and the sum is softly limited.
class Mixer {
public:
    /// What all the voices of one source share.
    struct Controls {
        float volume = 1;
        float pitch = 1;
        /// One-shots never loop.
        bool loop = false;

        bool operator==(const Controls&) const = default;
    };

    struct Note {
        Handle source;
        SharedClip clip;
        float volumeScale = 1;
        bool oneShot = false;
    };

    Mixer();
    ~Mixer();

    /// This launch's mixer, which takes the host's feed at first use.
    static Mixer& Current();

    /// With every voice busy, the one nearest its end gives way.
    void Play(Note note, Controls controls);
    void Adjust(Handle source, Controls controls);
    void Stop(Handle source, bool includeOneShots);

private:
    struct Voice {
        /// Only the main thread replaces it, so a clip is never freed on the audio thread.
        Note note;
        Controls controls;
        double position = 0;
        float gain = 0;
        bool sounding = false;
        bool heard = false;
        bool stopping = false;

        bool Loops() const { return controls.loop && !note.oneShot; }
        double SamplesLeft() const;
        void AddTo(std::span<float> samples);
    };

    void Fill(std::span<float> samples);

    std::mutex mutex;
    std::array<Voice, 32> voices;
};

}  // namespace coilrun
