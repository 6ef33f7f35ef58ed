#pragma once

#include "libs/core/http/dev_handlers.h"

namespace brim::libs {

// Puts the stage that logs every exchange into a chain.
class TracingDelegatingHandlerFactory : public Object, public IDelegatingHandlerFactory {
public:
    std::shared_ptr<platform::DelegatingHandler> Create(
        std::shared_ptr<platform::HttpMessageHandler> innerHandler) override {
        const auto handler = std::make_shared<TracingHttpClientHandler>();
        handler->SetInnerHandler(std::move(innerHandler));
        return handler;
    }
};

}  // namespace brim::libs
