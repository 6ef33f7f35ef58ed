#pragma once

#include <filesystem>
#include <map>
#include <memory>
#include <mutex>
#include <optional>
#include <set>
#include <string>
#include <variant>
#include <vector>

#include "engine/core/core.h"

struct sqlite3;

namespace brim::platform {

// Small values by key, kept on the device. Changes stay in memory until a flush, which writes all of them or none.
// Flushes reach the file in the order they were asked for, whichever thread asks. The file holds login tokens, so
// only its owner may read it. Any thread may use the store.
class PreferenceStore : public std::enable_shared_from_this<PreferenceStore> {
public:
    // The store in this run's data folder. Ask for it on the main thread.
    static std::shared_ptr<PreferenceStore> Current();

    // A damaged file is set aside and reported. Throws IOException when the folder cannot hold a store.
    explicit PreferenceStore(const std::filesystem::path& folder);
    ~PreferenceStore();

    // A key that holds another kind of value gives the fallback too.
    int GetInt(const std::string& key, int fallback = 0) const;
    float GetFloat(const std::string& key, float fallback = 0) const;
    std::string GetString(const std::string& key, std::string fallback = {}) const;

    using Value = std::variant<int, float, std::string>;

    // Setting the value that a key holds already changes nothing, and leaves nothing for a flush to write.
    void SetInt(const std::string& key, int value) { SetAll({{key, value}}); }
    void SetFloat(const std::string& key, float value) { SetAll({{key, value}}); }
    void SetString(const std::string& key, std::string value) { SetAll({{key, std::move(value)}}); }
    // Sets several values in one step: no flush, from whichever thread, writes some of them without the others.
    void SetAll(std::vector<std::pair<std::string, Value>> values);

    // 0 for a key that holds no text.
    std::size_t StringLength(const std::string& key) const;
    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);

    // Throws IOException; the changes then wait for the next flush. A flush that a worker has under way is finished
    // first.
    void Flush();
    // The same from a worker thread, which reports trouble on the console, so that the caller does not wait for the
    // disk. A store that no shared_ptr holds flushes at once.
    void FlushInBackground();

private:
    template <class T>
    T Get(const std::string& key, T fallback) const;
    void Open(const std::filesystem::path& file);
    void WriteChanges(const std::map<std::string, std::optional<Value>>& changes);

    // Taken before `_mutex` when both are: a flush holds it from taking the changes until they are in the file.
    std::mutex _fileMutex;
    mutable std::mutex _mutex;
    std::shared_ptr<sqlite3> _database;
    std::map<std::string, Value> _values;
    std::set<std::string> _changedKeys;
};

}  // namespace brim::platform
