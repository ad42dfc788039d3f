#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <complex>
#include <numbers>
#include <string>
#include <utility>

#include "engine/core/json.h"
#include "engine/core/log.h"
#include "engine/core/random.h"
#include "engine/storage/resources.h"

namespace coilrun {
namespace {

constexpr double turn = 2 * std::numbers::pi;
constexpr double longestSeconds = 5;
constexpr double highestHertz = Host::sampleRate * 0.45;

struct Tone {
    double at;
    double length;
    double attack;
    double volume;
    /// In semitones above A4.
    double note;
    double glideTo;
    bool noise;
    std::vector<double> harmonics;

    /// Swells smoothly, rings out, and reaches exactly nothing at the end.
    double Envelope(double time) const {
        const double share = time / length;
        const double swell = time < attack ? (1 - std::cos(time / attack * turn / 2)) / 2 : 1;
        return volume * swell * std::exp(-3.5 * share) * (1 - share * share);
    }

    std::size_t FirstSample() const { return static_cast<std::size_t>(at * Host::sampleRate); }
    std::size_t SampleCount() const { return static_cast<std::size_t>(length * Host::sampleRate); }

    /// A glide does most of its way early, as a struck thing does.
    double Hertz(double time, double transpose) const {
        const double semitones = std::lerp(glideTo, note, std::pow(1 - time / length, 3)) + transpose;
        return std::min(440 * std::exp2(semitones / 12), highestHertz);
    }
};

/// A sine and its harmonics, from a turning phasor: no call of `sin` for each sample.
class Oscillator {
public:
    void Tune(const Tone& tone, double hertz, double time) {
        step = std::polar(1.0, turn * hertz / Host::sampleRate);
        weights.clear();
        // Higher harmonics die sooner, which makes a pluck of a buzz.
        const double decay = std::exp(-time / tone.length);
        double share = 1;
        for (const double weight : tone.harmonics) {
            if (static_cast<double>(weights.size() + 1) * hertz > highestHertz) break;
            weights.push_back(weight * share);
            share *= decay;
        }
    }

    double Next() {
        double sum = 0;
        double below = 0;
        double sine = phasor.imag();
        for (const double weight : weights) {
            sum += weight * sine;
            below = std::exchange(sine, 2 * phasor.real() * sine - below);
        }
        phasor *= step;
        return sum;
    }

private:
    std::complex<double> phasor = 1;
    std::complex<double> step;
    std::vector<double> weights;
};

/// White noise narrowed to a band around a pitch, about as loud at any pitch.
class BandNoise {
public:
    void Tune(double hertz) {
        pull = 1 - std::exp(-turn * hertz / Host::sampleRate);
        gain = 4 / std::sqrt(pull);
    }

    double Next() {
        first += pull * (random.Range(-1.0f, 1.0f) - first);
        second += pull * (first - second);
        rumble += pull * (second - rumble);
        return (second - rumble) * gain;
    }

private:
    Random random{1};
    double pull = 0;
    double gain = 0;
    double first = 0;
    double second = 0;
    double rumble = 0;
};

double ReadNumber(const Json& entry, const char* key, double absent, double lowest, double highest) {
    const double value = entry.value(key, absent);
    if (value >= lowest && value <= highest) return value;
    throw std::runtime_error(fmt::format("\"{}\" must be from {} to {}", key, lowest, highest));
}

double ParseNote(const std::string& name) {
    constexpr std::string_view scale = "C D EF G A B";
    const bool sharp = name.size() == 3 && name[1] == '#';
    const bool wellFormed = (name.size() == 2 || sharp) && name[0] >= 'A' && name[0] <= 'G' &&
                            name.back() >= '0' && name.back() <= '8';
    if (!wellFormed) throw std::runtime_error(fmt::format("\"{}\" is not a note", name));
    return static_cast<double>(scale.find(name[0])) + (sharp ? 1 : 0) - 9 + 12 * (name.back() - '4');
}

/// What a tone leaves out, it takes from the sound.
Tone ReadTone(Json entry, const Json& own) {
    entry.update(own);
    const std::string note = entry.at("note");
    return {.at = ReadNumber(entry, "at", 0, 0, longestSeconds),
            .length = ReadNumber(entry, "length", 0, 0.001, longestSeconds),
            .attack = ReadNumber(entry, "attack", 0.003, 0, longestSeconds),
            .volume = ReadNumber(entry, "volume", 1, 0, 1),
            .note = ParseNote(note),
            .glideTo = ParseNote(entry.value("glideTo", note)),
            .noise = entry.value("noise", false),
            .harmonics = entry.value("harmonics", std::vector<double>{1})};
}

void AddTone(std::vector<float>& samples, const Tone& tone, double transpose) {
    const std::size_t first = tone.FirstSample();
    const std::size_t count = tone.SampleCount();
    BandNoise noise;
    Oscillator oscillator;
    // Sounds are made at launch, so the slow curves are worked out once a millisecond and not for each
    // sample.
    constexpr std::size_t block = Host::sampleRate / 1000;
    for (std::size_t begin = 0; begin < count; begin += block) {
        const std::size_t end = std::min(begin + block, count);
        const double time = static_cast<double>(begin) / Host::sampleRate;
        const double hertz = tone.Hertz(time, transpose);
        tone.noise ? noise.Tune(hertz) : oscillator.Tune(tone, hertz, time);
        double level = tone.Envelope(time);
        const double slope = (tone.Envelope(static_cast<double>(end) / Host::sampleRate) - level) /
                             static_cast<double>(end - begin);
        for (std::size_t i = begin; i < end; ++i, level += slope) {
            samples[first + i] += static_cast<float>(level * (tone.noise ? noise.Next() : oscillator.Next()));
        }
    }
}

void Normalise(std::vector<float>& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0 || !std::isfinite(loudest)) throw std::runtime_error("it makes no sound");
    for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

std::size_t SampleCount(const std::vector<Tone>& tones) {
    std::size_t count = 0;
    for (const Tone& tone : tones) count = std::max(count, tone.FirstSample() + tone.SampleCount());
    return count;
}

std::vector<SharedClip> Synthesise(const Json& sound, std::vector<float>& levels) {
    std::vector<Tone> tones;
    for (const Json& tone : sound.at("tones")) tones.push_back(ReadTone(sound, tone));
    const double peak = ReadNumber(sound, "peak", 0.3, 0, 1);
    // Room for the longest sound there can be, taken at once: a block so large is mapped apart from the heap,
    // only the part that is written takes memory, and it is given back whole in the end.
    levels.reserve(static_cast<std::size_t>(2 * longestSeconds * Host::sampleRate));
    std::vector<SharedClip> clips;
    for (const double transpose : sound.value("variants", std::vector<double>{0})) {
        levels.assign(SampleCount(tones), 0);
        for (const Tone& tone : tones) AddTone(levels, tone, transpose);
        Normalise(levels, peak);
        clips.push_back(std::make_shared<AudioClip>(AudioClip::Of(levels)));
    }
    return clips;
}

}  // namespace

std::vector<SharedClip> LoadSound(std::string_view path, std::vector<float>& levels) {
    const auto text = Resources::Read(path);
    if (!text) return {};
    try {
        return Synthesise(ParseJson(*text), levels);
    } catch (const std::exception& error) {
        Log::Error("Sound : {} : {}", path, error.what());
        return {};
    }
}

std::vector<SharedClip> LoadSound(std::string_view path) {
    std::vector<float> levels;
    return LoadSound(path, levels);
}

}  // namespace coilrun
