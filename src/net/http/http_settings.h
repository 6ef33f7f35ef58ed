#pragma once

#include <algorithm>
#include <memory>
#include <vector>

#include "engine/time/time_span.h"

namespace brim::net {

class HttpSettings {
public:
    static constexpr int MinimumHttpTimeoutInSeconds = 10;

    TimeSpan HttpTimeout() const { return _httpTimeout; }
    void SetHttpTimeout(TimeSpan timeout) {
        _httpTimeout = std::max(timeout, TimeSpan::FromSeconds(MinimumHttpTimeoutInSeconds));
    }

    bool IsCompressionGzipEnabled = false;
    bool IsCompressionDeflateEnabled = false;

private:
    TimeSpan _httpTimeout;
};

class IClientHttpSettings {
public:
    virtual ~IClientHttpSettings() = default;
    virtual const HttpSettings& CoreHttpSettings() const = 0;

    // How long each attempt of a repeated call lasts at the least. There is one more attempt than entries.
    virtual const std::vector<int>& MinimalResponseTimesInMs() const = 0;
    virtual int NetworkCheckIntervalMs() const = 0;
};

// The time-out of a request, and the pacing of calls that may be repeated.
class ClientHttpSettings : public IClientHttpSettings {
public:
    ClientHttpSettings(TimeSpan timeout, std::vector<int> minimalResponseTimesInMs, int networkCheckIntervalMs)
        : _minimalResponseTimesInMs(std::move(minimalResponseTimesInMs)),
          _networkCheckIntervalMs(networkCheckIntervalMs) {
        _coreHttpSettings.SetHttpTimeout(timeout);
    }

    static std::shared_ptr<ClientHttpSettings> Default() {
        return std::make_shared<ClientHttpSettings>(TimeSpan::FromSeconds(10), std::vector{2000, 3000, 5000}, 500);
    }

    const HttpSettings& CoreHttpSettings() const override { return _coreHttpSettings; }
    const std::vector<int>& MinimalResponseTimesInMs() const override { return _minimalResponseTimesInMs; }
    int NetworkCheckIntervalMs() const override { return _networkCheckIntervalMs; }

private:
    HttpSettings _coreHttpSettings;
    std::vector<int> _minimalResponseTimesInMs;
    int _networkCheckIntervalMs;
};

}  // namespace brim::net
