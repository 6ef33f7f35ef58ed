/*
 * Finds, creates and locks the data folder, and writes files that only their owner can read. The
 * lock is a flock on a file inside the folder, held through a descriptor from the constructor to
 * the destructor.
 */
#include "platform/data_folder.h"

#include <cerrno>
#include <cstdlib>
#include <cstring>

#include <fcntl.h>
#include <fmt/format.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/errors.h"

namespace brim::platform {

namespace fs = std::filesystem;

fs::path DataFolder::DefaultPath() {
    const char* dataHome = std::getenv("XDG_DATA_HOME");
    const char* home = std::getenv("HOME");
    // An empty or relative XDG_DATA_HOME is passed over: with HOME=/home/me the result is
    // /home/me/.local/share/brimfield.
    return (dataHome && *dataHome == '/' ? fs::path(dataHome) : fs::path(home ? home : ".") / ".local/share") /
           "brimfield";
}

DataFolder::DataFolder(const fs::path& path) : _path(fs::absolute(path)) {
    std::error_code error;
    // False for a folder that already existed, whose permissions then stay as they are.
    if (fs::create_directories(_path, error)) {
        fs::permissions(_path, fs::perms::owner_all, error);
    }
    // The system drops the lock with the process, however that ends.
    _lock = error ? -1 : open((_path / "lock").c_str(), O_CREAT | O_RDWR | O_CLOEXEC, 0600);
    if (_lock < 0) {
        throw IOException(fmt::format("Cannot write to the data folder {}: {}", _path.string(),
                                      error ? error.message() : std::strerror(errno)));
    }
    // LOCK_NB makes a second game fail at once instead of waiting for the first to end.
    if (flock(_lock, LOCK_EX | LOCK_NB) != 0) {
        // The destructor does not run when the constructor throws, so the descriptor is closed
        // here.
        close(_lock);
        throw IOException(fmt::format("Another game is already running on the data folder {}", _path.string()));
    }
}

DataFolder::~DataFolder() {
    close(_lock);
}

void WritePrivateFile(const fs::path& file, std::string_view content, bool append) {
    const int descriptor = open(file.c_str(), O_WRONLY | O_CREAT | O_CLOEXEC | (append ? O_APPEND : O_TRUNC), 0600);
    // The mode given to open counts only for a new file. An old one is closed to others here,
    // before any content goes in.
    bool written = descriptor >= 0 && fchmod(descriptor, S_IRUSR | S_IWUSR) == 0;
    while (written && !content.empty()) {
        const auto size = write(descriptor, content.data(), content.size());
        // A write may take only part: of 10 bytes it may accept 4, and the loop goes on with the
        // other 6. An interrupted call is repeated.
        written = size > 0 || (size < 0 && errno == EINTR);
        content.remove_prefix(size > 0 ? size : 0);
    }
    // Saved now, because close may overwrite errno.
    int failure = written ? 0 : errno;
    if (descriptor >= 0 && close(descriptor) != 0 && written) {
        written = false;
        failure = errno;
    }
    if (!written) {
        throw IOException(fmt::format("Cannot write {}: {}", file.string(), std::strerror(failure)));
    }
}

void CreatePrivateFolder(const fs::path& folder) {
    if (fs::create_directories(folder)) {
        fs::permissions(folder, fs::perms::owner_all);
    }
}

}  // namespace brim::platform
