/*
 * Sends the tile in the builder's model to the vote, with the summed price of its cards, and
 * reports whether that worked. OnStart launches Run, which gathers the blocks through
 * GenerateTileData and sends them behind a spinner. Success is followed by a refresh of the
 * player's progress, failure by the no-connection popup, and only then does the controller
 * complete. A stop in between ends Run without a result.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "homestead/model/homestead_models_contract.h"
#include "homestead/model/homestead_static_data.h"
#include "hud/views/spinner_screen_view.h"
#include "net/rpc/communication_pause.h"
#include "tiles/builder/tile_builder_model_contract.h"
#include "voting/core/voting_service_contract.h"

namespace brim::homestead {

struct HomesteadVotingSendTileResult : frame::IControllerResult {
    explicit HomesteadVotingSendTileResult(bool sent) : Sent(sent) {}

    bool Sent;  // Otherwise it waits in the upload queue.
};

// Sends the tile on screen to the vote. Takes its mission's id.
class HomesteadVotingSendTileController final : public frame::ControllerWithResultBase<HomesteadVotingSendTileResult>,
                                                public frame::IControllerArgsProvider<int> {
public:
    HomesteadVotingSendTileController(std::shared_ptr<tiles::ITileBuilderModel> model,
                                      std::shared_ptr<homestead::IHomesteadInventoryModel> inventory,
                                      std::shared_ptr<homestead::IHomesteadMissionsBlocksModel> placedCards,
                                      std::shared_ptr<hud::ISpinnerScreenView> spinner,
                                      std::shared_ptr<const homestead::HomesteadStaticData> staticData,
                                      std::shared_ptr<voting::IVotingService> voting,
                                      std::shared_ptr<net::CommunicationPause> pause)
        : _model(std::move(model)),
          _inventory(std::move(inventory)),
          _placedCards(std::move(placedCards)),
          _spinner(std::move(spinner)),
          _staticData(std::move(staticData)),
          _voting(std::move(voting)),
          _pause(std::move(pause)) {}

    // Needed before the start: the id picks both the placed cards and the tile that is sent.
    void SetArg(int missionId) override { _missionId = missionId; }

private:
    void OnStart() override { FailOnError(Run()); }
    Task<> Run();

    // The tile, and the price of the cards on it.
    std::pair<voting::VotingTileData, std::int64_t> GenerateTileData() const;
    // Null if no card was placed at the block's position or the height is not the model's current
    // one. Placed cards are looked up without a height, so the check keeps a card from also
    // covering blocks in other rows.
    homestead::Card CardOn(const tiles::TileBlockInfo& block, int height) const;
    // May pick at random: with 4 variants the bounds passed are 0 and 3, with one they are 0 and
    // 1. Asking twice can give two pictures, so the tile is generated once per run.
    static int PictureOf(const tiles::TileBlockInfo& block);

    const std::shared_ptr<tiles::ITileBuilderModel> _model;
    const std::shared_ptr<homestead::IHomesteadInventoryModel> _inventory;
    const std::shared_ptr<homestead::IHomesteadMissionsBlocksModel> _placedCards;
    const std::shared_ptr<hud::ISpinnerScreenView> _spinner;
    const std::shared_ptr<const homestead::HomesteadStaticData> _staticData;
    const std::shared_ptr<voting::IVotingService> _voting;
    const std::shared_ptr<net::CommunicationPause> _pause;
    int _missionId = 0;
};

}  // namespace brim::homestead
