#pragma once

#include <span>
#include <string>

#include "engine/data/shape.h"

namespace brim::frame {

enum class LocalDataStorageFormat { Json, MessagePack };

// The device's store of typed values by key. The keyless forms take the key from the record's `kTypeName`.
class ILocalStorage {
public:
    virtual ~ILocalStorage() = default;

    // A deferred write keeps the value at once, for reads, and leaves the device to a worker thread so that the
    // caller does not wait for the disk; any later write that is not deferred, and quitting, wait for it.
    enum class Durability { OnReturn, Deferred };

    // One of several values written in one step. It refers to its value, which must outlive the write.
    struct Entry {
        template <class T>
        Entry(std::string key, const T& value, LocalDataStorageFormat format = LocalDataStorageFormat::Json)
            : Entry(std::move(key), ValueRef::To(value), format) {}
        Entry(std::string key, ValueRef value, LocalDataStorageFormat format)
            : Key(std::move(key)), Value(value), Format(format) {}

        std::string Key;
        ValueRef Value;
        LocalDataStorageFormat Format;
    };

    virtual void ClearData(const std::string& key) = 0;

    // Never fails: what is missing or unreadable gives T(). Ask for an optional or a shared_ptr to tell.
    template <class T>
    T GetData(const std::string& key) {
        T value{};
        return Read(key, ValueRef::To(value)) ? value : T{};
    }

    template <class T>
    std::optional<T> GetData() {
        return GetData<std::optional<T>>(std::string(T::kTypeName));
    }

    template <class T>
    void SetData(const std::string& key, const T& value, LocalDataStorageFormat format = LocalDataStorageFormat::Json) {
        Write(key, ValueRef::To(value), format);
    }

    template <class T>
    void SetData(const T& value, LocalDataStorageFormat format = LocalDataStorageFormat::Json) {
        SetData(std::string(T::kTypeName), value, format);
    }

    // Keeps a copy of whatever is stored under the key where no later write reaches it.
    virtual void SetAside(const std::string& key) = 0;

    virtual bool Read(const std::string& key, ValueRef target) = 0;
    void Write(const std::string& key, ValueRef value, LocalDataStorageFormat format) {
        Write(key, value, format, Durability::OnReturn);
    }
    virtual void Write(const std::string& key, ValueRef value, LocalDataStorageFormat format,
                       Durability durability) = 0;
    // Sets all the values in one step: every write to the device, whichever thread makes it, has all of them or none.
    // A value that cannot be encoded is reported, and then none is set.
    virtual void Write(std::span<const Entry> entries, Durability durability) = 0;
};

}  // namespace brim::frame
