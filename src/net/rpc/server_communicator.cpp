/*
 * Turns the body of a reply into a uniform response, in the way each service writes its replies.
 * The JSON services read the body as an error record first and go on to the data when the code is
 * 0; the subclasses choose only the record and the field that holds the code. The simple services
 * take the body as the data and have no form for an error. The constant objects at the end are
 * published as the interface pointers by which callers name a service.
 */
#include "net/rpc/server_communicator.h"

#include "engine/core/type_name.h"
#include "engine/data/json.h"
#include "net/app_exception.h"
#include "net/rpc/error_records.h"

namespace brim::net {
namespace {

constexpr auto kUnreadable = "Response couldn't be deserialized";

// Reads the body as an error record first, and as the data only if that holds no code.
class JsonServerCommunicator : public ServerCommunicator {
public:
    UniformResponse<> ProcessResponse(DtoType type, const ResponseDataDelegate& read) const override {
        // The code is settled before the data is read, so a successful body is read twice, as two
        // types. A code of 7 gives an unsuccessful response with ErrorCode 7, and the data type is
        // never tried.
        const int code = ProcessErrorCode(read);
        return code != 0 ? UniformResponse<>::FromErrorCode(code) : UniformResponse<>::FromData(read(type));
    }

    UniformResponse<> ProcessErrorResponse(const ResponseDataDelegate& read) const override {
        const int code = ProcessErrorCode(read);
        // A reply handled as an error must bring a code. With 0 the result would be a failure that
        // names no cause, so it becomes an exception.
        if (code == 0) {
            throw InvalidResponseException("Response couldn't be deserialized and error code == 0");
        }
        return UniformResponse<>::FromErrorCode(code);
    }

protected:
    virtual int ProcessErrorCode(const ResponseDataDelegate& read) const {
        return ReadError<JsonErrorResponse>(read).errorCode;
    }

    template <class TRecord>
    static TRecord ReadError(const ResponseDataDelegate& read) {
        try {
            // A body of null gives no record and ends in NullReferenceException, while a
            // JsonException is carried inside an InvalidResponseException.
            const auto record = read(kDtoType<TRecord>).template As<TRecord>();
            return record ? *record : throw NullReferenceException("The reply is null.");
        } catch (const JsonException&) {
            throw InvalidResponseException(kUnreadable, std::current_exception());
        }
    }
};

// Overridden privately, yet still reached, because the base makes the call through its own virtual
// method.
class AuthServerCommunicator : public JsonServerCommunicator {
    int ProcessErrorCode(const ResponseDataDelegate& read) const override {
        return ReadError<AuthErrorResponse>(read).code;
    }
};

class UserDataServerCommunicator : public JsonServerCommunicator {
    int ProcessErrorCode(const ResponseDataDelegate& read) const override {
        return ReadError<UserDataErrorResponse>(read).resultCode;
    }
};

class SimpleServerCommunicator : public ServerCommunicator {
    UniformResponse<> ProcessResponse(DtoType type, const ResponseDataDelegate& read) const override {
        try {
            return UniformResponse<>::FromData(read(type));
        } catch (...) {
            // Any failure of the read, not only a JSON one, comes out as this one type with its
            // cause inside.
            throw InvalidResponseException(kUnreadable, std::current_exception());
        }
    }

    UniformResponse<> ProcessErrorResponse(const ResponseDataDelegate&) const override {
        throw InvalidResponseException(kUnreadable);
    }
};

// One object for each service, because a service is known by its address.
const AuthServerCommunicator kLogin, kRegistration;
const UserDataServerCommunicator kUserData, kVoting;
const SimpleServerCommunicator kUserBonus, kRegularUserBonus, kSegmented, kSegmentFeatures;

}  // namespace

const IServerCommunicator* const ServerCommunicator::Login = &kLogin;
const IServerCommunicator* const ServerCommunicator::Registration = &kRegistration;
const IServerCommunicator* const ServerCommunicator::UserData = &kUserData;
const IServerCommunicator* const ServerCommunicator::Voting = &kVoting;
const IServerCommunicator* const ServerCommunicator::UserBonus = &kUserBonus;
const IServerCommunicator* const ServerCommunicator::RegularUserBonus = &kRegularUserBonus;
const IServerCommunicator* const ServerCommunicator::Segmented = &kSegmented;
const IServerCommunicator* const ServerCommunicator::SegmentFeatures = &kSegmentFeatures;

std::string ServerCommunicator::Name() const {
    // The name is that of the concrete class, so services that share one, such as Login and
    // Registration, have the same name and only their pointers tell them apart.
    return SimpleName(typeid(*this));
}

}  // namespace brim::net
