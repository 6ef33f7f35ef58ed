/*
 * Turns a batch of events into one HTTP POST and reports through a callback whether it was
 * delivered. The body is built on the caller's thread; the rest is posted to the main thread,
 * where a client is made, the message is put together and the strategy runs the attempts. The
 * session token is read for each attempt, and decides which address is used.
 */
#include "services/eventstream/http_event_sender.h"

#include "engine/async/main_thread.h"
#include "engine/data/codec.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "net/http/uri_query_builder.h"
#include "net/rpc/dto_formatter.h"

namespace brim::services::telemetry {

BatchContent EventStreamHttpContentCreator::CreateContent(const EventList& events) const {
    if (events.empty()) {
        throw ArgumentException("Value cannot be an empty collection.");
    }
    auto records = Json::array();
    for (const auto& event : events) {
        records.push_back(event.Fields);
    }
    const auto text = _formatter->Serialize(ValueRef::To(records));
    // The compressed forms name their encoding, which MessageWith turns into a header. The form
    // body leaves it empty, and must be URL-encoded because an ampersand or equals sign within the
    // JSON would otherwise split the field.
    switch (_mode) {
        case HttpContentCompressionMode::Gzip:
            return {{codec::Compress(text, codec::Compression::Gzip), "application/json"}, "gzip"};
        case HttpContentCompressionMode::Deflate:
            return {{codec::Compress(text, codec::Compression::RawDeflate), "application/json"}, "deflate"};
        default:
            return {
                {"records=" + net::UriUtil::Encode(text, true), "application/x-www-form-urlencoded; charset=utf-8"}};
    }
}

// With the times 500 and 1000 there are up to three attempts. If the first times out after 200 ms,
// the loop waits 300 ms more before the second; a time-out of the third gives false.
Task<bool> HttpRequestSendStrategy::TrySendContentAsync(std::function<Task<platform::HttpReply>()> func) {
    for (std::size_t attempt = 0;; ++attempt) {
        const auto start = game_clock::RealTime();
        try {
            // Any reply ends the loop, so an error status counts as not delivered and is not tried
            // again.
            co_return (co_await func()).IsSuccessStatusCode();
        } catch (...) {
            // The size test also guards the index below: the last attempt has no entry in the
            // list.
            if (!Is<TimeoutException>(std::current_exception()) || attempt == _minimalResponseTimesInMs.size()) {
                co_return false;
            }
        }
        // Waits outside the handler, because C++ does not allow co_await inside a catch block. The
        // rest is negative when the attempt outlasted its minimum, and the next one then starts at
        // once.
        const auto rest =
            start + TimeSpan::FromMilliseconds(_minimalResponseTimesInMs[attempt]) - game_clock::RealTime();
        if (rest >= TimeSpan::FromMilliseconds(1)) {
            co_await Delay(rest);
        }
    }
}

HttpEventSender::HttpEventSender(std::shared_ptr<const EventStreamHttpSettings> httpSettings,
                                 std::shared_ptr<IEventStreamHttpContentCreator> contentCreator,
                                 ClientSource httpClientSource,
                                 std::shared_ptr<const SessionTokenHolder> sessionTokenHolder,
                                 std::shared_ptr<IHttpRequestSendStrategy> httpRequestSendStrategy)
    : _httpSettings(std::move(httpSettings)),
      _contentCreator(std::move(contentCreator)),
      _httpClientSource(std::move(httpClientSource)),
      _sessionTokenHolder(std::move(sessionTokenHolder)),
      _httpRequestSendStrategy(std::move(httpRequestSendStrategy)) {}

// The content is created while the lambda is being built, before anything is posted. An empty
// batch therefore throws to the caller, and the events need not outlive this call.
void HttpEventSender::SendEvents(const EventList& events, SendCallback callback) {
    if (!callback) {
        throw ArgumentNullException("callback");
    }
    // The proxy settings, the token and the retry timers all belong to the main thread.
    main_thread::Post([self = Shared(this), content = _contentCreator->CreateContent(events), callback] {
        self->Send(content, callback);
    });
}

// Takes its arguments by value: the coroutine frame has to own them, as the posted lambda may be
// gone after the first suspension.
Task<> HttpEventSender::Send(BatchContent content, SendCallback callback) {
    auto client = _httpClientSource();
    client.Timeout = _httpSettings->Timeout;
    // Builds a new message per attempt, so a retry picks up a token that changed in between. The
    // references stay valid because the frame lives until the strategy is done.
    const auto attempt = [&] { return client.SendAsync(MessageWith(content)); };
    callback(co_await _httpRequestSendStrategy->TrySendContentAsync(attempt));
}

platform::HttpMessage HttpEventSender::MessageWith(const BatchContent& content) const {
    platform::HttpMessage message{.Method = platform::HttpMethod::Post, .Url = _httpSettings->Url, .Content = content};
    // Holding a token switches both the address and the header, so the two always go together.
    if (const auto& token = _sessionTokenHolder->SessionToken) {
        message.Url = _httpSettings->AuthUrl;
        message.Headers.emplace_back("sessionToken", *token);
    }
    if (!content.ContentEncoding.empty()) {
        message.Headers.emplace_back("Content-Encoding", content.ContentEncoding);
    }
    return message;
}

}  // namespace brim::services::telemetry
