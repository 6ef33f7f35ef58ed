#pragma once

#include "frame/service.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::core {

class ITargetFrameRateService {
public:
    virtual ~ITargetFrameRateService() = default;
};

// Chooses, once for this device, between 60 and 30 frames a second, by how a hundred seconds of play go at 60.
class TargetFrameRateService final : public Object, public ITargetFrameRateService, public frame::IService {
public:
    explicit TargetFrameRateService(std::shared_ptr<frame::ILocalStorage> storage) : _storage(std::move(storage)) {}

    Task<> Initialize(std::stop_token stopToken) override;

private:
    Task<> Measure();

    const std::shared_ptr<frame::ILocalStorage> _storage;
};

}  // namespace brim::core
