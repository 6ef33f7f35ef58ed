/*
 * Renders a score as 16-bit mono WAV bytes. Play mixes each note into one shared buffer, to which
 * AddRoom adds echoes. Music is then folded to its loop length, so that echoes cross the seam too.
 * Levelling follows because these steps change the peak, and precedes TrimSilence because that
 * compares with a fixed level. Music is not trimmed, as it must keep its loop length.
 */
#include "synthesiser.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "noise.h"

namespace brim::baker {
namespace {

using Samples = std::vector<float>;

constexpr int Rate = 44100;
constexpr float Turn = 2 * std::numbers::pi_v<float>;
constexpr float RoomTail = 1.2f;
constexpr float Inaudible = 0.004f;

/// White noise through a resonant band-pass filter.
class Breath {
public:
    float Next(float pitch) {
        // The cap at 5512.5 Hz keeps tuning below 0.79; the two coupled updates below would grow
        // without bound if it became too large.
        const float tuning = Turn * std::min(pitch, Rate / 8.f) / Rate;
        _low += tuning * _band;
        _band += tuning * (Hash(_count++) * 2 - 1 - _low - 0.5f * _band);
        return _band;
    }

private:
    int _count = 0;
    float _low = 0;
    float _band = 0;
};

float Tone(const Voice& voice, double cycles, float pitch, float time) {
    float sum = 0;
    for (const auto& [ratio, level] : voice.Partials) {
        if (pitch * ratio < Rate / 2) {
            // As on a real bar or string, the higher a partial the sooner it dies.
            const double phase = cycles * ratio;
            // Whole cycles are dropped in double precision, so that long notes keep an accurate
            // phase. A partial of ratio 1 falls to 1/e after Decay seconds, one of ratio 3 after
            // half that.
            sum +=
                level * std::exp(-time * (1 + ratio) / (2 * voice.Decay)) * std::sin(Turn * float(phase - long(phase)));
        }
    }
    return sum;
}

void Play(const Note& note, Samples& samples) {
    const auto& voice = note.Instrument;
    const size_t first = note.Start * Rate;
    const size_t count = (note.Length + voice.Release) * Rate;
    samples.resize(std::max(samples.size(), first + count));
    const float octaves = std::log2(note.EndPitch / note.Pitch);
    Breath breath;
    double cycles = 0;
    for (size_t i = 0; i < count; ++i) {
        const float time = float(i) / Rate;
        const float pitch = note.Pitch * std::exp2(octaves * std::min(1.f, time / note.Length));
        // Summed step by step, because multiplying time by a gliding pitch would give the wrong
        // frequency.
        cycles += pitch / Rate;
        // Stays at 1 until Length, then falls to 0 over Release; squared, it is 0.25 halfway
        // through.
        const float held = std::min(1.f, (note.Length + voice.Release - time) / voice.Release);
        const float envelope = std::min(1.f, time / voice.Attack) * held * held;
        const float wave = voice.Partials.empty() ? breath.Next(pitch) * std::exp(-time / voice.Decay)
                                                  : Tone(voice, cycles, pitch, time);
        samples[first + i] += note.Level * envelope * wave;
    }
}

/// A few dull echoes whose delays share no factor.
void AddRoom(Samples& samples, float wetness) {
    samples.resize(samples.size() + size_t(RoomTail * Rate));
    const auto dry = samples;
    for (const size_t delay : {1433, 1867, 2351, 2903, 3571}) {
        Samples echo(samples.size());
        float dulled = 0;
        for (size_t i = delay; i < samples.size(); ++i) {
            // Feeding back 0.62 makes the echo die away: the longest delay fits 14 repeats into
            // the 1.2 s tail, which leaves about a thousandth. Moving only 0.35 of the way each
            // time dulls high pitches.
            dulled += 0.35f * (dry[i - delay] + 0.62f * echo[i - delay] - dulled);
            echo[i] = dulled;
            samples[i] += wetness * dulled;
        }
    }
}

/// What rings on past the end is heard over the beginning, exactly as when the piece is played again.
void WrapAround(Samples& samples, size_t length) {
    for (size_t i = length; i < samples.size(); ++i) {
        samples[i % length] += samples[i];
    }
    samples.resize(length);
}

void Normalise(Samples& samples, float peak) {
    const auto [lowest, highest] = std::ranges::minmax(samples);
    for (auto& sample : samples) {
        // The extremes are copies, so the factor holds for the whole loop: -0.8 and 0.5 with a
        // peak of 0.4 give 0.5.
        sample *= peak / std::max(-lowest, highest);
    }
}

void TrimSilence(Samples& samples) {
    while (!samples.empty() && std::abs(samples.back()) < Inaudible) {
        samples.pop_back();
    }
    // Fading up to 441 last samples down to exactly 0 avoids a click at the cut.
    const size_t fade = std::min<size_t>(Rate / 100, samples.size());
    for (size_t i = 0; i < fade; ++i) {
        samples[samples.size() - 1 - i] *= float(i) / fade;
    }
}

std::string Wav(const Samples& samples) {
    std::string bytes;
    const auto put = [&](size_t value, int size) {
        for (int i = 0; i < size; ++i) {
            // Lowest byte first, as WAV requires. Negative samples keep their two's complement
            // bits: -1 becomes FF FF.
            bytes += char(value >> (8 * i));
        }
    };
    bytes += "RIFF";
    put(36 + 2 * samples.size(), 4);
    bytes += "WAVEfmt ";
    put(16, 4);  // The size of the format: plain samples, one channel, the rates, two bytes or 16 bits a sample.
    put(1, 2);
    put(1, 2);
    put(Rate, 4);
    put(2 * Rate, 4);
    put(2, 2);
    put(16, 2);
    bytes += "data";
    put(2 * samples.size(), 4);
    for (const float sample : samples) {
        // Samples must lie within -1 to 1, since larger ones would wrap in two bytes.
        put(std::lround(sample * 32767), 2);
    }
    return bytes;
}

}  // namespace

std::string Synthesise(const Score& score) {
    Samples samples;
    for (const auto& note : score.Notes) {
        Play(note, samples);
    }
    AddRoom(samples, score.IsMusic() ? 0.11f : 0.04f);
    if (score.IsMusic()) {
        WrapAround(samples, score.LoopLength * Rate);
    }
    Normalise(samples, score.Peak);
    if (!score.IsMusic()) {
        TrimSilence(samples);
    }
    return Wav(samples);
}

}  // namespace brim::baker
