#pragma once

#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace brim::baker {

using Path = std::filesystem::path;

/// A fault in a source, worded "file:line: reason" so that an editor can jump to it.
struct SourceError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

/// One statement of a source file, read word by word. It knows where it was written, and so can complain.
class Statement {
public:
    Statement(std::string place, std::vector<std::string> words);

    const std::string& Place() const { return _place; }
    bool AtEnd() const { return _next == _words.size(); }

    std::string Word();
    float Number();
    int Integer() { return static_cast<int>(Number()); }
    /// The next word if it is a number, else the fallback.
    float NumberOr(float fallback);
    /// Takes the next word if it is this one.
    bool Accept(std::string_view word);
    /// All remaining words, joined by blanks.
    std::string Rest();
    void ExpectEnd() const;

    [[noreturn]] void Fail(std::string_view reason) const;

private:
    std::string _place;
    std::vector<std::string> _words;
    size_t _next = 0;
};

/// A statement at the left margin and the indented ones below it.
struct Section {
    Statement Head;
    std::vector<Statement> Body;
};

/// Statements end at a line break or a lone ";". A line that starts with "//" is a comment.
std::vector<Section> ReadSections(const Path& file);

/// The files of a folder that have the extension, sorted so that every bake sees the same order.
std::vector<Path> FilesIn(const Path& folder, std::string_view extension);

std::vector<std::string> Split(std::string_view text, char separator);

/// Makes the folder if need be.
void WriteFile(const Path& file, std::string_view bytes);

}  // namespace brim::baker
