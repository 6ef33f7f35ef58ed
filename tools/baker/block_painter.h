#pragma once

#include "block_book.h"
#include "image.h"

namespace brim::baker {

/// The picture of one cell. Its top face is a diamond of the full width and half the height.
inline constexpr int CellWidth = 256;
inline constexpr int CellHeight = 296;

/// Paints one variant of a block under the light that all blocks share. A 2 × 2 block gets twice the size.
Image PaintBlock(const BlockBook& book, const Block& block, int variant);

}  // namespace brim::baker
