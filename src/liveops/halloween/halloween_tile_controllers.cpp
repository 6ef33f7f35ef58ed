#include "liveops/halloween/halloween_tile_controllers.h"

#include "engine/time/timer.h"
#include "hud/audio/audio_manager.h"
#include "hud/popups/popup_turns.h"
#include "hud/rewardflight/reward_controllers.h"
#include "liveops/crm/crm_flow_controllers.h"
#include "liveops/halloween/halloween_tutorial_controllers.h"
#include "tiles/views/tile_block_view.h"

namespace brim::liveops {

// The result waits for a popup that is up, such as the free-decorations offer; the finish controller then finds out
// for itself whether the result is still to be shown.
Task<> HalloweenHandleStateTileController::OnCampaignStateChanged() {
    if (_service->StateId() != CampaignState::Finished) {
        co_return;
    }
    const hud::PopupTurns::Turn turn(StopToken());
    co_await turn.Ready();
    if (!StopToken().stop_requested()) {
        co_await CreateAndAddController<CrmCampaignHandleFinishStateController>(CrmCampaign(_service));
    }
}

void AddCrmDecorationsCurrencyController::SetArg(std::shared_ptr<tiles::TileBlockView> block) {
    _decorationId = block->Id;
    _startPosition = block->Owner().Position();
}

Task<> AddCrmDecorationsCurrencyController::Run() {
    if (_halloweenService->InProgress() && _halloweenService->IsDecorationCollectable(_decorationId)) {
        co_await CollectDecoration();
    }
    if (!StopToken().stop_requested()) {
        Complete();
    }
}

// The pumpkin is credited with its block, in the same save, before the tile tutorial that may show ahead of its
// flight: a tile left or a game ended meanwhile keeps it.
Task<> AddCrmDecorationsCurrencyController::CollectDecoration() {
    constexpr auto kPumpkins = progress::BrimfieldRewardTypes::CrmDecorations;
    const auto pumpkin = _atoBHelper->GetInitData(AMOUNT, kPumpkins, hud::MotionsPresetEnum::PumpkinPointPath);
    if (!_halloweenService->IsActive()) {
        _audioManager->PlaySound(HalloweenAudioMap::PUMPKIN_FLYING);
        co_await CreateAndAddController<hud::SilentApplyRewardController>(pumpkin);
        co_return;
    }
    const auto flight = CreateAndAddController<hud::MainAtoBRewardController>(pumpkin);
    co_await CreateAndAddController<HalloweenTileTutorialController>();
    // A campaign that has ended meanwhile has no widget to fly to: the flight, never launched, shows the pumpkin as it
    // ends.
    if (StopToken().stop_requested() || !_halloweenService->IsActive()) {
        co_return;
    }
    _audioManager->PlaySound(HalloweenAudioMap::PUMPKIN_FLYING);
    DispatchDivingEvent(hud::LaunchAtoBRewardEvent(hud::AtoBHelper::GetLaunchData(_startPosition, kPumpkins)));
    co_await flight;
    co_await NextFrame();
}

}  // namespace brim::liveops
