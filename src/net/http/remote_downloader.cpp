#include "net/http/remote_downloader.h"

#include <optional>

#include <fmt/format.h>

#include "frame/json_utils.h"
#include "frame/logging/logger.h"
#include "net/app_exception.h"
#include "net/communication_settings.h"
#include "net/http/http_client_factory.h"
#include "net/rpc/communication_pause.h"

namespace brim::net {
namespace {

const auto Log = frame::LogManager::GetLogger("RemoteDownloader");

}  // namespace

Task<bool> IRemoteDownloader::DownloadInto(std::string uri, std::stop_token token, ValueRef target) {
    // Offline there are no addresses, and nothing has gone wrong.
    if (uri.empty()) {
        co_return false;
    }
    try {
        const auto text = co_await Download(uri, token);
        co_return !token.stop_requested() && frame::JsonUtils::TryDeserialize(text, target);
    } catch (...) {
        Log.Error("Can't download " + uri, std::current_exception());
        co_return false;
    }
}

Task<std::string> RemoteDownloader::Download(std::string uri, std::stop_token token) {
    const auto& server = _communicationSettings->ProdUrlBase;
    const bool ofServer = !server.empty() && uri.starts_with(server);
    if (ofServer && _pause->IsPaused()) {
        throw net::NoResponseException("Communications with server is paused: it did not answer", nullptr, uri);
    }
    platform::HttpReply reply;
    auto client = _clients->Create();
    bool isCut = false;
    try {
        std::optional<ServerExchange> exchange;
        if (ofServer) {
            client.Timeout = exchange.emplace(_pause, client.Timeout).Timeout();
            isCut = exchange->IsCut();
        }
        reply = co_await client.SendAsync({.Url = uri}, token);
    } catch (const TimeoutException&) {
        // Cut short, it says only that the player's time has run out.
        if (ofServer && !isCut) {
            _pause->Note(false);
        }
        throw;
    }
    if (ofServer) {
        _pause->Note(true);
    }
    if (reply.StatusCode != 200) {
        throw net::InvalidResponseException(fmt::format("Status code is not {0} for {1}", "OK", uri));
    }
    co_return reply.Text();
}

}  // namespace brim::net
