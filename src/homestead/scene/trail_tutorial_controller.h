#pragma once

#include "frame/controllers/controller.h"
#include "frame/local_storage.h"
#include "homestead/scene/trail_contract.h"
#include "homestead/service/homestead_service_contract.h"

namespace brim::homestead {

struct HomesteadTrailTutorialResult : frame::IControllerResult {
    explicit HomesteadTrailTutorialResult(bool isOpenTile = false, HomesteadTrailTileDto tile = {})
        : IsOpenTile(isOpenTile), TutorialTrailTileDto(tile) {}

    bool IsOpenTile;  // The trail is to open that tile.
    HomesteadTrailTileDto TutorialTrailTileDto;
};

// A step that is shown once: when the trail has unrolled it points at one tile, and the next tap ends it.
class TrailTutorialStepController : public frame::ControllerWithResultBase<HomesteadTrailTutorialResult> {
public:
    TrailTutorialStepController(std::shared_ptr<IHomesteadService> service, std::shared_ptr<IHomesteadTrailView> view,
                                std::shared_ptr<frame::ILocalStorage> storage,
                                std::shared_ptr<HomesteadTutorialStepKeyFormatter> keys)
        : _service(std::move(service)), _view(std::move(view)), _storage(std::move(storage)), _keys(std::move(keys)) {}

protected:
    virtual bool IsDue() const = 0;
    virtual std::string StepKey() const = 0;
    virtual IHomesteadTrailView::Tile GetTutorialTile() const = 0;
    // Whether the step's own tile is to open after a tap on any tile.
    virtual bool OpensAfterTileTap() const = 0;

    bool IsFinishedHomesteadTrailTutorialStep() const;

    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<IHomesteadTrailView> _view;
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<HomesteadTutorialStepKeyFormatter> _keys;

private:
    void OnStart() final;
    void OnStop() final;
    bool HandleEvent(const frame::ControllerEvent& event) final;
    void PointAtTile();
    void Finish(bool isOpenTile);

    std::string _stepKey;
};

// Leads a newcomer to the first mission.
class HomesteadTrailTutorialController final : public TrailTutorialStepController {
public:
    static constexpr int TutorialTileIndex = 0;

    using TrailTutorialStepController::TrailTutorialStepController;

private:
    bool IsDue() const override { return !IsFinishedHomesteadTrailTutorialStep(); }
    std::string StepKey() const override { return _keys->TutorialTrailStepPrefKey(); }
    IHomesteadTrailView::Tile GetTutorialTile() const override { return _view->GetTile(TutorialTileIndex); }
    bool OpensAfterTileTap() const override { return false; }
};

}  // namespace brim::homestead
