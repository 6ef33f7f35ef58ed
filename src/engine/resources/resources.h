#pragma once

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "engine/data/shape.h"
#include "engine/gfx/texture.h"

// The resource store: the folder "assets" beside the executable. Paths are relative to it and have no extension,
// as in "icons/coin". A path that would lead out of the store names nothing.
namespace brim::engine::resources {

std::filesystem::path Root();

// Any thread may call these three.
std::optional<std::filesystem::path> Locate(std::string_view path, std::initializer_list<std::string_view> extensions);
std::optional<std::string> LoadText(std::string_view path);
std::string ReadFile(const std::filesystem::path& file);

// A PNG, SVG or JPEG picture, shared with whoever asked before; null when there is none.
Sprite LoadSprite(std::string_view path);

// Forgets the pictures that nobody holds any more.
void ForgetUnused();
// The same, at a change of screen: the memory they were in goes back to the system too.
void UnloadUnused();

void ReadSettings(std::string_view name, ValueRef target);

// Reads "settings/<name>.json". Throws IOException, naming the file and the field, unless all is in order.
template <class T>
std::shared_ptr<T> LoadSettings(std::string_view name) {
    auto settings = std::make_shared<T>();
    ReadSettings(name, ValueRef::To(*settings));
    return settings;
}

}  // namespace brim::engine::resources
