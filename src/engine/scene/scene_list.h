#pragma once

#include <vector>

#include "engine/core/event.h"

// For code that watches the scenes as a whole.
namespace brim::engine::scene_list {

// One more than the highest registered index.
int Count();

// The indexes of the loaded scenes, in ascending order.
std::vector<int> Loaded();

Event<>& ActiveSceneChanged();

}  // namespace brim::engine::scene_list
