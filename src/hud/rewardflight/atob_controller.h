#pragma once

#include "frame/controllers/controller.h"
#include "hud/rewardflight/atob_configuration.h"

namespace brim::hud {

class AtoBItem;

// Runs one flight: makes its copies, sends them off one after another, and completes when the last has landed.
// Stopped on the way, it takes the copies with it and calls nobody back.
class AtoBController final : public frame::ControllerWithUnitResult,
                             public frame::IControllerArgsProvider<AtoBDataExtended> {
public:
    explicit AtoBController(std::shared_ptr<const AtoBConfiguration> configuration)
        : _configuration(std::move(configuration)) {}

    void SetArg(AtoBDataExtended flight) override { _flight = std::move(flight); }

protected:
    void OnStart() override { FailOnError(StartAtoB()); }
    void OnStop() override { StopAtoB(); }

private:
    Task<> StartAtoB();
    std::shared_ptr<AtoBItem> CreateItem() const;
    Task<> AnimationProcess(std::shared_ptr<AtoBItem> item, std::shared_ptr<const core::MotionData> motion);
    void StopAtoB();

    const std::shared_ptr<const AtoBConfiguration> _configuration;
    AtoBDataExtended _flight;
    std::shared_ptr<SceneObject> _host;
    std::vector<std::shared_ptr<AtoBItem>> _items;
};

}  // namespace brim::hud
