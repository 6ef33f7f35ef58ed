/*
 * Loads a text from the resource store and parses it into the target, turning both a missing file
 * and malformed JSON into an IOException with the path.
 */
#include "core/level_file.h"

#include <fmt/core.h>

#include "engine/data/json.h"
#include "engine/resources/resources.h"

namespace brim::core {

void ReadLevelFile(std::string_view path, ValueRef target) {
    const auto text = resources::LoadText(path);
    if (!text) {
        throw IOException(fmt::format("The level file {} is missing", path));
    }
    try {
        ReadJsonText(*text, target);
    } catch (const JsonException& error) {
        throw IOException(fmt::format("The level file {} is malformed: {}", path, error.what()));
    }
}

}  // namespace brim::core
