#pragma once

#include <memory>
#include <optional>

#include "engine/core/enum_names.h"
#include "platform/http_client.h"
#include "services/eventstream/event_stream_contract.h"

namespace brim::net::serialization {
class IDtoFormatter;
}

namespace brim::services::telemetry {

enum class HttpContentCompressionMode { None, Gzip, Deflate };

constexpr auto EnumEntries(HttpContentCompressionMode) {
    using enum HttpContentCompressionMode;
    return std::to_array<EnumEntry>({{None, "None"}, {Gzip, "Gzip"}, {Deflate, "Deflate"}});
}

// Main thread only.
struct SessionTokenHolder {
    std::optional<std::string> SessionToken;
};

struct EventStreamHttpSettings {
    std::string Url;
    std::string AuthUrl;  // Taken while a session token is held.
    TimeSpan Timeout;
};

struct BatchContent : platform::HttpContent {
    std::string ContentEncoding;  // Empty for a form.
};

class IEventStreamHttpContentCreator {
public:
    virtual ~IEventStreamHttpContentCreator() = default;

    // Throws ArgumentException for an empty batch.
    virtual BatchContent CreateContent(const EventList& events) const = 0;
};

// A JSON array of the events' fields: compressed, or as the form field "records".
class EventStreamHttpContentCreator final : public IEventStreamHttpContentCreator {
public:
    EventStreamHttpContentCreator(std::shared_ptr<net::serialization::IDtoFormatter> formatter,
                                  HttpContentCompressionMode mode)
        : _formatter(std::move(formatter)), _mode(mode) {}

    BatchContent CreateContent(const EventList& events) const override;

private:
    std::shared_ptr<net::serialization::IDtoFormatter> _formatter;
    HttpContentCompressionMode _mode;
};

class IHttpRequestSendStrategy {
public:
    virtual ~IHttpRequestSendStrategy() = default;

    // False when the batch is given up. It never fails.
    virtual Task<bool> TrySendContentAsync(std::function<Task<platform::HttpReply>()> func) = 0;
};

// Tries again after a time-out and after nothing else. Each entry allows one more attempt, and says how long the one
// before it lasts at the least.
class HttpRequestSendStrategy final : public Object, public IHttpRequestSendStrategy {
public:
    explicit HttpRequestSendStrategy(std::vector<int> minimalResponseTimesInMs)
        : _minimalResponseTimesInMs(std::move(minimalResponseTimesInMs)) {}

    Task<bool> TrySendContentAsync(std::function<Task<platform::HttpReply>()> func) override;

private:
    const std::vector<int> _minimalResponseTimesInMs;
};

// Posts each batch on a request of its own. Whichever thread hands it over, the callback comes on the main one.
class HttpEventSender final : public Object, public IEventSender {
public:
    using ClientSource = std::function<platform::HttpClient()>;

    HttpEventSender(std::shared_ptr<const EventStreamHttpSettings> httpSettings,
                    std::shared_ptr<IEventStreamHttpContentCreator> contentCreator, ClientSource httpClientSource,
                    std::shared_ptr<const SessionTokenHolder> sessionTokenHolder,
                    std::shared_ptr<IHttpRequestSendStrategy> httpRequestSendStrategy);

    void SendEvents(const EventList& events, SendCallback callback) override;

private:
    Task<> Send(BatchContent content, SendCallback callback);
    platform::HttpMessage MessageWith(const BatchContent& content) const;

    const std::shared_ptr<const EventStreamHttpSettings> _httpSettings;
    const std::shared_ptr<IEventStreamHttpContentCreator> _contentCreator;
    const ClientSource _httpClientSource;
    const std::shared_ptr<const SessionTokenHolder> _sessionTokenHolder;
    const std::shared_ptr<IHttpRequestSendStrategy> _httpRequestSendStrategy;
};

}  // namespace brim::services::telemetry
