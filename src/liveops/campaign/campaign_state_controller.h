#pragma once

#include <memory>

#include "engine/async/task.h"
#include "frame/controllers/controller.h"

namespace brim::liveops {

// A controller that follows the phases of one running campaign until it stops. Nothing is followed for a campaign that
// is not active when the controller starts.
template <class TService>
class CampaignStateController : public frame::ControllerBase {
public:
    explicit CampaignStateController(std::shared_ptr<TService> service) : _service(std::move(service)) {}

protected:
    void OnStart() override {
        if (_service->IsActive()) {
            _service->CampaignStateChanged.Add(this, &CampaignStateController::OnCampaignStateChanged);
        }
    }
    void OnStop() override { _service->CampaignStateChanged.RemoveAll(this); }

    virtual Task<> OnCampaignStateChanged() = 0;

    const std::shared_ptr<TService> _service;
};

}  // namespace brim::liveops
