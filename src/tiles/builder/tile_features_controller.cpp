/*
 * Runs the feature slots when the tile screen starts and when a block is coloured, handing each
 * callback this controller as its host.
 */
#include "tiles/builder/tile_features_controller.h"

#include "progress/models/game_model.h"
#include "tiles/builder/tile_feature_slots.h"
#include "tiles/views/tile_views_contract.h"

namespace brim::tiles {

void TileFeaturesController::OnStart() {
    for (const auto& start : _slots->OnOpen.InOrder()) {
        start(*this);
    }
    if (_gameModel->IsTutorialActive()) {
        return;
    }
    for (const auto& start : _slots->Features.InOrder()) {
        start(*this, _data);
    }
}

Task<> TileFeaturesController::OnBlockColored(std::shared_ptr<TileBlockView> blockView) {
    for (const auto& yield : _slots->BlockColored.InOrder()) {
        // Awaited one after another, so a feature's yield begins only when the one before it has
        // ended.
        co_await yield(*this, blockView);
    }
}

std::string TileFeaturesController::GetActiveFeatureWithSpecialBackgroundId() const {
    return _looks->GetActiveFeatureWithSpecialBackgroundId();
}

}  // namespace brim::tiles
