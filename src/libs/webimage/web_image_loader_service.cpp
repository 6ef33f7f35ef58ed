/*
 * Looks in the local store first, outside the queue, so a stored picture waits for no download
 * slot. On a miss Download runs in the queue, fetches the bytes with a retry, decodes them and
 * stores them under the hash that LoadFromCache reads. A failed fetch travels up as nullopt and
 * becomes a null sprite, while bytes that don't decode become a blank one.
 */
#include "libs/webimage/web_image_loader_service.h"

#include <fmt/format.h>

#include "engine/data/codec.h"
#include "engine/time/timer.h"
#include "frame/local_storage.h"
#include "frame/logging/logger.h"
#include "libs/core/md5_core.h"
#include "libs/core/task_utils.h"

namespace brim::libs {
namespace {

const auto Log = frame::LogManager::GetLogger("WebImageLoaderService");

constexpr int kAttempts = 2;
constexpr auto kRetryPause = TimeSpan::FromSeconds(1);
constexpr int kBlankSide = 128;

}  // namespace

std::string WebImageLoaderService::CreateHash(std::string_view uri) {
    return MD5Core::GetHashString(uri);
}

Task<Sprite> WebImageLoaderService::LoadAsTexture2DAsync(std::string url, std::stop_token cancellationToken) {
    if (auto cached = LoadFromCache(url)) {
        co_return cached;
    }
    co_return co_await _queuer.PerformInQueue<Sprite>([&] { return Download(url, cancellationToken); },
                                                      cancellationToken);
}

void WebImageLoaderService::InvalidateDownloadedImage(const std::string& url) const {
    Log.Info("Invalidate Downloaded Image by url " + url);
}

// An entry that can't be read or decoded is logged and counts as a miss, so the caller downloads
// the picture again and a good result is written under the same key.
Sprite WebImageLoaderService::LoadFromCache(const std::string& url) const {
    try {
        if (const auto saved = _localStorage->GetData<std::optional<std::string>>(CreateHash(url))) {
            return std::make_shared<BitmapTexture>(Bitmap::Decode(codec::FromBase64(*saved)));
        }
    } catch (...) {
        Log.Error(fmt::format("Can't convert saved resource to image with exception: {0}",
                              Describe(std::current_exception())));
    }
    return nullptr;
}

Task<Sprite> WebImageLoaderService::Download(std::string url, std::stop_token token) {
    const auto bytes = co_await LoadInternalInBackgroundAsync(url, token);
    // Bytes that arrive after a cancellation are dropped here, neither decoded nor stored.
    if (!bytes || token.stop_requested()) {
        InvalidateDownloadedImage(url);
        co_return nullptr;
    }
    Sprite texture;
    try {
        // Decoding comes first because it throws on bad bytes, which keeps them out of the store.
        // If storing throws instead, the texture is already set and is still returned.
        texture = std::make_shared<BitmapTexture>(Bitmap::Decode(*bytes));
        _localStorage->SetData(CreateHash(url), codec::ToBase64(*bytes));
    } catch (...) {
        Log.Error(fmt::format("Can't convert loaded resource to image with exception: {0}",
                              Describe(std::current_exception())));
    }
    co_return texture ? texture : std::make_shared<BitmapTexture>(Bitmap({kBlankSide, kBlankSide}));
}

Task<std::optional<std::string>> WebImageLoaderService::LoadInternalInBackgroundAsync(std::string url,
                                                                                      std::stop_token token) {
    co_return co_await TaskUtils::Run([&] { return LoadInternalAsync(url, token); });
}

Task<std::optional<std::string>> WebImageLoaderService::LoadInternalAsync(std::string url, std::stop_token token) {
    Log.Debug(fmt::format("Start to download image by url \"{0}\"", url));
    // Two attempts in all, with one second before the second. A stop request is tested before the
    // pause, and the pause itself doesn't take the token.
    for (int attempt = 0; attempt < kAttempts && !token.stop_requested(); ++attempt) {
        if (attempt > 0) {
            co_await Delay(kRetryPause);
        }
        try {
            const auto response = co_await _httpClient().SendAsync({.Url = url}, token);
            // Turns an HTTP error status into an exception, so it is retried like a lost
            // connection.
            response.EnsureSuccessStatusCode();
            auto bytes = co_await response.Content->ReadAsStringAsync();
            Log.Debug(fmt::format("Image \"{0}\" has been downloaded", url));
            co_return bytes;
        } catch (const OperationCanceledException&) {
            Log.Trace(fmt::format("Loading web image by url \"{0}\" was cancelled", url));
            // Leaves the loop, since a cancelled request is not to be tried again. Other errors
            // are logged and fall through to the next attempt.
            break;
        } catch (...) {
            Log.Warn(fmt::format("Failed loading web image by url \"{0}\"", url), std::current_exception());
        }
    }
    co_return std::nullopt;
}

}  // namespace brim::libs
