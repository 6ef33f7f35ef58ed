#include "frame/logging/trace_hall_target.h"

#include <atomic>

#include "engine/async/background.h"
#include "engine/core/ordered_map.h"
#include "engine/data/codec.h"
#include "frame/logging/batching.h"
#include "frame/logging/formatters.h"
#include "frame/logging/json_formatter_contract.h"
#include "platform/http_client.h"

namespace brim::frame {
namespace {

constexpr auto kSendTimeout = TimeSpan::FromSeconds(5);

using Parameters = OrderedMap<std::string, std::string>;

struct TraceHallEntryDto {
    std::int64_t Timestamp = 0;
    int Thread = 0;
    std::string Level;
    std::string Tag;
    std::string Message;
    std::vector<std::string> Categories;

    void Fields(FieldList& fields) {
        fields("timestamp", Timestamp);
        fields("thread", Thread);
        fields("level", Level);
        fields("tag", Tag);
        fields("message", Message);
        fields("categories", Categories);
    }
};

struct TraceHallMessageDto {
    std::optional<Parameters> AdditionalParameters;
    int SeqNumber = 0;
    std::vector<TraceHallEntryDto> Logs;
    std::string SessionId;

    void Fields(FieldList& fields) {
        fields("additional_parameters", AdditionalParameters);
        fields("seq_number", SeqNumber);
        fields("logs", Logs);
        fields("session_id", SessionId);
    }
};

}  // namespace

// Turns a batch into a document and posts it. It is handed one batch at a time.
class TraceHallTarget::Uploader : public Object {
public:
    Uploader(std::shared_ptr<IJsonFormatter> jsonFormatter, std::shared_ptr<ICategoryFormatter> categoryFormatter,
             std::string uri)
        : _jsonFormatter(std::move(jsonFormatter)),
          _categoryFormatter(std::move(categoryFormatter)),
          _uri(std::move(uri)) {}

    void SetParameter(const std::string& name, std::string value) {
        const std::scoped_lock lock(_parametersMutex);
        if (!_newParameters) {
            _newParameters.emplace();
        }
        (*_newParameters)[name] = std::move(value);
    }

    void SetHeld(bool held) { _held = held; }

    void SendAsync(const Batch<Entry>& items, const std::function<void(bool)>& callback) {
        if (_held) {
            callback(false);  // Before it is built, so that it keeps its parameters and its place.
            return;
        }
        try {
            const auto body = _jsonFormatter->Serialize(MessageFor(items));
            thread_pool::Post([self = Shared(this), body, callback] { callback(self->Post(body)); });
        } catch (...) {
            callback(false);
        }
    }

private:
    TraceHallMessageDto MessageFor(const Batch<Entry>& items) {
        // No batch overtakes one that failed, so only the last can come again; it keeps its number.
        if (std::exchange(_lastBatch, items) != items) {
            ++_sequenceNumber;
        }
        TraceHallMessageDto message{.SeqNumber = _sequenceNumber, .SessionId = _guid};
        for (const auto& entry : *items) {
            message.Logs.push_back(DtoOf(entry));
        }
        const std::scoped_lock lock(_parametersMutex);
        message.AdditionalParameters = std::exchange(_newParameters, std::nullopt);
        return message;
    }

    TraceHallEntryDto DtoOf(const Entry& entry) const {
        const auto sinceEpoch =
            entry.TimeStamp - TimeSpan::FromTicks(Entry::TimezoneOffsetTicks()) - DateTime::UnixEpoch();
        return {.Timestamp = sinceEpoch.Ticks() / TimeSpan::kTicksPerMillisecond,
                .Thread = LogEnvironment::CurrentManagedThreadId(),
                .Level = std::string(LogLevels::Levels.at(static_cast<std::size_t>(entry.Level))),
                .Tag = entry.Tag,
                .Message = entry.Message,
                .Categories = _categoryFormatter->GetAsStringArray(entry.Category)};
    }

    bool Post(const std::string& body) const {
        try {
            const platform::HttpMessage request{.Method = platform::HttpMethod::Post,
                                                .Url = _uri,
                                                .Content = platform::HttpContent{body, "application/json"}};
            return platform::HttpClient{.Timeout = kSendTimeout}
                .Send(request, thread_pool::ShutdownToken())
                .IsSuccessStatusCode();
        } catch (const std::exception&) {
            return false;
        }
    }

    std::shared_ptr<IJsonFormatter> _jsonFormatter;
    std::shared_ptr<ICategoryFormatter> _categoryFormatter;
    const std::string _uri;
    const std::string _guid = codec::NewGuid();
    int _sequenceNumber = 0;
    Batch<Entry> _lastBatch;
    std::mutex _parametersMutex;
    std::optional<Parameters> _newParameters;
    std::atomic<bool> _held = false;
};

TraceHallTarget::TraceHallTarget(std::shared_ptr<IJsonFormatter> jsonFormatter,
                                 std::shared_ptr<ICategoryFormatter> categoryFormatter, const Settings& settings)
    : _uploader(std::make_shared<Uploader>(std::move(jsonFormatter), std::move(categoryFormatter), settings.Uri)) {
    const auto proxy = std::make_shared<StoringSenderProxy<Entry>>(std::bind_front(&Uploader::SendAsync, _uploader));
    _dispatcher =
        std::make_shared<BufferingDispatcher<Entry>>(std::bind_front(&StoringSenderProxy<Entry>::SendEvents, proxy));
    _dispatcher->FlushDelay = settings.ForceFlushInterval;
    _dispatcher->MaxQueueSize = settings.ForceFlushCountThreshold;
}

void TraceHallTarget::Write(const Entry& entry, IFormatter& /*formatter*/) {
    _dispatcher->Dispatch(entry);
}

void TraceHallTarget::Write(const std::string& /*content*/) {
    throw NotSupportedException("The collector takes entries, not lines");
}

void TraceHallTarget::SetParameter(const std::string& name, std::string value) {
    _uploader->SetParameter(name, std::move(value));
}

void TraceHallTarget::Hold() {
    _uploader->SetHeld(true);
}

void TraceHallTarget::Release() {
    _uploader->SetHeld(false);
    _dispatcher->Flush();
}

}  // namespace brim::frame
