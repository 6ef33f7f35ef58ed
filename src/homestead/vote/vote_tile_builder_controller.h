#pragma once

#include "homestead/tile/homestead_tile_builder_controller.h"

namespace brim::homestead {

// The builder while voting is active: a submitted tile goes to the vote, and is paid for only once it has its score.
class HomesteadVoteTileBuilderController final : public homestead::HomesteadTileBuilderController {
public:
    using HomesteadTileBuilderController::HomesteadTileBuilderController;

private:
    Task<> SubmitAndCompleteTile() override;
};

}  // namespace brim::homestead
