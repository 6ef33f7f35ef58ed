/*
 * Stores each value as text in the preference store, with a second entry for the number of its
 * format. Write encodes a whole batch before it hands anything over, and then stores it in one
 * call. Read decodes by the stored number and not by a format the caller names, so values written
 * in either format can be read back.
 */
#include "progress/store/preference_local_storage.h"

#include "engine/core/console.h"
#include "engine/data/codec.h"
#include "engine/data/message_pack.h"
#include "frame/json_utils.h"
#include "platform/preference_store.h"

namespace brim::progress {

using frame::JsonUtils;
using Format = frame::LocalDataStorageFormat;

namespace {

// The text is made room for as long as the one it replaces.
std::string Encode(ValueRef value, Format format, std::size_t sizeHint) {
    switch (format) {
        case Format::Json: return JsonUtils::Serialize(value, sizeHint);
        case Format::MessagePack: return codec::ToBase64(WriteMessagePack(value));
    }
    throw ArgumentOutOfRangeException("format");
}

// The format is a plain number from storage and may match neither case, so an unknown one is
// reported and refused.
bool Decode(const std::string& text, int format, ValueRef target) {
    switch (static_cast<Format>(format)) {
        case Format::Json: return JsonUtils::TryDeserialize(text, target);
        case Format::MessagePack: ReadMessagePack(codec::FromBase64(text), target); return true;
    }
    console::Error(fmt::format("Unknown serialization format! Format - {0}", format));
    return false;
}

}  // namespace

// Both entries go, so that no format number is left behind without its text.
void PreferenceLocalStorage::ClearData(const std::string& key) {
    _preferences->DeleteKey(key);
    _preferences->DeleteKey(GetFormatMetaKey(key));
    console::Guarded([&] { _preferences->Flush(); });
}

void PreferenceLocalStorage::SetAside(const std::string& key) {
    const auto text = _preferences->GetString(key);
    // Tries the names ending in 1, 2 and so on, so a different text rescued earlier is not
    // overwritten. A name that already holds this very text is used again, so repeated calls do
    // not pile up copies. An empty text ends the loop at once.
    for (int number = 1; !text.empty(); ++number) {
        const auto aside = fmt::format("{}$unreadable_{}", key, number);
        if (!_preferences->HasKey(aside) || _preferences->GetString(aside) == text) {
            return console::Guarded([&] {
                // The format number goes along with the text, since Decode could not choose a
                // reader for the rescued copy without it.
                _preferences->SetAll(
                    {{GetFormatMetaKey(aside), _preferences->GetInt(GetFormatMetaKey(key))}, {aside, text}});
                Flush(Durability::OnReturn);
            });
        }
    }
}

bool PreferenceLocalStorage::Read(const std::string& key, ValueRef target) {
    const auto text = _preferences->GetString(key);
    // Set only when Decode returns, so a decode that throws leaves it false.
    bool wasRead = false;
    console::Guarded(
        [&] { wasRead = !text.empty() && Decode(text, _preferences->GetInt(GetFormatMetaKey(key)), target); });
    return wasRead;
}

void PreferenceLocalStorage::Write(const std::string& key, ValueRef value, Format format, Durability durability) {
    // The span below points at this local entry, which outlives the call that uses it.
    const Entry entry(key, value, format);
    Write(std::span(&entry, 1), durability);
}

void PreferenceLocalStorage::Write(std::span<const Entry> entries, Durability durability) {
    console::Guarded([&] {
        std::vector<std::pair<std::string, platform::PreferenceStore::Value>> values;
        // Each entry yields two values, its format and its text.
        values.reserve(2 * entries.size());
        for (const auto& [key, value, format] : entries) {
            // No text stands for no object. For any other value it means that the writer failed, and has said why.
            auto text = Encode(value, format, _preferences->StringLength(key));
            // Returning here comes before SetAll, so one failed entry keeps the whole batch out: a
            // record is not stored without the values that belong with it.
            if (text.empty() && !value.IsNull()) {
                return;
            }
            values.emplace_back(GetFormatMetaKey(key), static_cast<int>(format));
            values.emplace_back(key, std::move(text));
        }
        _preferences->SetAll(std::move(values));
        Flush(durability);
    });
}

void PreferenceLocalStorage::Flush(Durability durability) {
    switch (durability) {
        case Durability::OnReturn: _preferences->Flush(); break;
        case Durability::Deferred: _preferences->FlushInBackground(); break;
    }
}

}  // namespace brim::progress
