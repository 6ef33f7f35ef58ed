#pragma once

#include <string>

namespace brim::liveops {

// A part of the game that can be switched on and off.
class IFeature {
public:
    virtual ~IFeature() = default;

    // The name of its GameFeature, and the key of its record in the saved progress.
    virtual std::string Id() const = 0;
    virtual bool IsActive() const = 0;
};

}  // namespace brim::liveops
