/*
 * Builds the address of a server call and derives changed copies of it. A flag or timeout is set
 * on a copy, so one address can serve as the base of several, while the header map behind the
 * pointer stays common to them all.
 */
#include "net/rpc/rpc_address.h"

#include <fmt/format.h>

namespace brim::net {

RpcAddress::RpcAddress(const IServerCommunicator* serverCommunicator, std::string rpcMethod,
                       net::RequestPlacement requestPlacement, net::HttpMethod httpMethod, StringMap headers)
    : ServerCommunicator(serverCommunicator),
      RpcMethod(std::move(rpcMethod)),
      RequestPlacement(requestPlacement),
      HttpMethod(httpMethod),
      Headers(std::make_shared<StringMap>(std::move(headers))) {
    if (httpMethod == net::HttpMethod::Get && requestPlacement != net::RequestPlacement::QueryString) {
        throw NotSupportedException("Use only QueryString request placement with GET method");
    }
}

RpcAddress RpcAddress::WithFlag(bool RpcAddress::* flag) const {
    auto copy = *this;
    copy.*flag = true;
    return copy;
}

RpcAddress RpcAddress::WithTimeout(TimeSpan timeout) const {
    // Flag and span are set together, since a Timeout alone would leave UseTimeout false.
    auto copy = WithFlag(&RpcAddress::UseTimeout);
    copy.Timeout = timeout;
    return copy;
}

std::string RpcAddress::ToString() const {
    // The indexes swap the arguments: service S and method m give "m @ S", and a null service
    // gives "m @ ".
    return fmt::format("{1} @ {0}", ServerCommunicator ? ServerCommunicator->Name() : "", RpcMethod);
}

}  // namespace brim::net
