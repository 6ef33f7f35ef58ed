#pragma once

#include "homestead/hud/add_homestead_currency_controller.h"
#include "homestead/service/homestead_service.h"

namespace brim::test {

// For the screens that ask after Homestead: a service that is never started, and so grants nothing.
inline void InstallIdleHomestead(Container& application) {
    using namespace homestead;
    const auto service = std::make_shared<HomesteadService>(
        nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr, nullptr,
        std::make_shared<HomesteadCampaignStateMachine>(application));
    application.Bind<IHomesteadService, hud::IHomesteadCurrencyGifts>().ToInstance(service);
    application.Bind<AddHomesteadCurrencyController>()
        .ToMethod([service](Container&) {
            return std::make_shared<AddHomesteadCurrencyController>(nullptr, nullptr, service, nullptr, nullptr,
                                                                    nullptr);
        })
        .PerRequest();
}

}  // namespace brim::test
