#pragma once

#include <memory>
#include <string>

#include "net/http/http_request.h"
#include "net/rpc/server_communicator.h"

namespace brim::net {

// Names one server call: its service, its method path, and how it travels.
struct RpcAddress {
    // Throws NotSupportedException for a GET whose arguments are not in the query.
    RpcAddress(const IServerCommunicator* serverCommunicator, std::string rpcMethod,
               net::RequestPlacement requestPlacement, net::HttpMethod httpMethod = net::HttpMethod::Post,
               StringMap headers = {});

    // Each gives a changed copy, which shares this address's headers.
    RpcAddress WithExpectNonSuccessStatusCode() const { return WithFlag(&RpcAddress::ExpectNonSuccessStatusCode); }
    RpcAddress WithExpectNullData() const { return WithFlag(&RpcAddress::ExpectNullData); }
    RpcAddress WithNoCache() const { return WithFlag(&RpcAddress::NoCache); }
    RpcAddress WithTimeout(TimeSpan timeout) const;

    std::string ToString() const;

    const IServerCommunicator* ServerCommunicator;
    std::string RpcMethod;  // Goes behind the service's URL as it stands.
    net::RequestPlacement RequestPlacement;
    net::HttpMethod HttpMethod;
    bool UseTimeout = false;
    TimeSpan Timeout;
    bool ExpectNullData = false;
    bool ExpectNonSuccessStatusCode = false;  // The body is read as a reply whatever the status.
    bool NoCache = false;
    std::shared_ptr<StringMap> Headers;

private:
    RpcAddress WithFlag(bool RpcAddress::* flag) const;
};

}  // namespace brim::net
