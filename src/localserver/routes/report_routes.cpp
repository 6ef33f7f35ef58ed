/*
 * Takes the analytics and telemetry that the game sends, unwraps each body to JSON, checks its
 * outer shape and journals it. The two kinds are wrapped differently, so each has its own text
 * decoder, which Decoded runs. The two telemetry routes differ only in whether a player must be
 * logged in.
 */
#include "engine/data/codec.h"
#include "engine/data/json.h"
#include "localserver/routes/routes.h"
#include "platform/http_client.h"

namespace brim::localserver {
namespace {

Response EchoAddress(Backend&, const Request&) {
    // Nobody else can reach this server.
    return {.Body = "<html><body>Current IP Address: 127.0.0.1</body></html>", .ContentType = "text/html"};
}

// Covers both the unwrapping and the parsing, so a body that fails at either with an Exception is
// answered with 400 and its message.
Json Decoded(const Request& request, std::string (*decode)(const Request&)) {
    try {
        return ParseJson(decode(request));
    } catch (const Exception& error) {
        throw Refusal(400, error.what());
    }
}

// The body calls itself a form but is Base64, whose "+" a form decoder would ruin.
std::string EnvelopeText(const Request& request) {
    return codec::FromBase64(request.Body);
}

Response TakeAnalyticsEvent(Backend& backend, const Request& request) {
    const auto envelope = Decoded(request, EnvelopeText);
    if (!envelope.contains("event") || !envelope.contains("properties")) {
        throw Refusal(400, "event and properties are required");
    }
    backend.Journal("analytics", envelope);
    return Response::Of(Json::object());
}

std::string BatchText(const Request& request) {
    const auto encoding = request.Header("content-encoding");
    // A compressed body is the JSON itself, without the form field. What is called deflate here is
    // read as raw deflate.
    if (encoding == "gzip" || encoding == "deflate") {
        return codec::Decompress(request.Body,
                                 encoding == "gzip" ? codec::Compression::Gzip : codec::Compression::RawDeflate);
    }
    constexpr std::string_view kField = "records=";
    // The field must come first, and all that follows it is taken as its value.
    if (!request.Body.starts_with(kField)) {
        throw FormatException("records is required");
    }
    auto value = request.Body.substr(kField.size());
    // Has to come before the unescaping, which would turn %2B into a plus that this line then made
    // a space. As it is, "a+b%2Bc" becomes "a b+c".
    std::ranges::replace(value, '+', ' ');
    return platform::UnescapeDataString(value);
}

Response TakeBatch(Backend& backend, const Request& request, const Json& userId) {
    const auto records = Decoded(request, BatchText);
    if (!records.is_array()) {
        throw Refusal(400, "records must be a list");
    }
    backend.Journal("telemetry", {{"userId", userId}, {"records", records}});
    return Response::Of(Json::object());
}

Response TakeAnonymousBatch(Backend& backend, const Request& request) {
    return TakeBatch(backend, request, nullptr);
}

Response TakePlayersBatch(Backend& backend, const Request& request) {
    // The argument is evaluated before the call, so the login is checked before the body is
    // decoded or journaled.
    return TakeBatch(backend, request, backend.Authenticate(request).UserId);
}

}  // namespace

// The paths match analytics.json and event_stream.json in assets/settings.
void AddReportRoutes(Backend& backend) {
    backend.Get("/ip", EchoAddress);
    backend.Post("/analytics/events", TakeAnalyticsEvent);
    backend.Post("/telemetry/events", TakeAnonymousBatch);
    backend.Post("/telemetry/player-events", TakePlayersBatch);
}

}  // namespace brim::localserver
