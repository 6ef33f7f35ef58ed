#pragma once

#include <iosfwd>

#include "libs/core/http/http_client_factories.h"

namespace brim::libs {

// Stands in for a compressed body: it reads as the plain bytes, and keeps the headers as they were received.
// Broken data shows only when it is read.
class CompressedHttpContent : public platform::HttpBody {
public:
    CompressedHttpContent(std::string compressed, platform::HttpHeaders headers)
        : HttpBody(std::move(headers)), _compressed(std::move(compressed)) {}

    Task<> CopyToAsync(std::shared_ptr<std::ostream> target) const override;
    std::optional<std::int64_t> ComputeLength() const override { return std::nullopt; }

protected:
    virtual std::shared_ptr<std::istream> DecompressStream(std::string_view compressed) const = 0;

private:
    std::string _compressed;
};

class GZipHttpContent : public CompressedHttpContent {
public:
    using CompressedHttpContent::CompressedHttpContent;

protected:
    std::shared_ptr<std::istream> DecompressStream(std::string_view compressed) const override;
};

class DeflateHttpContent : public CompressedHttpContent {
public:
    using CompressedHttpContent::CompressedHttpContent;

protected:
    std::shared_ptr<std::istream> DecompressStream(std::string_view compressed) const override;
};

// Asks for the encodings that the settings allow, and decompresses the replies. Requests go out as they are.
class CompressedHttpClientHandler : public platform::DelegatingHandler {
public:
    CompressedHttpClientHandler(std::shared_ptr<HttpMessageHandler> innerHandler,
                                std::shared_ptr<IHttpSettingsProvider> settings)
        : DelegatingHandler(std::move(innerHandler)), _settings(std::move(settings)) {}

    net::HttpSettings Settings() const { return _settings->GetHttpSettings(); }

protected:
    Task<platform::HttpResponseMessage> Handle(platform::HttpMessage request, std::stop_token token) override;

private:
    std::shared_ptr<IHttpSettingsProvider> _settings;
};

class DecompressingDelegatingHandlerFactory : public Object, public IDelegatingHandlerFactory {
public:
    explicit DecompressingDelegatingHandlerFactory(std::shared_ptr<IHttpSettingsProvider> settings)
        : _settings(std::move(settings)) {}

    std::shared_ptr<platform::DelegatingHandler> Create(
        std::shared_ptr<platform::HttpMessageHandler> innerHandler) override {
        return std::make_shared<CompressedHttpClientHandler>(std::move(innerHandler), _settings);
    }

private:
    std::shared_ptr<IHttpSettingsProvider> _settings;
};

}  // namespace brim::libs
