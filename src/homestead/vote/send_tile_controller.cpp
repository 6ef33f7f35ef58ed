#include "homestead/vote/send_tile_controller.h"

#include "engine/core/random.h"
#include "voting/common/no_connection_controller.h"
#include "voting/common/with_spinner.h"

namespace brim::homestead {

Task<> HomesteadVotingSendTileController::Run() {
    auto [tile, price] = GenerateTileData();
    // The tile and the progress that follows it keep the player for one time-out at most, not one each. The popup
    // waits on the player, and not on the server.
    net::ServerAllowance allowance(_pause, net::CommunicationPause::kScreenAllowance);
    const auto status = co_await voting::WithSpinner(_spinner, _pause, [&, this] {
        return _voting->SendToVoting(_staticData->MapId, {_missionId, 0}, std::move(tile), price);
    });
    if (StopToken().stop_requested()) {
        co_return;
    }
    if (status) {
        co_await voting::WithSpinner(_spinner, _pause, [this] { return _voting->UpdateUserProgress(); });
    } else {
        allowance.End();
        co_await CreateAndAddController<voting::NoConnectionController>(
            std::string(voting::NoConnectionMessage::SendToVote));
    }
    if (!StopToken().stop_requested()) {
        Complete(HomesteadVotingSendTileResult(status.has_value()));
    }
}

homestead::Card HomesteadVotingSendTileController::CardOn(const tiles::TileBlockInfo& block, int height) const {
    const auto placed = _placedCards->GetUsedCardData(_missionId, block.Position);
    return placed && height == _model->CurrentHeight() ? _inventory->GetCard(placed->CardId) : nullptr;
}

// The one that the builder shows, so that voters see the tile as it was made. A cell that the level leaves open gets
// any picture but the block's last.
int HomesteadVotingSendTileController::PictureOf(const tiles::TileBlockInfo& block) {
    const auto& fixed = block.PlacementData->Variation;
    if (fixed && block.Data->HasVariant(*fixed)) {
        return *fixed;
    }
    return random::Range(0, std::max(block.Data->VariantCount() - 1, 1));
}

std::pair<voting::VotingTileData, std::int64_t> HomesteadVotingSendTileController::GenerateTileData() const {
    voting::VotingTileData tile;
    std::int64_t price = 0;
    for (int height = 0; height < std::ssize(_model->RowsInfo()); ++height) {
        for (const auto& block : _model->RowsInfo()[height].BlocksInfo) {
            const auto card = CardOn(*block, height);
            price += card ? card->Price.Value : 0;
            tile.TileBlocks.push_back({
                .Position = {block->Position.x, block->Position.y, height},
                .Offset = {block->PlacementData->XOffset, block->PlacementData->YOffset},
                .BlockId = block->Data->Id,
                .BlockImageIndex = card ? card->ImageIndex : PictureOf(*block),
            });
        }
    }
    return {std::move(tile), price};
}

}  // namespace brim::homestead
