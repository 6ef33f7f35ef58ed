#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/data/shape.h"

namespace brim::net {

// Where the game's server, its files and the game's web pages are.
struct CommunicationSettings {
    // Reads assets/settings/communication.json and points it at the server with this base address: links in the file
    // that are not absolute lie below it. Without an address communication is off, and those links are empty.
    static std::shared_ptr<CommunicationSettings> ForServer(std::optional<std::string> baseUrl);

    std::string ProdUrlBase;
    std::string PreprodUrlBase;

    // Paths below the base address. Each ends in a slash.
    std::string RegistrationService;
    std::string LoginService;
    std::string UserDataService;
    std::string VotingService;
    std::string UserBonusService;
    std::string SegmentedDataService;
    std::string GdprBlackListService;

    bool EnableServerCommunication = false;

    std::string TermsUrl;
    std::string PrivacyPolicyUrl;
    std::string SupportUrl;  // A format: {0} the product code, {1} the platform's number, {2} the user id.
    std::string StoreAndroidUrl;
    std::string StoreIOSUrl;
    std::string StoreVersionUrl;
    std::string StoreVersionDevUrl;
    std::string FeaturesConfigUrl;
    std::string FeaturesConfigDevUrl;
    std::string LogCollectorUrl;

    void Fields(FieldList& fields);
};

}  // namespace brim::net
