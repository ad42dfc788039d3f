#include "engine/audio/synthesis.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <string>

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

    /// A glide does most of its way early, as a struck thing does.
    double Hertz(double time, double transpose) const {
        const double semitones = std::lerp(glideTo, note, std::pow(1 - time / length, 3)) + transpose;
        return std::min(440 * std::exp2(semitones / 12), highestHertz);
    }

    /// Higher harmonics die sooner, which makes a pluck of a buzz.
    double Wave(double phase, double hertz, double time) const {
        double sum = 0;
        double multiple = 0;
        for (const double weight : harmonics) {
            if (++multiple * hertz > highestHertz) break;
            if (weight != 0)
                sum += weight * std::exp((1 - multiple) * time / length) * std::sin(multiple * phase);
        }
        return sum;
    }
};

/// White noise narrowed to a band around a pitch, about as loud at any pitch.
class BandNoise {
public:
    double Next(double hertz) {
        const double pull = 1 - std::exp(-turn * hertz / Host::sampleRate);
        first += pull * (random.Range(-1.0f, 1.0f) - first);
        second += pull * (first - second);
        rumble += pull * (second - rumble);
        return (second - rumble) * 4 / std::sqrt(pull);
    }

private:
    Random random{1};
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
    const auto first = static_cast<std::size_t>(tone.at * Host::sampleRate);
    const auto count = static_cast<std::size_t>(tone.length * Host::sampleRate);
    samples.resize(std::max(samples.size(), first + count));
    BandNoise noise;
    double phase = 0;
    for (std::size_t i = 0; i < count; ++i) {
        const double time = static_cast<double>(i) / Host::sampleRate;
        const double hertz = tone.Hertz(time, transpose);
        const double wave = tone.noise ? noise.Next(hertz) : tone.Wave(phase, hertz, time);
        samples[first + i] += static_cast<float>(wave * tone.Envelope(time));
        phase += turn * hertz / Host::sampleRate;
    }
}

void Normalise(std::vector<float>& samples, double peak) {
    float loudest = 0;
    for (const float sample : samples) loudest = std::max(loudest, std::abs(sample));
    if (loudest == 0 || !std::isfinite(loudest)) throw std::runtime_error("it makes no sound");
    for (float& sample : samples) sample *= static_cast<float>(peak) / loudest;
}

std::vector<SharedClip> Synthesise(const Json& sound) {
    std::vector<SharedClip> clips;
    for (const double transpose : sound.value("variants", std::vector<double>{0})) {
        const auto clip = std::make_shared<AudioClip>();
        for (const Json& tone : sound.at("tones")) AddTone(clip->samples, ReadTone(sound, tone), transpose);
        Normalise(clip->samples, ReadNumber(sound, "peak", 0.3, 0, 1));
        clips.push_back(clip);
    }
    return clips;
}

}  // namespace

std::vector<SharedClip> LoadSound(std::string_view path) {
    const auto text = Resources::Read(path);
    if (!text) return {};
    try {
        return Synthesise(ParseJson(*text));
    } catch (const std::exception& error) {
        Log::Error("Sound : {} : {}", path, error.what());
        return {};
    }
}

}  // namespace coilrun
