/*
 * Finds the URL of a call by looking up its service in a table of paths taken from the settings.
 * The lookup compares pointers, so the address must hold one of the published service objects.
 */
#include "net/rpc/uri_resolver.h"

#include "engine/core/error_details.h"
#include "net/communication_settings.h"
#include "net/rpc/rpc_address.h"

namespace brim::net {

std::string UriResolver::BaseUrl() const {
    return _settings->ProdUrlBase;
}

std::string UriResolver::Resolve(const RpcAddress& rpcAddress) const {
    // No slash is added between the parts, so the settings and the method must bring their own. An
    // empty path puts the method directly behind the base address.
    const std::pair<const IServerCommunicator*, std::string_view> services[] = {
        {ServerCommunicator::Login, _settings->LoginService},
        {ServerCommunicator::Registration, _settings->RegistrationService},
        {ServerCommunicator::UserData, _settings->UserDataService},
        {ServerCommunicator::Voting, _settings->VotingService},
        {ServerCommunicator::UserBonus, _settings->UserBonusService},
        {ServerCommunicator::RegularUserBonus, ""},
        {ServerCommunicator::Segmented, _settings->SegmentedDataService},
        {ServerCommunicator::SegmentFeatures, _settings->GdprBlackListService},
    };
    for (const auto& [service, path] : services) {
        if (service == rpcAddress.ServerCommunicator) {
            return BaseUrl().append(path).append(rpcAddress.RpcMethod);
        }
    }
    // A null service matches no row and ends here too.
    throw NotImplementedException();
}

}  // namespace brim::net
