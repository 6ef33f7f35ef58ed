#pragma once

#include <filesystem>
#include <istream>
#include <memory>
#include <mutex>

#include "services/eventstream/event_stream_contract.h"

namespace brim::net::serialization {
class IDtoFormatter;
}

namespace brim::services::telemetry {

// First in, first out. Any thread may use it.
class InMemoryEventsStorage final : public IEventsStorage {
public:
    EventList LoadEvents() override;
    void SaveEvents(const EventList& events) override;

private:
    std::mutex _mutex;
    EventList _events;
};

// One folder of files. Nothing here throws: trouble gives null, an empty list, or no change.
class IEventsStorageFileSystem {
public:
    virtual ~IEventsStorageFileSystem() = default;

    virtual void WriteBytes(const std::string& fileName, const std::string& bytes) = 0;
    virtual std::unique_ptr<std::istream> CreateStreamReader(const std::string& filename) = 0;
    // Sorted.
    virtual std::vector<std::string> GetFiles(const std::string& searchPattern) = 0;
    virtual void Delete(const std::string& filename) = 0;
};

class EventsStorageFileSystem : public IEventsStorageFileSystem {
public:
    explicit EventsStorageFileSystem(std::filesystem::path folder = ".") : _folder(std::move(folder)) {}

    void WriteBytes(const std::string& fileName, const std::string& bytes) override;
    std::unique_ptr<std::istream> CreateStreamReader(const std::string& filename) override;
    std::vector<std::string> GetFiles(const std::string& searchPattern) override;
    void Delete(const std::string& filename) override;

private:
    std::filesystem::path _folder;
};

// Keeps each failed batch as a JSON file, named so that the files sort by age.
class EventsStorage final : public IEventsStorage {
public:
    EventsStorage(std::shared_ptr<net::serialization::IDtoFormatter> formatter,
                  std::shared_ptr<IEventsStorageFileSystem> fileSystem)
        : _formatter(std::move(formatter)), _fileSystem(std::move(fileSystem)) {}

    // A file that does not open is left for the next load. One that does not parse throws, and then all are left.
    EventList LoadEvents() override;
    void SaveEvents(const EventList& events) override;

private:
    std::shared_ptr<net::serialization::IDtoFormatter> _formatter;
    std::shared_ptr<IEventsStorageFileSystem> _fileSystem;
};

}  // namespace brim::services::telemetry
