#pragma once

#include <vector>

#include "block_book.h"
#include "solid.h"

namespace brim::baker {

/// Follows a block's recipe and gives the solids of one variant. They are measured in cells from the middle of the
/// footprint: x runs to the lower right of the picture, z to the lower left, y up.
std::vector<Solid> Sculpt(const BlockBook& book, const Block& block, int variant);

}  // namespace brim::baker
