/*
 * Lets handler chains run without a network by supplying their settings and their last handler.
 * HeldHandler leaves the moment of each answer to the test, while ScriptedHandler answers at once
 * from a queue filled beforehand. Both keep their entries in order of arrival, so a test can refer
 * to a request by position.
 */
#pragma once

#include <deque>

#include "engine/async/cancellation.h"
#include "libs/core/http/http_client_factories.h"

// Stand-ins for the far end of a handler chain.
namespace brim::libs::fakes {

using namespace platform;

struct FixedSettings : IHttpSettingsProvider {
    FixedSettings() { Settings.SetHttpTimeout(TimeSpan::FromSeconds(10)); }
    // Returns a copy, so an edit to the public Settings shows in calls made after it.
    net::HttpSettings GetHttpSettings() const override { return Settings; }
    net::HttpSettings Settings;
};

// Leaves each request waiting until the test answers it.
struct HeldHandler : HttpMessageHandler {
    Task<HttpResponseMessage> Handle(HttpMessage, std::stop_token token) override {
        // The token ends the caller's wait, but the entry keeps its place, so the positions of
        // later requests do not shift.
        return WithCancellation(Requests.emplace_back().GetTask(), token);
    }
    void Answer(std::size_t index, std::string body, int status = 200) {
        // A position that has not arrived yet makes at() throw std::out_of_range.
        Requests.at(index).TrySetResult(
            HttpResponseMessage{.StatusCode = status, .Content = std::make_shared<BufferedHttpBody>(body)});
    }
    // A deque does not move its elements when it grows at the end.
    std::deque<TaskCompletionSource<HttpResponseMessage>> Requests;
};

// The end of a chain, which gives prepared replies.
struct ScriptedHandler : HttpMessageHandler {
    void Reply(int status, std::string body, HttpHeaders bodyHeaders = {}) {
        Replies.push_back({.StatusCode = status,
                           .Content = std::make_shared<BufferedHttpBody>(std::move(body), std::move(bodyHeaders))});
    }

    Task<HttpResponseMessage> Handle(HttpMessage request, std::stop_token) override {
        // Recorded before the queue is looked at, so a request that finds no reply can still be
        // inspected.
        Requests.push_back(std::move(request));
        if (Replies.empty()) {
            throw HttpRequestException("No reply");
        }
        auto reply = std::move(Replies.front());
        Replies.pop_front();
        co_return reply;
    }

    std::deque<HttpResponseMessage> Replies;
    std::vector<HttpMessage> Requests;
};

}  // namespace brim::libs::fakes
