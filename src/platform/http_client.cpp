/*
 * Performs HTTP requests with libcurl and gives back the reply, or throws. An Exchange is built
 * from the client's settings and one message, Run drives it to its end, and Finish turns curl's
 * result into an HttpReply or an exception. SendKeepingHeaders then has WithHeaders add what the
 * curl handle still knows. An Exchange serves a single Run, as the reply is moved out of it. The
 * rest decodes reply text to UTF-8 and checks, escapes and unescapes URLs.
 */
#include "platform/http_client.h"

#include <algorithm>
#include <memory>
#include <optional>

#include <curl/curl.h>
#include <fmt/format.h>
#include <iconv.h>

#include "engine/async/background.h"
#include "engine/async/cancellation.h"
#include "engine/core/scope_guard.h"
#include "engine/time/clock.h"
#include "platform/http_pipeline.h"

namespace brim::platform {
namespace {

using namespace std::string_view_literals;

constexpr std::size_t kMaxReplyBytes = 64 << 20;
constexpr long kMaxRedirects = 10;

// Ties a C handle to its free function. The function is part of the deleter's type, and a null
// handle is not freed.
template <auto Free, class T>
auto Own(T* handle) {
    return std::unique_ptr<T, decltype([](T* owned) { Free(owned); })>(handle);
}

void StartCurl() {
    // A function-local static is initialised once, even when several threads send their first
    // request together.
    [[maybe_unused]] static const CURLcode started = curl_global_init(CURL_GLOBAL_DEFAULT);
}

std::string TakeText(char* text) {
    const auto owned = Own<curl_free>(text);
    return text ? text : "";
}

std::optional<std::string> UrlPart(const std::string& url, CURLUPart part) {
    const auto parsed = Own<curl_url_cleanup>(curl_url());
    char* text = nullptr;
    // c_str() would end at a NUL and leave the rest of the URL unchecked. The flag lets schemes
    // pass that curl itself cannot fetch.
    if (url.find('\0') != std::string::npos ||
        curl_url_set(parsed.get(), CURLUPART_URL, url.c_str(), CURLU_NON_SUPPORT_SCHEME) != CURLUE_OK ||
        curl_url_get(parsed.get(), part, &text, 0) != CURLUE_OK) {
        return std::nullopt;
    }
    return TakeText(text);
}

// One request on its way. It runs on a multi handle, because only that can be woken from another thread.
class Exchange {
public:
    Exchange(const HttpClient& client, const HttpMessage& message) : _timeout(client.Timeout) {
        if (message.Url.find('\0') != std::string::npos) {
            throw HttpRequestException("The URL is not valid.");
        }
        Set(CURLOPT_URL, message.Url.c_str());
        Set(CURLOPT_PROTOCOLS_STR, "http,https");
        Set(CURLOPT_REDIR_PROTOCOLS_STR, "http,https");
        // An empty string tells curl to use no proxy, even when the environment names one. Left
        // unset, the environment would decide. The empty NOPROXY likewise overrides the
        // environment's list of exceptions.
        Set(CURLOPT_PROXY, client.Proxy.value_or("").c_str());
        Set(CURLOPT_NOPROXY, "");
        // Keeps curl from using signals for its timeouts, which would not suit requests on several
        // threads.
        Set(CURLOPT_NOSIGNAL, 1L);
        Set(CURLOPT_QUICK_EXIT, 1L);  // An abort does not wait for a name look-up.
        // To curl 0 means no time limit, so a timeout below one millisecond becomes 1.
        Set(CURLOPT_TIMEOUT_MS, std::max(1L, static_cast<long>(client.Timeout.TotalMilliseconds())));
        Set(CURLOPT_WRITEFUNCTION, &Receive);
        // curl keeps this address, so the Exchange must stay where it is until Run has ended.
        Set(CURLOPT_WRITEDATA, &_reply.Body);
        // Our own headers carry credentials, and would go along to wherever a redirect points.
        Set(CURLOPT_FOLLOWLOCATION, client.DefaultRequestHeaders.empty() && message.Headers.empty() ? 1L : 0L);
        Set(CURLOPT_MAXREDIRS, kMaxRedirects);
        SetContent(message);
        SetHeaders(client, message);
    }

    HttpReply Run(const std::stop_token& token) {
        // A run by hand moves the engine's clock at its own pace, and the exchange times out by that clock as well. It
        // is told when the exchange is due to end, so that it waits for the end once that has come.
        const bool byHand = game_clock::IsDrivenByHand();
        const auto deadline = game_clock::RealTime() + _timeout;
        std::optional<thread_pool::WaitingUntil> waiting;
        if (byHand) {
            waiting.emplace(deadline);
        }
        const auto multi = Own<curl_multi_cleanup>(curl_multi_init());
        curl_multi_add_handle(multi.get(), _easy.get());
        // Locals go in reverse order: first the stop callback, so that it cannot wake a freed
        // handle, then this removal, then the multi handle.
        const ScopeGuard remove([&] { curl_multi_remove_handle(multi.get(), _easy.get()); });
        const StopCallback wake(token, [&] {
            if (waiting) {
                waiting->EndNow();
            }
            curl_multi_wakeup(multi.get());
        });

        // Starts at 1 to get a first pass. A stop request wakes the poll early, and the check at
        // the top of the next pass throws.
        for (int running = 1; running;) {
            ThrowIfStopRequested(token);
            if (byHand && game_clock::RealTime() >= deadline) {
                throw TimeoutException("The request timed out.");
            }
            // By hand the poll lasts at most 10 ms, so that the engine's clock is looked at often.
            // Otherwise 1000 ms is only an upper bound, as traffic or a wake-up ends it sooner. A
            // finished request skips the poll.
            if (curl_multi_perform(multi.get(), &running) != CURLM_OK ||
                (running && curl_multi_poll(multi.get(), nullptr, 0, byHand ? 10 : 1000, nullptr) != CURLM_OK)) {
                throw HttpRequestException("The HTTP client failed.");
            }
        }
        int queued = 0;
        const CURLMsg* done = curl_multi_info_read(multi.get(), &queued);
        return Finish(done ? done->data.result : CURLE_FAILED_INIT);
    }

    // The reply that Run gave, with the version and the headers that it came with.
    HttpResponseMessage WithHeaders(HttpReply reply) const {
        long version = 0;
        curl_easy_getinfo(_easy.get(), CURLINFO_HTTP_VERSION, &version);
        HttpHeaders headers;
        HttpHeaders contentHeaders;
        // The -1 asks for the headers of the last request, so after redirects those of the earlier
        // hops are left out.
        for (curl_header* header = nullptr; (header = curl_easy_nextheader(_easy.get(), CURLH_HEADER, -1, header));) {
            // Compares the first 8 letters without regard to case, so "content-length" goes with
            // the content too.
            const bool ofContent = curl_strnequal(header->name, "Content-", "Content-"sv.size());
            (ofContent ? contentHeaders : headers).emplace_back(header->name, header->value);
        }
        return {.StatusCode = reply.StatusCode,
                .Version = version == CURL_HTTP_VERSION_1_0   ? "1.0"
                           : version == CURL_HTTP_VERSION_1_1 ? "1.1"
                                                              : "2.0",
                .Headers = std::move(headers),
                .Content = std::make_shared<BufferedHttpBody>(std::move(reply.Body), std::move(contentHeaders))};
    }

private:
    template <class T>
    void Set(CURLoption option, T value) {
        curl_easy_setopt(_easy.get(), option, value);
    }

    void SetContent(const HttpMessage& message) {
        if (message.Method == HttpMethod::Get) {
            return;
        }
        // A missing body still becomes an empty string, since a null pointer would not tell curl
        // that the body is empty.
        const std::string_view bytes = message.Content ? std::string_view(message.Content->Bytes) : ""sv;
        Set(CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(bytes.size()));
        // curl does not copy these bytes, so the message must outlive Run. Setting them also makes
        // the request a POST.
        Set(CURLOPT_POSTFIELDS, bytes.data());
        if (message.Method == HttpMethod::Put) {
            // Replaces only the method's name; the body still travels as the POST fields. A method
            // other than Get and Put goes out as POST.
            Set(CURLOPT_CUSTOMREQUEST, "PUT");
        }
        if (message.Content && !message.Content->ContentType.empty()) {
            AddHeader("Content-Type", message.Content->ContentType);
        } else {
            // Otherwise curl would declare the body to be a URL-encoded form.
            AddLine("Content-Type:");
        }
    }

    // To curl, "Name:" means "leave your own header out" and "Name;" is a header with an empty value.
    void SetHeaders(const HttpClient& client, const HttpMessage& message) {
        AddLine("Expect:");
        AddLine("Accept:");
        // The client's headers come first. A name that is in both lists is sent twice, as nothing
        // is replaced.
        for (const auto* headers : {&client.DefaultRequestHeaders, &message.Headers}) {
            for (const auto& [name, value] : *headers) {
                AddHeader(name, value);
            }
        }
        Set(CURLOPT_HTTPHEADER, _headers.get());
    }

    void AddHeader(const std::string& name, const std::string& value) {
        // A line break would start another header, and a NUL would cut this one short. The sv
        // suffix keeps the NUL in the searched set.
        if ((name + value).find_first_of("\r\n\0"sv) != std::string::npos) {
            throw HttpRequestException("A header holds a line break or a NUL character.");
        }
        // "X-Id" with "7" gives "X-Id: 7", and with a blank value "X-Id;".
        AddLine(value.find_first_not_of(" \t") == std::string::npos ? name + ";" : name + ": " + value);
    }

    void AddLine(const std::string& line) { _headers.reset(curl_slist_append(_headers.release(), line.c_str())); }

    static std::size_t Receive(char* data, std::size_t, std::size_t size, void* target) {
        auto& body = *static_cast<std::string*>(target);
        // A body of exactly 64 MiB is still taken. Returning 0 for a larger one makes curl abort,
        // and Finish turns that into an HttpRequestException.
        if (body.size() + size > kMaxReplyBytes) {
            return 0;
        }
        body.append(data, size);
        return size;
    }

    HttpReply Finish(CURLcode outcome) {
        if (outcome == CURLE_OPERATION_TIMEDOUT) {
            throw TimeoutException("The request timed out.");
        }
        if (outcome != CURLE_OK) {
            throw HttpRequestException(curl_easy_strerror(outcome));
        }
        long status = 0;
        const char* contentType = nullptr;
        curl_easy_getinfo(_easy.get(), CURLINFO_RESPONSE_CODE, &status);
        curl_easy_getinfo(_easy.get(), CURLINFO_CONTENT_TYPE, &contentType);
        _reply.StatusCode = static_cast<int>(status);
        _reply.ContentType = contentType ? contentType : "";
        return std::move(_reply);
    }

    TimeSpan _timeout;
    HttpReply _reply;
    // Declared before _easy and so freed after it, because the curl handle points to this list
    // without copying it.
    std::unique_ptr<curl_slist, decltype(&curl_slist_free_all)> _headers{nullptr, &curl_slist_free_all};
    std::unique_ptr<CURL, decltype(&curl_easy_cleanup)> _easy{curl_easy_init(), &curl_easy_cleanup};
};

// The declared charset in lower case, without quotes: 'text/html; charset="Shift_JIS"; a=b' gives
// "shift_jis". With none declared, a UTF-16 byte order mark decides, and failing that it is UTF-8.
std::string CharsetOf(const HttpReply& reply) {
    std::string type = reply.ContentType;
    std::ranges::transform(type, type.begin(), [](unsigned char letter) { return std::tolower(letter); });
    if (const auto at = type.find("charset="); at != std::string::npos) {
        auto charset = type.substr(at + "charset="sv.size());
        charset = charset.substr(0, charset.find(';'));
        std::erase_if(charset, [](char letter) { return letter == '"' || letter == ' '; });
        return charset;
    }
    return reply.Body.starts_with("\xFF\xFE") || reply.Body.starts_with("\xFE\xFF") ? "utf-16" : "utf-8";
}

std::string ToUtf8(std::string bytes, const std::string& charset) {
    const iconv_t converter = iconv_open("UTF-8", charset.c_str());
    // iconv_open reports failure as -1, not as null.
    if (reinterpret_cast<std::intptr_t>(converter) == -1) {
        throw FormatException("The reply's character set is not known.");
    }
    const ScopeGuard close([&] { iconv_close(converter); });
    // A UTF-8 character takes at most four bytes, hence four for each byte of input. The unused
    // end is cut off below.
    std::string text(bytes.size() * 4, '\0');
    char* in = bytes.data();
    char* out = text.data();
    std::size_t inLeft = bytes.size();
    std::size_t outLeft = text.size();
    if (iconv(converter, &in, &inLeft, &out, &outLeft) == static_cast<std::size_t>(-1)) {
        throw FormatException("The reply is not in the character set that it declares.");
    }
    text.resize(text.size() - outLeft);
    return text;
}

}  // namespace

void HttpReply::EnsureSuccessStatusCode() const {
    if (!IsSuccessStatusCode()) {
        throw HttpRequestException(fmt::format("Response status code does not indicate success: {}.", StatusCode));
    }
}

std::string HttpReply::Text() const {
    constexpr auto kByteOrderMark = "\xEF\xBB\xBF"sv;
    const auto charset = CharsetOf(*this);
    auto text = charset == "utf-8" || charset.empty() ? Body : ToUtf8(Body, charset);
    // Checked after the conversion, so that a mark carried over from another character set goes as
    // well.
    if (text.starts_with(kByteOrderMark)) {
        text.erase(0, kByteOrderMark.size());
    }
    return text;
}

Task<HttpReply> HttpClient::SendAsync(HttpMessage message, std::stop_token token) const {
    // Copies the client, so that the HttpClient may be gone before the background work ends.
    return RunInBackground([client = *this, message = std::move(message), token = std::move(token)] {
        return client.Send(message, token);
    });
}

HttpReply HttpClient::Send(const HttpMessage& message, const std::stop_token& token) const {
    StartCurl();
    // Either the caller's token or the shutdown of the thread pool ends the request.
    const LinkedStopSource abort{token, thread_pool::ShutdownToken()};
    return Exchange(*this, message).Run(abort.Token());
}

HttpResponseMessage SendKeepingHeaders(const HttpClient& client, const HttpMessage& message,
                                       const std::stop_token& token) {
    StartCurl();
    const LinkedStopSource abort{token, thread_pool::ShutdownToken()};
    // Needs a name here, because the headers are read from its curl handle after Run has returned.
    Exchange exchange(client, message);
    return exchange.WithHeaders(exchange.Run(abort.Token()));
}

bool IsWellFormedUrl(const std::string& url) {
    return UrlPart(url, CURLUPART_HOST).has_value();
}

std::string EscapeDataString(std::string_view text) {
    // For curl a length of 0 means "measure it yourself", which a string_view without a closing
    // NUL does not allow. "a b&c" becomes "a%20b%26c".
    return text.empty() ? "" : TakeText(curl_easy_escape(nullptr, text.data(), static_cast<int>(text.size())));
}

std::string UnescapeDataString(std::string_view text) {
    if (text.empty()) {
        return {};
    }
    int size = 0;
    const auto bytes = Own<curl_free>(curl_easy_unescape(nullptr, text.data(), static_cast<int>(text.size()), &size));
    // Built with the size that curl reports, so a decoded NUL does not end the text: "a%00b" gives
    // three characters. A "+" stays a "+".
    return {bytes.get(), static_cast<std::size_t>(size)};
}

}  // namespace brim::platform
