#pragma once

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
    // A write held for the next keeps the value at once too, and reaches the device with the next write that is not
    // held, in one step: a mark that says something was paid goes with the save that holds the payment.
    enum class Durability { OnReturn, Deferred, WithNextWrite };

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
    void SetData(const std::string& key, const T& value, Durability durability) {
        Write(key, ValueRef::To(value), LocalDataStorageFormat::Json, durability);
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
};

}  // namespace brim::frame
