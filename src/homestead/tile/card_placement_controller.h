/*
 * Declares the controller behind the blocks of a mission's tile. It keeps the base class's way of
 * handling clicks but overrides the steps that pay, report a shortage and react to a new layer, so
 * that tokens and cards take part. The card chosen in the inventory is kept between events, and
 * the placements themselves live in the shared models.
 */
#pragma once

#include "homestead/model/homestead_models_contract.h"
#include "homestead/service/homestead_analytics.h"
#include "homestead/tile/homestead_tile_views_contract.h"
#include "homestead/tile/tile_screen_contract.h"
#include "tiles/builder/tile_builder_blocks_controller.h"

namespace brim::homestead {

struct CardFilter;
class MissionTile;
class TilePlayReporter;

// The taps on a mission's tile. The ground is coloured as any tile's is, for free. On the top layer a tap places the
// chosen card for its price in tokens, or replaces a card for the difference.
class HomesteadTileBuilderBlocksController final
    : public tiles::TileBuilderBlocksController<IHomesteadTileBuilderBlocksView>,
      public frame::IControllerArgsProvider<HomesteadTileRenderData> {
public:
    HomesteadTileBuilderBlocksController(
        std::shared_ptr<progress::ICoinsModel> coinsModel, std::shared_ptr<hud::IAudioManager> audioManager,
        std::shared_ptr<tiles::ITileBuilderModel> tileBuilderModel, std::shared_ptr<progress::IGameModel> gameModel,
        std::shared_ptr<IHomesteadTileBuilderBlocksView> view, std::shared_ptr<MissionTile> tile,
        std::shared_ptr<IHomesteadInventoryModel> inventory, std::shared_ptr<IHomesteadCurrencyModel> tokens,
        std::shared_ptr<IHomesteadMissionsBlocksModel> placedCards, std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
        std::shared_ptr<IHomesteadService> homesteadService, std::shared_ptr<TilePlayReporter> reporter);

    // The id must be set before OnStart, which already reads the mission's placements with it.
    void SetArg(HomesteadTileRenderData data) override { _missionId = data.MissionId; }

private:
    using BlockView = std::shared_ptr<tiles::TileBlockView>;
    using BlockInfo = std::shared_ptr<tiles::TileBlockInfo>;

    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;
    void AddControllers() override;
    Task<bool> BlockClickedHandler(BlockView blockView, BlockInfo blockInfo) override;
    // True means that the tokens have already been taken or refunded, so call it once for each
    // placement.
    bool TryToBuyDecoration(const tiles::TileBlockInfo& blockInfo) override;
    Task<> ShowOutOfCoinsPopup() override;
    void ShowBlocks(int height) override { _tileBuilderBlocksView->ShowRowBlocks(height); }
    void OnLayoutChanged(int height) override;

    void ChooseCard(Card card);
    void ChooseCategory(const CardFilter& filter);
    // Tells no one that the card is gone. Use LetGoOfCard when the selector has to learn of it.
    void ForgetCard();
    void LetGoOfCard();
    void AfterTap(const BlockView& blockView, const BlockInfo& blockInfo);
    Task<> Edit(BlockView blockView, BlockInfo blockInfo);
    void RecordCard(Vec2i position, const HomesteadInventoryData& card);
    // What a replacement gives back for the card now at this position.
    std::int64_t PaidFor(Vec2i position) const;

    const std::shared_ptr<MissionTile> _tile;
    const std::shared_ptr<IHomesteadInventoryModel> _inventory;
    const std::shared_ptr<IHomesteadCurrencyModel> _tokens;
    const std::shared_ptr<IHomesteadMissionsBlocksModel> _placedCards;
    const std::shared_ptr<IHomesteadFreeCardsModel> _freeCards;
    const std::shared_ptr<IHomesteadService> _homesteadService;
    const std::shared_ptr<TilePlayReporter> _reporter;
    int _missionId = 0;
    // Null once the card layer is reached, where the inventory replaces it.
    std::shared_ptr<ControllerBase> _blockSelector;
    // Null while no card is chosen. A tap on the card layer clears it, so check it before use and
    // copy it before a wait.
    Card _selectedCard;
    // Started afresh in OnStart and sent in OnStop, so its counts cover one visit to the tile and
    // not the whole mission.
    HomesteadPlayedEventParams _visit;
};

}  // namespace brim::homestead
