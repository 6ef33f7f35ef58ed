/*
 * Loads the address settings, fits them to one server and maps their JSON names to members.
 * ForServer fills in the base addresses and the communication switch itself, which is why Fields
 * does not list them.
 */
#include "net/communication_settings.h"

#include "engine/resources/resources.h"

namespace brim::net {

std::shared_ptr<CommunicationSettings> CommunicationSettings::ForServer(std::optional<std::string> baseUrl) {
    auto settings = resources::LoadSettings<CommunicationSettings>("communication");
    // Links are joined by plain concatenation, so the slash must be there first: `host` and
    // `terms` give `host/terms` rather than `hostterms`.
    if (baseUrl && !baseUrl->ends_with('/')) {
        *baseUrl += '/';
    }
    settings->EnableServerCommunication = baseUrl.has_value();
    // Both variants get the same base, so a reader may use either one.
    settings->ProdUrlBase = settings->PreprodUrlBase = baseUrl.value_or("");

    using Self = CommunicationSettings;
    // Pointers to members let one loop treat these links alike. A new link that may be relative
    // has to join the list, or it stays as the file has it. The service paths are left out and
    // remain relative.
    for (const auto member : {&Self::TermsUrl, &Self::PrivacyPolicyUrl, &Self::SupportUrl, &Self::StoreAndroidUrl,
                              &Self::StoreIOSUrl, &Self::StoreVersionUrl, &Self::StoreVersionDevUrl,
                              &Self::FeaturesConfigUrl, &Self::FeaturesConfigDevUrl, &Self::LogCollectorUrl}) {
        auto& link = (*settings).*member;
        // Any scheme marks a link as absolute, and such a link is kept even when there is no
        // server.
        if (link.find("://") == std::string::npos) {
            link = baseUrl ? *baseUrl + link : "";
        }
    }
    return settings;
}

void CommunicationSettings::Fields(FieldList& fields) {
    fields("RegistrationService", RegistrationService);
    fields("LoginService", LoginService);
    fields("UserDataService", UserDataService);
    fields("VotingService", VotingService);
    fields("UserBonusService", UserBonusService);
    fields("SegmentedDataService", SegmentedDataService);
    fields("GdprBlackListService", GdprBlackListService);
    fields("TermsUrl", TermsUrl);
    fields("PrivacyPolicyUrl", PrivacyPolicyUrl);
    fields("SupportUrl", SupportUrl);
    fields("StoreAndroidUrl", StoreAndroidUrl);
    fields("StoreIOSUrl", StoreIOSUrl);
    fields("StoreVersionUrl", StoreVersionUrl);
    fields("StoreVersionDevUrl", StoreVersionDevUrl);
    fields("FeaturesConfigUrl", FeaturesConfigUrl);
    fields("FeaturesConfigDevUrl", FeaturesConfigDevUrl);
    fields("LogCollectorUrl", LogCollectorUrl);
}

}  // namespace brim::net
