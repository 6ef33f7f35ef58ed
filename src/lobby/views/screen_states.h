#pragma once

namespace brim::lobby {

// The map, or a tile.
enum class ScreenStates { World, Game };

}  // namespace brim::lobby
