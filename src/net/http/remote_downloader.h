#pragma once

#include <string>

#include "engine/async/task.h"
#include "engine/data/shape.h"

namespace brim::net {
class CommunicationPause;
class HttpClientFactory;
struct CommunicationSettings;
}  // namespace brim::net

namespace brim::net {

class IRemoteDownloader {
public:
    virtual ~IRemoteDownloader() = default;

    // Fails unless the status is exactly 200.
    virtual Task<std::string> Download(std::string uri, std::stop_token token) = 0;

    // Reads the body as JSON. It never fails: the trouble is logged and the result is null.
    template <class TResult>
    Task<std::shared_ptr<TResult>> Download(std::string uri, std::stop_token token) {
        std::shared_ptr<TResult> result;
        const bool read = co_await DownloadInto(std::move(uri), std::move(token), ValueRef::To(result));
        co_return read ? result : nullptr;
    }

private:
    Task<bool> DownloadInto(std::string uri, std::stop_token token, ValueRef target);
};

class RemoteDownloader final : public Object, public IRemoteDownloader {
public:
    RemoteDownloader(std::shared_ptr<net::HttpClientFactory> clients,
                     std::shared_ptr<const net::CommunicationSettings> communicationSettings,
                     std::shared_ptr<net::CommunicationPause> pause)
        : _clients(std::move(clients)),
          _communicationSettings(std::move(communicationSettings)),
          _pause(std::move(pause)) {}

    // A file of the game server's waits out the pause of its calls, and its exchange counts towards it.
    Task<std::string> Download(std::string uri, std::stop_token token) override;

private:
    const std::shared_ptr<net::HttpClientFactory> _clients;
    const std::shared_ptr<const net::CommunicationSettings> _communicationSettings;
    const std::shared_ptr<net::CommunicationPause> _pause;
};

}  // namespace brim::net
