/*
 * Gives typed access to single keys of the platform's preference store, with a cached copy of each
 * value. The base class owns the cache and decides when to load or store, while subclasses convert
 * the value in GetPlayerPrefData and SetPlayerPrefData. Booleans travel as integers; strings and
 * JSON records go through ReadText and WriteText. The JSON fields add one more hook, Parse, which
 * decides whether stored text is usable.
 */
#pragma once

#include "frame/json_utils.h"
#include "platform/preference_store.h"

namespace brim::libs {
namespace PlayerPrefUtil {

inline bool GetBoolean(const std::string& key, bool defaultValue) {
    // Only a stored 1 counts as true, so a stored 2 reads as false whatever the default is.
    return platform::PreferenceStore::Current()->GetInt(key, defaultValue ? 1 : 0) == 1;
}

inline void SetBoolean(const std::string& key, bool value) {
    platform::PreferenceStore::Current()->SetInt(key, value ? 1 : 0);
    platform::PreferenceStore::Current()->Flush();
}

}  // namespace PlayerPrefUtil

// One key of the preference store. It is read once; every assignment is written through and flushed.
template <class T>
class BasePlayerPrefField {
public:
    BasePlayerPrefField(std::string key, T defaultValue)
        : PlayerPrefKey(std::move(key)), DefaultValue(std::move(defaultValue)) {
        // This tests the member because the parameter has already been moved from.
        if (PlayerPrefKey.empty()) {
            throw Exception("Player pref key must not be null or empty");
        }
    }
    virtual ~BasePlayerPrefField() = default;

    // The reference gives direct access to the cache. A change made through it is not stored until
    // SetValue or, for JSON fields, SaveChanges is called.
    T& Value() {
        // Loading waits for the first call because the hook is virtual: while the base constructor
        // runs, the subclass's version cannot be reached.
        if (!_isLoaded) {
            _cache = GetPlayerPrefData();
            _isLoaded = true;
        }
        return _cache;
    }

    void SetValue(T value) {
        // The store is written first, so if that throws, the cache keeps its old value.
        SetPlayerPrefData(value);
        _cache = std::move(value);
    }

    const std::string PlayerPrefKey;
    T DefaultValue;

protected:
    virtual T GetPlayerPrefData() = 0;
    virtual void SetPlayerPrefData(const T& value) = 0;

    std::string ReadText(std::string fallback = {}) const {
        return platform::PreferenceStore::Current()->GetString(PlayerPrefKey, std::move(fallback));
    }

    void WriteText(const std::optional<std::string>& text) const {
        const auto store = platform::PreferenceStore::Current();
        // No text means the key is removed, so the next ReadText returns its fallback.
        text ? store->SetString(PlayerPrefKey, *text) : store->DeleteKey(PlayerPrefKey);
        store->Flush();
    }

private:
    bool _isLoaded = false;
    T _cache{};
};

class BooleanPlayerPrefField : public BasePlayerPrefField<bool> {
public:
    using BasePlayerPrefField::BasePlayerPrefField;

    explicit operator bool() { return Value(); }
    bool operator==(bool value) { return Value() == value; }

protected:
    bool GetPlayerPrefData() override { return PlayerPrefUtil::GetBoolean(PlayerPrefKey, DefaultValue); }
    void SetPlayerPrefData(const bool& value) override { PlayerPrefUtil::SetBoolean(PlayerPrefKey, value); }
};

class StringPlayerPrefField : public BasePlayerPrefField<std::string> {
public:
    using BasePlayerPrefField::BasePlayerPrefField;

protected:
    std::string GetPlayerPrefData() override { return ReadText(DefaultValue); }
    void SetPlayerPrefData(const std::string& value) override { WriteText(value); }
};

// A record stored as JSON. Where the store has nothing usable, the first read puts the default there.
template <class T>
class JsonPlayerPrefField : public BasePlayerPrefField<T> {
public:
    using BasePlayerPrefField<T>::BasePlayerPrefField;

    // Stores what was changed inside the record.
    void SaveChanges() { SetPlayerPrefData(this->Value()); }

protected:
    virtual std::optional<T> Parse(const std::string& text) const {
        return frame::JsonUtil::Deserialize<std::optional<T>>(text);
    }

    T GetPlayerPrefData() override {
        const auto text = this->ReadText();
        // A missing key gives empty text, which is treated like a Parse that returns nothing: both
        // lead to the default.
        if (const auto stored = text.empty() ? std::nullopt : Parse(text)) {
            return *stored;
        }
        // This calls the hook and not SetValue, because Value fills the cache from what is
        // returned here.
        SetPlayerPrefData(this->DefaultValue);
        return this->DefaultValue;
    }

    void SetPlayerPrefData(const T& value) override {
        // Only types with a get method, such as shared_ptr, are tested for null. A null record
        // removes the key, and plain structs skip the test at compile time.
        if constexpr (requires { value.get(); }) {
            if (!value) {
                return this->WriteText(std::nullopt);
            }
        }
        this->WriteText(frame::JsonUtil::Serialize(value));
    }
};

template <class T>
using StructPlayerPrefField = JsonPlayerPrefField<T>;

template <class T>
using ClassPlayerPrefField = JsonPlayerPrefField<std::shared_ptr<T>>;

// Stored text that is not JSON fails the read with JsonException, and stays as it is.
template <class T>
class SettingsAssetPlayerPrefField : public ClassPlayerPrefField<T> {
public:
    using JsonPlayerPrefField<std::shared_ptr<T>>::JsonPlayerPrefField;

protected:
    // The text is read into a newly made record, so this either returns a record or throws. The
    // default is therefore stored only when the text is empty.
    std::optional<std::shared_ptr<T>> Parse(const std::string& text) const override {
        const auto asset = std::make_shared<T>();
        frame::JsonUtil::PopulateObject(text, *asset);
        return asset;
    }
};

}  // namespace brim::libs
