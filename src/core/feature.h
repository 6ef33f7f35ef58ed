#pragma once

#include <string>

#include "engine/core/errors.h"

namespace brim::core {

// A part of the game that can be switched on and off.
class IFeature {
public:
    virtual ~IFeature() = default;

    // The name of its GameFeature, and the key of its record in the saved progress.
    virtual std::string Id() const = 0;
    virtual bool IsActive() const = 0;
};

// An operation needs its feature to be active. The message is the service's class name.
struct FeatureNotActiveException : Exception {
    using Exception::Exception;
};

}  // namespace brim::core
