#pragma once

#include <optional>
#include <stop_token>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/async/task.h"
#include "engine/time/time_span.h"

namespace brim::platform {

enum class HttpMethod { Get, Post, Put };

using HttpHeaders = std::vector<std::pair<std::string, std::string>>;

struct HttpContent {
    std::string Bytes;
    std::string ContentType;
};

struct HttpMessage {
    HttpMethod Method = HttpMethod::Get;
    std::string Url;
    HttpHeaders Headers;
    std::optional<HttpContent> Content;
};

// An exchange that gave no reply, or a reply whose status was not accepted.
struct HttpRequestException : Exception {
    using Exception::Exception;
};

struct HttpReply {
    bool IsSuccessStatusCode() const { return StatusCode >= 200 && StatusCode <= 299; }
    void EnsureSuccessStatusCode() const;

    // The body as UTF-8, decoded by the declared charset, else by its byte-order mark. Throws FormatException.
    std::string Text() const;

    int StatusCode = 0;
    std::string ContentType;
    std::string Body;
};

// Sends HTTP and HTTPS requests, each on a connection of its own, and reads the replies whole. Certificates are
// verified, and the proxy variables of the environment are ignored. A reply of any status is a result; otherwise
// a send fails with TimeoutException, OperationCanceledException or HttpRequestException.
struct HttpClient {
    // Sends from a worker thread with a copy of this client. The token, or the game quitting, aborts it at once.
    Task<HttpReply> SendAsync(HttpMessage message, std::stop_token token = {}) const;

    // The same, blocking, for code that is on a worker thread already.
    HttpReply Send(const HttpMessage& message, const std::stop_token& token = {}) const;

    TimeSpan Timeout = TimeSpan::FromSeconds(100);
    HttpHeaders DefaultRequestHeaders;
    std::optional<std::string> Proxy;
};

// Whether the text is an absolute URL.
bool IsWellFormedUrl(const std::string& url);

// Percent-encoding of a URL's data component: all but the unreserved characters, as UTF-8 bytes.
std::string EscapeDataString(std::string_view text);
std::string UnescapeDataString(std::string_view text);

}  // namespace brim::platform
