#pragma once

#include "libs/core/http/http_client_factories.h"

// Stages of a handler chain that help during development.
namespace brim::libs {

class NullDelegatingHandler : public platform::DelegatingHandler {
public:
    using DelegatingHandler::DelegatingHandler;
};

// Imitates a slow network, when asked to.
class DelayingDelegatingHandlerFactory : public Object, public IDelegatingHandlerFactory {
public:
    // Holds each reply back for a multiple of the time that it took.
    class HttpClientHandlerWithDelay : public platform::DelegatingHandler {
    public:
        HttpClientHandlerWithDelay(std::shared_ptr<HttpMessageHandler> innerHandler, int slowDownTimes)
            : DelegatingHandler(std::move(innerHandler)), _slowDownTimes(slowDownTimes) {}

    protected:
        Task<platform::HttpResponseMessage> Handle(platform::HttpMessage request, std::stop_token token) override;

    private:
        int _slowDownTimes;
    };

    std::shared_ptr<platform::DelegatingHandler> Create(
        std::shared_ptr<platform::HttpMessageHandler> innerHandler) override;

    bool Delay = false;
};

// Logs every exchange in full, with the tokens masked. It changes no outcome.
class TracingHttpClientHandler : public platform::DelegatingHandler {
protected:
    Task<platform::HttpResponseMessage> Handle(platform::HttpMessage request, std::stop_token token) override;
};

}  // namespace brim::libs
