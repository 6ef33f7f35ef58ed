#include "libs/core/http/http_client_factories.h"

#include "frame/logging/logger.h"

namespace brim::libs {
namespace {
const auto Log = frame::LogManager::GetLogger("HttpClientFactory");
const auto HandlerLog = frame::LogManager::GetLogger("HttpClientHandlerFactory");
}  // namespace

std::shared_ptr<platform::HttpMessageHandler> HttpClientHandlerFactory::Create() {
    HandlerLog.Info("Creating new HttpClientHandler");
    return std::make_shared<platform::HttpClientHandler>();
}

HttpClientFactory::HttpClientFactory(std::shared_ptr<IProxyConfigurator> proxyConfigurator,
                                     std::shared_ptr<IHttpMessageHandlerFactory> handlerFactory,
                                     std::shared_ptr<IHttpSettingsProvider> settings,
                                     std::vector<std::shared_ptr<IDelegatingHandlerFactory>> delegatingFactories)
    : _proxyConfigurator(std::move(proxyConfigurator)),
      _handlerFactory(std::move(handlerFactory)),
      _settings(std::move(settings)),
      _delegatingFactories(std::move(delegatingFactories)) {
    _proxyConfigurator->ProxyChanged.Add(this, &HttpClientFactory::OnProxyChanged);
    _handlerFactory->HandlerTypeChanged.Add(this, &HttpClientFactory::OnHandlerTypeChanged);
}

platform::HttpPipelineClient HttpClientFactory::Create() {
    return {GetHandler(), HttpTimeout()};
}

platform::HttpPipelineClient HttpClientFactory::Create(std::shared_ptr<platform::DelegatingHandler> delegatingHandler) {
    delegatingHandler->SetInnerHandler(GetHandler());
    return {std::move(delegatingHandler), HttpTimeout()};
}

void HttpClientFactory::DisposeHandler() {
    if (const auto handler = std::exchange(_handler, nullptr)) {
        handler->Dispose();
    }
}

void HttpClientFactory::Dispose() {
    DisposeHandler();
    _proxyConfigurator->ProxyChanged.RemoveAll(this);
    _handlerFactory->HandlerTypeChanged.RemoveAll(this);
}

std::shared_ptr<platform::HttpMessageHandler> HttpClientFactory::GetHandler() {
    if (!_handler) {
        _handler = CreateHandler();
    }
    return _handler;
}

std::shared_ptr<platform::HttpMessageHandler> HttpClientFactory::CreateHandler() const {
    Log.Trace("Creating handler.");
    auto handler = _handlerFactory->Create();
    if (_proxyConfigurator->IsProxySupported() && _handlerFactory->IsProxySupported()) {
        handler = _proxyConfigurator->Configure(handler);
    }
    for (const auto& factory : _delegatingFactories) {
        handler = factory->Create(handler);
    }
    return handler;
}

void HttpClientFactory::OnProxyChanged() {
    if (!_handlerFactory->IsProxySupported()) {
        Log.Info("Ignoring proxy change.");
        return;
    }
    Log.Info("Disposing handler on proxy change.");
    DisposeHandler();
}

void HttpClientFactory::OnHandlerTypeChanged() {
    Log.Info("Disposing handler on handlerType change.");
    DisposeHandler();
}

}  // namespace brim::libs
