#pragma once

#include "engine/core/object.h"
#include "frame/local_storage.h"

namespace brim::platform {
class PreferenceStore;
}

namespace brim::progress {

// Typed values over the preference store: the value's text under its key, and beside it the number of its format.
// Trouble is reported on the console; what was stored stays until a write succeeds.
class PreferenceLocalStorage : public Object, public frame::ILocalStorage {
public:
    static constexpr char RAW_FORMAT_META_KEY[] = "$raw__format__meta";

    explicit PreferenceLocalStorage(std::shared_ptr<platform::PreferenceStore> preferences)
        : _preferences(std::move(preferences)) {}

    static std::string GetFormatMetaKey(const std::string& key) { return key + RAW_FORMAT_META_KEY; }

    void ClearData(const std::string& key) override;
    void SetAside(const std::string& key) override;
    bool Read(const std::string& key, ValueRef target) override;
    using ILocalStorage::Write;
    void Write(const std::string& key, ValueRef value, frame::LocalDataStorageFormat format,
               Durability durability) override;
    void Write(std::span<const Entry> entries, Durability durability) override;

private:
    void Flush(Durability durability);

    std::shared_ptr<platform::PreferenceStore> _preferences;
};

}  // namespace brim::progress
