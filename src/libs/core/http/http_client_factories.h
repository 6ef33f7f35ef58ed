#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "libs/core/http/proxy.h"
#include "net/http/http_settings.h"
#include "platform/http_pipeline.h"

namespace brim::libs {

// Makes the handler at the end of a chain.
class IHttpMessageHandlerFactory {
public:
    virtual ~IHttpMessageHandlerFactory() = default;
    virtual bool IsProxySupported() const = 0;
    virtual std::shared_ptr<platform::HttpMessageHandler> Create() = 0;
    virtual void SetHandlerType(const std::string& handlerType) = 0;

    Event<const std::string&> HandlerTypeChanged;
};

class IHttpSettingsProvider {
public:
    virtual ~IHttpSettingsProvider() = default;
    virtual net::HttpSettings GetHttpSettings() const = 0;
};

// Wraps a chain in one more stage.
class IDelegatingHandlerFactory {
public:
    virtual ~IDelegatingHandlerFactory() = default;
    virtual std::shared_ptr<platform::DelegatingHandler> Create(
        std::shared_ptr<platform::HttpMessageHandler> innerHandler) = 0;
};

// Has one type of handler only: the platform's.
class HttpClientHandlerFactory : public Object, public IHttpMessageHandlerFactory {
public:
    bool IsProxySupported() const override { return true; }
    std::shared_ptr<platform::HttpMessageHandler> Create() override;
    void SetHandlerType(const std::string&) override {}
};

// Makes clients that share one chain of handlers, in which the last factory's stage is the outermost. A change of the
// proxy or of the handler type disposes the chain, under the clients made so far, and the next client gets a new one.
class HttpClientFactory : public Object {
public:
    HttpClientFactory(std::shared_ptr<IProxyConfigurator> proxyConfigurator,
                      std::shared_ptr<IHttpMessageHandlerFactory> handlerFactory,
                      std::shared_ptr<IHttpSettingsProvider> settings,
                      std::vector<std::shared_ptr<IDelegatingHandlerFactory>> delegatingFactories);

    platform::HttpPipelineClient Create();

    // With a stage of the caller's own in front, which must not have been used yet.
    platform::HttpPipelineClient Create(std::shared_ptr<platform::DelegatingHandler> delegatingHandler);

    TimeSpan HttpTimeout() const { return _settings->GetHttpSettings().HttpTimeout(); }
    void DisposeHandler();
    void Dispose();

protected:
    virtual std::shared_ptr<platform::HttpMessageHandler> GetHandler();

private:
    std::shared_ptr<platform::HttpMessageHandler> CreateHandler() const;
    void OnProxyChanged();
    void OnHandlerTypeChanged();

    std::shared_ptr<IProxyConfigurator> _proxyConfigurator;
    std::shared_ptr<IHttpMessageHandlerFactory> _handlerFactory;
    std::shared_ptr<IHttpSettingsProvider> _settings;
    std::vector<std::shared_ptr<IDelegatingHandlerFactory>> _delegatingFactories;
    std::shared_ptr<platform::HttpMessageHandler> _handler;
};

}  // namespace brim::libs
