#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/math.h"

namespace brim::engine {

// A text broken into lines. It understands <color=#rrggbb>…</color> and <link>…</link>; links count from 0.
struct TextLayout {
    struct Run {
        std::string Text;
        std::optional<Color> Tint;
        int Link = -1;
        float Left = 0;
        float Width = 0;
    };

    struct Line {
        std::vector<Run> Runs;
        float Width = 0;
    };

    static TextLayout Of(std::string_view text, float fontSize, float wrapWidth);

    std::vector<Line> Lines;
    float FontSize = 0;
    Vec2 Size;
};

}  // namespace brim::engine
