#pragma once

#include <functional>
#include <memory>

#include "engine/gfx/texture.h"
#include "libs/core/task_queuer.h"
#include "platform/http_pipeline.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::libs {

// Turns a picture's URL into a texture: from the device's store if it was loaded before, else by a download, of which
// three run at a time. Only bytes that decoded are stored, and they stay for good.
class WebImageLoaderService : public Object {
public:
    WebImageLoaderService(std::function<platform::HttpPipelineClient()> httpClient,
                          std::shared_ptr<frame::ILocalStorage> localStorage)
        : _httpClient(std::move(httpClient)), _localStorage(std::move(localStorage)) {}

    static std::string CreateHash(std::string_view uri);

    // Never fails. Null when the download failed or was cancelled; a blank texture when what came is no picture.
    Task<Sprite> LoadAsTexture2DAsync(std::string url, std::stop_token cancellationToken = {});

    void InvalidateDownloadedImage(const std::string& url) const;

private:
    static constexpr int kDownloadsAtOnce = 3;

    Sprite LoadFromCache(const std::string& url) const;
    Task<Sprite> Download(std::string url, std::stop_token token);
    Task<std::optional<std::string>> LoadInternalInBackgroundAsync(std::string url, std::stop_token token);
    Task<std::optional<std::string>> LoadInternalAsync(std::string url, std::stop_token token);

    std::function<platform::HttpPipelineClient()> _httpClient;
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    TaskQueuer _queuer{kDownloadsAtOnce};
};

}  // namespace brim::libs
