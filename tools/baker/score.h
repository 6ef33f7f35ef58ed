#pragma once

#include <string>
#include <vector>

#include "source.h"

namespace brim::baker {

/// An instrument: a few sine partials, or a band of noise, under one envelope.
struct Voice {
    struct Partial {
        float Ratio;
        float Level;
    };

    /// Seconds to reach full level, to fall to about a third of it, and to fade once the note is let go.
    float Attack = 0;
    float Decay = 0;
    float Release = 0;
    /// None makes it noise around the note's pitch.
    std::vector<Partial> Partials;
};

/// Times are in seconds and pitches in hertz. The pitch glides from one to the other over the note's length.
struct Note {
    Voice Instrument;
    float Start;
    float Length;
    float Pitch;
    float EndPitch;
    float Level;
};

/// A sound effect or a piece of music, under the key that the game plays it by.
struct Score {
    std::string Key;
    std::string Bus;
    /// Music repeats after this many seconds; 0 for an effect.
    float LoopLength = 0;
    /// The loudest sample, where 1 is full scale.
    float Peak = 0;
    std::vector<Note> Notes;

    bool IsMusic() const { return LoopLength > 0; }
};

/// Reads the ".voices" files of the folder, and then the scores of the given files.
std::vector<Score> ReadScores(const Path& folder, const std::vector<Path>& files);

}  // namespace brim::baker
