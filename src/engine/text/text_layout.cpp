/*
 * Breaks tagged text into lines of runs that share a colour and a link. SplitIntoWords consumes
 * the tags and cuts the text into words; TextLayout::Of then tries each word on the last line and
 * opens a new one if it does not fit. The blanks between words wait until the next word joins the
 * same line, so they are dropped at a wrap.
 */
#include "engine/text/text_layout.h"

#include <algorithm>
#include <charconv>

#include "engine/text/font.h"

namespace brim::engine {
namespace {

using Run = TextLayout::Run;

// The runs that no line break may part, and the blanks or the line break that follow them.
struct Word {
    std::vector<Run> Runs;
    Run Blanks;
    bool EndsLine = false;
};

bool ApplyTag(std::string_view tag, Run& style, int& links) {
    constexpr std::string_view kColor = "<color=#";
    if (tag.starts_with(kColor) && tag.size() > kColor.size() + 6) {
        std::uint32_t rgb = 0;
        std::from_chars(tag.data() + kColor.size(), tag.data() + kColor.size() + 6, rgb, 16);
        style.Tint = Color::Hex(rgb);
    } else if (tag == "</color>") {
        // Colours do not nest: closing one returns to no tint, not to an outer colour.
        style.Tint.reset();
    } else if (tag.starts_with("<link")) {
        style.Link = links++;
    } else if (tag == "</link>") {
        style.Link = -1;
    } else {
        // The caller then shows the tag as ordinary text.
        return false;
    }
    return true;
}

void Append(std::vector<Run>& runs, const Run& style, std::string_view text) {
    if (runs.empty() || runs.back().Tint != style.Tint || runs.back().Link != style.Link) {
        runs.push_back({{}, style.Tint, style.Link});
    }
    runs.back().Text += text;
}

std::vector<Word> SplitIntoWords(std::string_view text) {
    std::vector<Word> words(1);
    Run style;
    int links = 0;
    for (std::size_t at = 0; at < text.size(); ++at) {
        const auto close = text[at] == '<' ? text.find('>', at) : text.npos;
        if (close != text.npos && ApplyTag(text.substr(at, close - at + 1), style, links)) {
            at = close;
        } else if (text[at] == '\n') {
            words.back().EndsLine = true;
            words.emplace_back();
        } else if (text[at] == ' ') {
            words.back().Blanks = {words.back().Blanks.Text + ' ', style.Tint, style.Link};
        } else {
            // Only a character after blanks starts a new word; a tag inside a word merely starts a
            // new run.
            if (!words.back().Blanks.Text.empty()) {
                words.emplace_back();
            }
            // Goes byte by byte; the bytes of one UTF-8 character share a style and so meet again
            // in one run.
            Append(words.back().Runs, style, text.substr(at, 1));
        }
    }
    return words;
}

TextLayout::Line Extended(TextLayout::Line line, const Run& blanks, const Word& word, float fontSize) {
    if (!blanks.Text.empty()) {
        Append(line.Runs, blanks, blanks.Text);
    }
    for (const auto& run : word.Runs) {
        Append(line.Runs, run, run.Text);
    }
    line.Width = 0;
    for (auto& run : line.Runs) {
        run.Left = line.Width;
        // Measures whole runs again, as appended text may have lengthened the last one and kerning
        // keeps widths from simply adding up.
        run.Width = font::Width(run.Text, fontSize);
        line.Width += run.Width;
    }
    return line;
}

}  // namespace

TextLayout TextLayout::Of(std::string_view text, float fontSize, float wrapWidth) {
    TextLayout layout{std::vector<Line>(1), fontSize};
    Run blanks;
    for (const auto& word : SplitIntoWords(text)) {
        auto longer = Extended(layout.Lines.back(), blanks, word, fontSize);
        // With a wrap width of 100, a line of 60, a blank of 5 and a word of 40 make 105, so the
        // word moves down. A word too wide for any line stays whole on an empty one.
        if (longer.Width > wrapWidth && !layout.Lines.back().Runs.empty()) {
            layout.Lines.push_back(Extended({}, {}, word, fontSize));
        } else {
            layout.Lines.back() = std::move(longer);
        }
        blanks = word.EndsLine ? Run{} : word.Blanks;
        if (word.EndsLine) {
            layout.Lines.emplace_back();
        }
    }
    // There is always at least one line, so the maximum exists. An ending line break counts: "a\n"
    // at size 10 is 24 high.
    layout.Size = {std::ranges::max(layout.Lines, {}, &Line::Width).Width,
                   layout.Lines.size() * fontSize * font::kLineHeight};
    return layout;
}

}  // namespace brim::engine
