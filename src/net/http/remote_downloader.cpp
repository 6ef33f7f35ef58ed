#include "net/http/remote_downloader.h"

#include <fmt/format.h>

#include "frame/json_utils.h"
#include "frame/logging/logger.h"
#include "net/errors.h"
#include "net/http/http_client_factory.h"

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
    const auto reply = co_await _clients->Create().SendAsync({.Url = uri}, token);
    if (reply.StatusCode != 200) {
        throw net::InvalidResponseException(fmt::format("Status code is not {0} for {1}", "OK", uri));
    }
    co_return reply.Text();
}

}  // namespace brim::net
