/*
 * Keeps events that could not be sent until someone loads them again, either in memory or as JSON
 * files in a folder. Both stores hand over what they hold and forget it, so a caller that loads
 * events is then the one responsible for them. The file store turns events into EventDto records
 * and leaves the disk to the file system class.
 */
#include "services/eventstream/events_storage.h"

#include <fstream>

#include <fnmatch.h>

#include "engine/data/codec.h"
#include "engine/time/date_time.h"
#include "net/rpc/dto_formatter.h"

namespace brim::services::telemetry {
namespace {

struct EventDto {
    std::string Name;
    // Cannot be called Fields, as the method below has that name; in the file it is still
    // "Fields".
    Json Values = Json::object();

    void Fields(FieldList& fields) {
        fields("Name", Name);
        fields("Fields", Values);
    }
};

}  // namespace

EventList InMemoryEventsStorage::LoadEvents() {
    const std::scoped_lock lock(_mutex);
    // Takes the list out whole under the lock. The caller then walks its own copy, so a batch that
    // fails meanwhile can be saved without disturbing the loop.
    return std::exchange(_events, {});
}

void InMemoryEventsStorage::SaveEvents(const EventList& events) {
    const std::scoped_lock lock(_mutex);
    _events.insert(_events.end(), events.begin(), events.end());
}

void EventsStorageFileSystem::WriteBytes(const std::string& fileName, const std::string& bytes) {
    // A failed open or write only sets the stream's state, so the caller is not told.
    std::ofstream(_folder / fileName, std::ios::binary) << bytes;
}

std::unique_ptr<std::istream> EventsStorageFileSystem::CreateStreamReader(const std::string& filename) {
    auto reader = std::make_unique<std::ifstream>(_folder / filename, std::ios::binary);
    // Peeking forces a real read without consuming the first byte. An empty file only reaches its
    // end, which is not a failure, so it still gives a reader.
    reader->peek();  // A folder opens, but cannot be read.
    return reader->fail() ? nullptr : std::move(reader);
}

std::vector<std::string> EventsStorageFileSystem::GetFiles(const std::string& searchPattern) {
    std::vector<std::string> names;
    try {
        for (const auto& entry : std::filesystem::directory_iterator(_folder)) {
            if (const auto name = entry.path().filename(); fnmatch(searchPattern.c_str(), name.c_str(), 0) == 0) {
                names.push_back(name);
            }
        }
    } catch (const std::filesystem::filesystem_error&) {
        // Also drops names already collected when the listing breaks off halfway.
        return {};
    }
    std::ranges::sort(names);
    return names;
}

void EventsStorageFileSystem::Delete(const std::string& filename) {
    std::error_code ignored;
    std::filesystem::remove(_folder / filename, ignored);
}

EventList EventsStorage::LoadEvents() {
    EventList events;
    std::vector<std::string> filesRead;
    for (const auto& file : _fileSystem->GetFiles("Events_*.json")) {
        if (const auto reader = _fileSystem->CreateStreamReader(file)) {
            const std::string text(std::istreambuf_iterator<char>(*reader), {});
            for (auto& stored : _formatter->Deserialize<std::vector<EventDto>>(text)) {
                events.push_back({std::move(stored.Name), std::move(stored.Values)});
            }
            filesRead.push_back(file);
        }
    }
    // Deleted only once all files are parsed. Deleting in the loop above would lose the first
    // file's events if the second one threw.
    for (const auto& file : filesRead) {
        _fileSystem->Delete(file);
    }
    return events;
}

void EventsStorage::SaveEvents(const EventList& events) {
    std::vector<EventDto> stored;
    for (const auto& event : events) {
        stored.push_back({event.Name, event.Fields});
    }
    // The fixed-width time stamp makes name order follow time order, and the GUID keeps two
    // batches of the same millisecond from overwriting each other.
    _fileSystem->WriteBytes(
        fmt::format("Events_{0}_{1}.json", DateTime::Now().ToString("yyyyMMddHHmmssfff"), codec::NewGuid()),
        _formatter->Serialize(ValueRef::To(stored)));
}

}  // namespace brim::services::telemetry
