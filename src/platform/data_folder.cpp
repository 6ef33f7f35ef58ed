#include "platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace brim::platform {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    return (dataHome && *dataHome == '/' ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share") /
           "brimfield";
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    if (fs::create_directories(_path, error)) {
        fs::permissions(_path, fs::perms::owner_all, error);
    }
    // The system drops the lock with the process, however that ends.
    _lock = error ? -1 : open((_path / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (_lock < 0) {
        throw IOException(fmt::format("Cannot write to the data folder {}: {}", _path.string(),
                                      error ? error.message() : std::strerror(errno)));
    }
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        close(_lock);
        throw IOException(fmt::format("Another game is already running on the data folder {}", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

}  // namespace brim::platform
