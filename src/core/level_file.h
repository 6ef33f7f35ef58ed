#pragma once

#include <string_view>

#include "engine/data/shape.h"

namespace brim::core {

// Reads a JSON text of the resource store into a record. Throws IOException, naming the file. Any thread may call it.
void ReadLevelFile(std::string_view path, ValueRef target);

}  // namespace brim::core
