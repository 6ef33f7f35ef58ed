/*
 * Picks the texts of local reminders at the moment they are asked for: a running campaign's own
 * messages, or else the usual ones for the type. Both services are asked on every call, so the
 * answer follows the campaigns without any subscription or stored state.
 */
#pragma once

#include "liveops/zizariri/ziza_riri_contract.h"
#include "liveops/zizariri/ziza_riri_static_data.h"

namespace brim::liveops {

// While a Ziza Riri campaign runs, every reminder speaks of it.
class ZizaRiriMessagesProvider final : public Object, public services::ILocalNotificationMessagesProvider {
public:
    ZizaRiriMessagesProvider(std::shared_ptr<const services::LocalNotificationSettingsList> settings,
                             std::shared_ptr<IZizaRiriRegularService> regular,
                             std::shared_ptr<IZizaRiriReskinService> reskin,
                             std::shared_ptr<const ZizaRiriRegularCrmCampaignStaticData> regularData,
                             std::shared_ptr<const ZizaRiriReskinCrmCampaignStaticData> reskinData)
        : _usual(std::move(settings)),
          _regular(std::move(regular)),
          _reskin(std::move(reskin)),
          _regularData(std::move(regularData)),
          _reskinData(std::move(reskinData)) {}

    std::vector<services::NotificationMessage> GetMessages(services::LocalNotificationType type) const override {
        // The reskin is asked first and wins if both are in progress. Within a campaign the type
        // is ignored, and each type gets the same list.
        if (_reskin->InProgress()) {
            return _reskinData->Messages;
        }
        return _regular->InProgress() ? _regularData->Messages : _usual.GetMessages(type);
    }

private:
    const services::LocalNotificationMessagesProvider _usual;
    // Kept by the shared base, although the constructor takes the variant types, by which the
    // container tells them apart.
    const std::shared_ptr<IZizaRiriService> _regular;
    const std::shared_ptr<IZizaRiriService> _reskin;
    const std::shared_ptr<const ZizaRiriCrmCampaignStaticData> _regularData;
    const std::shared_ptr<const ZizaRiriCrmCampaignStaticData> _reskinData;
};

}  // namespace brim::liveops
