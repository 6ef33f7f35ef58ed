/*
 * Turns source text into statements grouped in sections, with a few helpers for files and text.
 * ReadSections cuts each line up through SplitStatements and tags every statement with its file
 * and line. A statement is then read from left to right, its position moving on with each word
 * taken, and a misread goes through Fail, which throws with that place.
 */
#include "source.h"

#include <algorithm>
#include <charconv>
#include <fstream>
#include <optional>
#include <sstream>

#include <fmt/core.h>

namespace brim::baker {
namespace {

// The whole word must be used up, so "1.5" passes but "1.5m" does not.
std::optional<float> ParseNumber(const std::string& word) {
    float value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    return error == std::errc() && end == word.data() + word.size() ? std::optional(value) : std::nullopt;
}

std::vector<Statement> SplitStatements(const std::string& line, const std::string& place) {
    std::vector<Statement> statements;
    std::vector<std::string> words;
    // The added ";" closes the last statement inside the loop. A ";" counts only between blanks:
    // "a;b" stays one word.
    std::istringstream stream(line + " ;");
    for (std::string word; stream >> word;) {
        if (word != ";") {
            words.push_back(word);
        } else if (!words.empty()) {
            statements.emplace_back(place, std::move(words));
            words.clear();
        }
    }
    return statements;
}

}  // namespace

Statement::Statement(std::string place, std::vector<std::string> words)
    : _place(std::move(place)), _words(std::move(words)) {}

std::string Statement::Word() {
    if (AtEnd()) {
        // Needs a statement with at least one word, which SplitStatements ensures by dropping
        // empty ones.
        Fail(fmt::format("something is missing after \"{}\"", _words.back()));
    }
    return _words[_next++];
}

float Statement::Number() {
    const auto word = Word();
    const auto number = ParseNumber(word);
    if (!number) {
        Fail(fmt::format("expected a number, found \"{}\"", word));
    }
    return *number;
}

// Peeks first, so that in "red 2" the word "red" is left for the next read.
float Statement::NumberOr(float fallback) {
    return !AtEnd() && ParseNumber(_words[_next]) ? Number() : fallback;
}

bool Statement::Accept(std::string_view word) {
    const bool found = !AtEnd() && _words[_next] == word;
    _next += found;
    return found;
}

std::string Statement::Rest() {
    auto text = Word();
    while (!AtEnd()) {
        text += ' ' + Word();
    }
    return text;
}

void Statement::ExpectEnd() const {
    if (!AtEnd()) {
        Fail(fmt::format("unexpected \"{}\"", _words[_next]));
    }
}

void Statement::Fail(std::string_view reason) const {
    throw SourceError(fmt::format("{}: {}", _place, reason));
}

std::vector<Section> ReadSections(const Path& file) {
    std::ifstream stream(file);
    if (!stream) {
        throw SourceError(file.string() + ": cannot be read");
    }
    std::vector<Section> sections;
    int number = 0;
    for (std::string line; std::getline(stream, line);) {
        ++number;
        const auto indent = line.find_first_not_of(' ');
        if (indent == std::string::npos || line.compare(indent, 2, "//") == 0) {
            continue;
        }
        // Only blanks indent; a leading tab counts as the margin. An indented line before any
        // section opens one, having no body to join. In "a ; b" at the margin, a becomes the head
        // and b goes into its body.
        bool opensSection = indent == 0 || sections.empty();
        for (auto& statement : SplitStatements(line, fmt::format("{}:{}", file.string(), number))) {
            if (opensSection) {
                sections.push_back({std::move(statement)});
                opensSection = false;
            } else {
                sections.back().Body.push_back(std::move(statement));
            }
        }
    }
    return sections;
}

std::vector<Path> FilesIn(const Path& folder, std::string_view extension) {
    std::vector<Path> files;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        if (entry.path().extension() == extension) {
            files.push_back(entry.path());
        }
    }
    std::ranges::sort(files);
    return files;
}

std::vector<std::string> Split(std::string_view text, char separator) {
    // Starting with one piece makes empty text give one empty piece, and "a,,b" keep its empty
    // middle.
    std::vector<std::string> pieces(1);
    for (const char letter : text) {
        if (letter == separator) {
            pieces.emplace_back();
        } else {
            pieces.back() += letter;
        }
    }
    return pieces;
}

void WriteFile(const Path& file, std::string_view bytes) {
    std::filesystem::create_directories(file.parent_path());
    std::ofstream stream(file, std::ios::binary);
    // Flushing before the check brings out a late failure, such as a full disk, which the
    // destructor would swallow.
    if (!(stream << bytes << std::flush)) {
        throw std::runtime_error(file.string() + ": cannot be written");
    }
}

}  // namespace brim::baker
