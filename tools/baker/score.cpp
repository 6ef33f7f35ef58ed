/*
 * Turns text sources into scores, which are lists of timed notes in seconds and hertz. ReadScores
 * takes the sections in order: a voice section fills a map by name, and other sections become
 * scores whose lines look their voice up in that map. A voice must therefore come before the lines
 * that use it, which is why the ".voices" files go first. Notes hold their own copy of the voice.
 */
#include "score.h"

#include <algorithm>
#include <cmath>
#include <map>

#include <fmt/core.h>

namespace brim::baker {
namespace {

constexpr float EffectPeak = 0.5f;
constexpr float MusicPeak = 0.36f;

/// "A4" is 440 Hz; "#" and "b" after the letter raise and lower it.
float PitchOf(const std::string& name, const Statement& statement) {
    // The position in this string is the semitone above C, with spaces standing for the black
    // keys. A is 9, so C4 lies (0 - 9) / 12 = -0.75 octaves from A4, at about 261.6 Hz.
    const auto letter = name.empty() ? std::string_view::npos : std::string_view("C D EF G A B").find(name.front());
    const int accidental = name.size() != 3 ? 0 : (name[1] == '#') - (name[1] == 'b');
    if (letter == std::string_view::npos || std::ssize(name) != 2 + std::abs(accidental) ||
        !std::isdigit(name.back())) {
        statement.Fail(fmt::format("\"{}\" is not a note", name));
    }
    return 440 * std::exp2(name.back() - '4' + (int(letter) + accidental - 9) / 12.f);
}

Voice ReadVoice(Statement& statement) {
    Voice voice{statement.Number(), statement.Number(), statement.Number()};
    while (!statement.AtEnd()) {
        voice.Partials.push_back({statement.Number(), statement.Number()});
    }
    return voice;
}

/// Reads "start step level" and then a word for each step. Times are in units of `beat` seconds.
void ReadNotes(Statement& line, const Voice& voice, float beat, std::vector<Note>& notes) {
    float time = line.Number() * beat;
    const float step = line.Number() * beat;
    const float level = line.Number();
    // Marks where the notes of the latest word begin, so that "-" lengthens a whole chord. A
    // leading "-" leaves earlier lines alone, and after a rest there is nothing to lengthen.
    size_t sounding = notes.size();
    while (!line.AtEnd()) {
        const auto word = line.Word();
        if (word == "|") {
            continue;
        }
        if (word == "-") {
            std::for_each(notes.begin() + sounding, notes.end(), [&](Note& note) { note.Length += step; });
        } else {
            sounding = notes.size();
            for (const auto& tone : word == "." ? std::vector<std::string>() : Split(word, '+')) {
                const auto glide = Split(tone, '>');
                notes.push_back({voice, time, step, PitchOf(glide.front(), line), PitchOf(glide.back(), line), level});
            }
        }
        time += step;
    }
}

Score ReadScore(Section& section, const std::map<std::string, Voice>& voices) {
    auto& head = section.Head;
    const bool isMusic = head.Accept("music");
    if (!isMusic && !head.Accept("sound")) {
        head.Fail("expected voice, sound or music");
    }
    Score score{.Key = head.Word(), .Peak = isMusic ? MusicPeak : EffectPeak};
    // Music gives beats per minute and then its loop in beats: 120 and 16 make a beat of 0.5 s and
    // a loop of 8 s.
    const float beat = isMusic ? 60 / head.Number() : 1;
    score.LoopLength = isMusic ? head.Number() * beat : 0;
    score.Bus = head.Accept("bus") ? head.Word() : "";
    score.Peak *= head.Accept("soft") ? 0.55f : 1;
    head.ExpectEnd();
    for (auto& line : section.Body) {
        const auto voice = voices.find(line.Word());
        if (voice == voices.end()) {
            line.Fail("unknown voice");
        }
        ReadNotes(line, voice->second, beat, score.Notes);
    }
    if (score.Notes.empty()) {
        head.Fail("this has no notes");
    }
    return score;
}

}  // namespace

std::vector<Score> ReadScores(const Path& folder, const std::vector<Path>& files) {
    auto sources = FilesIn(folder, ".voices");
    sources.insert(sources.end(), files.begin(), files.end());
    std::map<std::string, Voice> voices;
    std::vector<Score> scores;
    for (const auto& file : sources) {
        for (auto& section : ReadSections(file)) {
            if (section.Head.Accept("voice")) {
                const auto name = section.Head.Word();
                // A repeated name replaces the voice for the sections that follow.
                voices[name] = ReadVoice(section.Head);
                continue;
            }
            auto score = ReadScore(section, voices);
            if (std::ranges::count(scores, score.Key, &Score::Key) > 0) {
                section.Head.Fail("this key is taken");
            }
            scores.push_back(std::move(score));
        }
    }
    return scores;
}

}  // namespace brim::baker
