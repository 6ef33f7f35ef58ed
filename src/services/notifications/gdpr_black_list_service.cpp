/*
 * Asks the server for the player's blacklist entry, keeps the answer in local storage for times
 * when there is none, and turns notifications off for a listed player.
 */
#include "services/notifications/gdpr_black_list_service.h"

#include "frame/local_storage.h"
#include "net/recovery/execution_strategies.h"
#include "net/segments/segment_features_contract.h"
#include "progress/store/notification_settings_handler.h"

namespace brim::services {

Task<> GdprBlackListService::CheckNotificationsBlackList() {
    const auto reply = co_await net::Exec::AsyncBlock([api = _api] {
                           return api->GetGdprBlackList();
                       }).With([](auto call) {
                             return net::IExecutionStrategies::IgnoreException(call);
                         }).Build();
    // A reply without featureIds counts as no answer, while an empty list is an answer and clears
    // the flag.
    if (reply && reply->featureIds) {
        _isUserInBlackList = !reply->featureIds->empty();
        _localStorage->SetData(BlackListUserLocalDataName, _isUserInBlackList);
    } else {
        _isUserInBlackList = _localStorage->GetData<bool>(BlackListUserLocalDataName);
    }
    // Works one way: a cleared flag leaves the notification setting as it is.
    if (_isUserInBlackList) {
        _notificationsSettings->SetNotificationsState(false);
    }
}

}  // namespace brim::services
