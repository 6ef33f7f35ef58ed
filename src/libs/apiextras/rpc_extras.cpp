/*
 * Sets up clients for server calls and unwraps replies that come in a service envelope. Both reply
 * methods read the envelope through the given delegate and take the error code from its service
 * part. They throw when it can't be read, and otherwise turn it into a uniform response.
 */
#include "libs/apiextras/rpc_extras.h"

#include <nlohmann/json.hpp>

#include "engine/data/json.h"
#include "net/app_exception.h"
#include "net/rpc/error_records.h"

namespace brim::libs {

void CacheControlHttpClientConfigurator::Configure(platform::HttpClient& client,
                                                   const net::RpcAddress& rpcAddress) const {
    if (!rpcAddress.NoCache) {
        DefaultHttpClientConfigurator::Configure(client, rpcAddress);
        return;
    }
    // Without this flag the client keeps the time-out it already has.
    if (rpcAddress.UseTimeout) {
        client.Timeout = rpcAddress.Timeout;
    }
    // Removed first, so that a client configured twice doesn't collect duplicates.
    std::erase_if(client.DefaultRequestHeaders, [](const auto& header) { return header.first == "Cache-Control"; });
    client.DefaultRequestHeaders.emplace_back("Cache-Control", "no-cache, no-store");
}

net::UniformResponse<> CommonServerCommunicator::ProcessResponse(
    net::DtoType type, const net::ResponseDataDelegate& responseDataDelegate) const {
    // The data's type is known only at run time, so it is read in a second step.
    using Envelope = net::CommonServerResponseDto<Json>;
    const auto reply = responseDataDelegate(net::kDtoType<Envelope>).As<Envelope>();
    if (!reply) {
        throw net::InvalidResponseException("Response couldn't be deserialized");
    }
    // Stays empty when the reply has no data. Otherwise an object of the run-time type is made
    // first and then filled from the JSON.
    net::Dto data;
    if (reply->data) {
        data = type();
        ReadJson(*reply->data, data.Value());
    }
    const auto code = reply->service.ErrorCode();
    // Only code 0 is a success; code 5, say, gives a failed response that still holds the data.
    return {.Data = std::move(data), .IsSuccessful = code == 0, .ErrorCode = code};
}

net::UniformResponse<> CommonServerCommunicator::ProcessErrorResponse(
    const net::ResponseDataDelegate& responseDataDelegate) const {
    using Envelope = net::CommonServerErrorResponseDto;
    const auto reply = responseDataDelegate(net::kDtoType<Envelope>).As<Envelope>();
    // An error reply with code 0 contradicts itself, so it is treated like an unreadable one.
    if (!reply || reply->service.ErrorCode() == 0) {
        throw net::InvalidResponseException("Response couldn't be deserialized and error code == 0");
    }
    return net::UniformResponse<>::FromErrorCode(reply->service.ErrorCode());
}

}  // namespace brim::libs
