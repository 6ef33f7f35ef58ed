/*
 * Turns an answer about the advertising identifier into the identifier or an exception.
 */
#include "platform/advertising_identity.h"

#include "engine/core/errors.h"

namespace brim::platform {

std::string AdvertisingIdentity::IdentifierIn(const Answer& answer) {
    if (!answer.Error.empty()) {
        throw InvalidOperationException(answer.Error);
    }
    if (!answer.TrackingEnabled) {
        throw InvalidOperationException("User has disabled advertising tracking");
    }
    return answer.Identifier;
}

std::string AdvertisingIdentity::Fetch() const {
    if (!IsSupported) {
        throw NotSupportedException(kAdvertisingNotSupported);
    }
    // Without a NextAnswer, one that holds only an error takes its place, so IdentifierIn throws
    // as for any other error.
    return IdentifierIn(NextAnswer.value_or(Answer{.Error = kAdvertisingNotAnswered}));
}

}  // namespace brim::platform
