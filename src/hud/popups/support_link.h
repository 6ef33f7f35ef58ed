#pragma once

#include <string>

#include <fmt/format.h>

#include "net/account/game_session.h"
#include "net/communication_settings.h"
#include "net/http/uri_query_builder.h"
#include "platform/device.h"

namespace brim::hud {

// Who the player is to the support team: the account, or before any login the device.
inline std::string SupportUserId(const net::GameSession& session) {
    const auto userId = session.UserId().value_or("");
    return userId.empty() ? platform::Device::Current().UniqueIdentifier() : userId;
}

inline std::string SupportLink(const net::CommunicationSettings& settings, const net::GameSession& session) {
    constexpr auto kProductCode = "bf";
    constexpr int kAndroid = 11;
    return fmt::format(fmt::runtime(settings.SupportUrl), kProductCode, kAndroid,
                       net::UriUtil::Encode(SupportUserId(session)));
}

}  // namespace brim::hud
