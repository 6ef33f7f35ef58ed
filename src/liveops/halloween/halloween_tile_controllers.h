#pragma once

#include "engine/core/math.h"
#include "frame/controllers/controller.h"
#include "liveops/campaign/campaign_state_controller.h"
#include "liveops/halloween/halloween_contract.h"

namespace brim::hud {
class AtoBHelper;
class IAudioManager;
}  // namespace brim::hud
namespace brim::tiles {
class TileBlockView;
}

namespace brim::liveops {

// Shows the result on the tile screen, where the last pumpkin is found.
class HalloweenHandleStateTileController final : public CampaignStateController<IHalloweenService> {
public:
    using CampaignStateController::CampaignStateController;

private:
    Task<> OnCampaignStateChanged() override;
};

// Gives the pumpkin of a block that has just been coloured, if it has one, and completes when that has landed.
class AddCrmDecorationsCurrencyController final
    : public frame::ControllerWithUnitResult,
      public frame::IControllerArgsProvider<std::shared_ptr<tiles::TileBlockView>> {
public:
    AddCrmDecorationsCurrencyController(std::shared_ptr<IHalloweenService> service,
                                        std::shared_ptr<hud::IAudioManager> audioManager,
                                        std::shared_ptr<hud::AtoBHelper> atoBHelper)
        : _halloweenService(std::move(service)),
          _audioManager(std::move(audioManager)),
          _atoBHelper(std::move(atoBHelper)) {}

    void SetArg(std::shared_ptr<tiles::TileBlockView> block) override;

private:
    static constexpr int AMOUNT = 1;

    void OnStart() override { FailOnError(Run()); }
    Task<> Run();
    Task<> CollectDecoration();

    const std::shared_ptr<IHalloweenService> _halloweenService;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<hud::AtoBHelper> _atoBHelper;
    int _decorationId = 0;
    Vec3 _startPosition{0};
};

}  // namespace brim::liveops
