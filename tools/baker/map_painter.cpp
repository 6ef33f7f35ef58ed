/*
 * Composes a map by drawing its block pictures from the back to the front, so that nearer and
 * higher blocks cover what lies behind. The pictures must have been baked already, and each is
 * loaded only once.
 */
#include "map_painter.h"

#include <algorithm>
#include <map>
#include <tuple>

#include "block_painter.h"

namespace brim::baker {

Image PaintMap(const MapPlan& plan, const Path& pictures, int maxWidth) {
    // Half size is the smallest at which every block still lands on a whole pixel.
    constexpr int StepX = CellWidth / 4;
    constexpr int StepY = CellHeight / 8;
    const int width = plan.Heading.Width * TileSide;
    const int depth = plan.Heading.Depth * TileSide;
    Image canvas(StepX * (width + depth), StepY * (width + depth + 2 * LayerCount));

    auto placements = plan.Placements;
    std::ranges::sort(placements, {}, [](const Placement& block) {
        return std::tuple(-(block.X / TileSide), block.Z / TileSide, -block.X, block.Z, block.Layer);
    });
    std::map<std::string, Image> loaded;
    for (const auto& block : placements) {
        const auto name = block.Type->PictureName(block.Variant());
        if (!loaded.contains(name)) {
            loaded.emplace(name, Image::Load(pictures / (name + ".png")).Shrunk(2));
        }
        const auto& picture = loaded.at(name);
        const int middle = StepX * (block.X + block.Z + 1);
        // The nearest cell, column 0 of the last row, gives 0 steps on layer 0 and so rests on the
        // canvas's lower edge.
        const int bottom = canvas.Height() - StepY * (block.X - block.Z - 1 + 2 * block.Layer + depth);
        canvas.Draw(picture, middle - picture.Width() / 2, bottom - picture.Height());
    }
    // Rounds the factor up to keep within the limit: 4096 pixels with a limit of 3000 are halved
    // to 2048.
    return canvas.Shrunk((canvas.Width() + maxWidth - 1) / maxWidth);
}

}  // namespace brim::baker
