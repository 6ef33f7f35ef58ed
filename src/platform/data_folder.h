#pragma once

#include <filesystem>

#include "engine/core/core.h"

namespace brim::platform {

// The folder of the player's data, held by one game at a time. It is private to the user: login tokens are kept there.
class DataFolder {
public:
    // $XDG_DATA_HOME/brimfield
    static std::filesystem::path DefaultPath();

    // Throws IOException with a line fit for the player.
    explicit DataFolder(const std::filesystem::path& path);
    DataFolder(const DataFolder&) = delete;
    DataFolder& operator=(const DataFolder&) = delete;
    ~DataFolder();

    const std::filesystem::path& Path() const { return _path; }

private:
    std::filesystem::path _path;
    int _lock = -1;
};

}  // namespace brim::platform
