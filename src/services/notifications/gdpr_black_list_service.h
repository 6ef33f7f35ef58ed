#pragma once

#include <memory>

#include "engine/async/task.h"
#include "engine/core/object.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::net {
class IGdprDataApi;
}

namespace brim::progress {
class INotificationSettingsHandler;
}

namespace brim::services {

class IGdprBlackListService {
public:
    virtual ~IGdprBlackListService() = default;

    virtual bool IsUserInBlackList() const = 0;
    // For the player who is logged in.
    virtual Task<> CheckNotificationsBlackList() = 0;
};

// Switches notifications off for a player whom the server says must not get any. Without an answer the last one holds.
class GdprBlackListService final : public Object, public IGdprBlackListService {
public:
    static constexpr auto BlackListUserLocalDataName = "GdprBlackListService_UserInBlackList";

    GdprBlackListService(std::shared_ptr<progress::INotificationSettingsHandler> notificationsSettings,
                         std::shared_ptr<net::IGdprDataApi> api, std::shared_ptr<frame::ILocalStorage> localStorage)
        : _notificationsSettings(std::move(notificationsSettings)),
          _api(std::move(api)),
          _localStorage(std::move(localStorage)) {}

    bool IsUserInBlackList() const override { return _isUserInBlackList; }
    Task<> CheckNotificationsBlackList() override;

private:
    std::shared_ptr<progress::INotificationSettingsHandler> _notificationsSettings;
    std::shared_ptr<net::IGdprDataApi> _api;
    std::shared_ptr<frame::ILocalStorage> _localStorage;
    bool _isUserInBlackList = false;
};

}  // namespace brim::services
