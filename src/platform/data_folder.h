#pragma once

#include <filesystem>
#include <string_view>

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

// What a data folder holds is for its owner alone. Writes the file whole, or adds to its end; one that was open to
// others before is closed to them. Throws IOException.
void WritePrivateFile(const std::filesystem::path& file, std::string_view content, bool append = false);

// A folder of a data folder, made for the owner alone when it is new.
void CreatePrivateFolder(const std::filesystem::path& folder);

}  // namespace brim::platform
