#pragma once

#include <functional>
#include <string>

#include "net/rpc/uniform_response.h"

namespace brim::net {

// Reads the whole body of a reply as the given type. The JSON literal null gives none.
using ResponseDataDelegate = std::function<Dto(DtoType)>;

// One service of the server, and the format of its replies.
class IServerCommunicator {
public:
    virtual ~IServerCommunicator() = default;
    virtual bool SupportsErrorResponse() const = 0;
    virtual std::string Name() const = 0;
    virtual UniformResponse<> ProcessResponse(DtoType type, const ResponseDataDelegate& responseDataDelegate) const = 0;
    virtual UniformResponse<> ProcessErrorResponse(const ResponseDataDelegate& responseDataDelegate) const = 0;
};

class ServerCommunicator : public IServerCommunicator {
public:
    // These carry an error code in the body, whatever the HTTP status.
    static const IServerCommunicator* const Login;
    static const IServerCommunicator* const Registration;
    static const IServerCommunicator* const UserData;
    static const IServerCommunicator* const Voting;

    // For these the body is the data, and there are no error codes.
    static const IServerCommunicator* const UserBonus;
    static const IServerCommunicator* const RegularUserBonus;
    static const IServerCommunicator* const Segmented;
    static const IServerCommunicator* const SegmentFeatures;

    bool SupportsErrorResponse() const override { return false; }
    std::string Name() const override;
};

}  // namespace brim::net
