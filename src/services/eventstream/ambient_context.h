#pragma once

#include <cstdint>
#include <map>

#include "services/eventstream/event_stream_contract.h"

namespace brim::services::telemetry {

// The values that every ambient context offers. It has no lock: set them before events flow.
class AmbientValues : public IAmbientContext {
public:
    int UserSeed() const override { return _userSeed; }
    void SetUserSeed(int seed) { _userSeed = seed; }

    Json GetValue(const std::string& key) const override {
        if (const auto fixed = _values.find(key); fixed != _values.end()) {
            return fixed->second;
        }
        return key == "timestamp" && _timestamp ? Json(_timestamp()) : Json();
    }

    void SetUserId(std::string userId) { Set("user_id", std::move(userId)); }
    void ClearUserId() { Clear("user_id"); }
    void SetLoginMode(std::string loginMode) { Set("login_mode", std::move(loginMode)); }
    void ClearLoginMode() { Clear("login_mode"); }
    void SetAppVersion(std::string appVersion) { Set("app_version", std::move(appVersion)); }
    void ClearAppVersion() { Clear("app_version"); }
    void SetOsName(std::string osName) { Set("os_name", std::move(osName)); }
    void ClearOsName() { Clear("os_name"); }
    void SetOsVersion(std::string osVersion) { Set("os_version", std::move(osVersion)); }
    void ClearOsVersion() { Clear("os_version"); }

    // It is called anew at every look-up.
    void SetTimestampFunc(std::function<std::int64_t()> timestamp) { _timestamp = std::move(timestamp); }
    void ClearTimestampFunc() { _timestamp = nullptr; }

protected:
    void Set(const std::string& key, std::string value) { _values[key] = std::move(value); }
    void Clear(const std::string& key) { _values.erase(key); }

private:
    std::map<std::string, std::string> _values;
    std::function<std::int64_t()> _timestamp;
    int _userSeed = 0;
};

// The context of a stream that stands alone. The game has one of its own.
class AmbientContext final : public AmbientValues {
public:
    void SetSessionToken(std::string sessionToken) { Set("sessionToken", std::move(sessionToken)); }
    void ClearSessionToken() { Clear("sessionToken"); }
};

}  // namespace brim::services::telemetry
