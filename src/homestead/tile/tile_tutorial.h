#pragma once

#include "frame/controllers/controller.h"
#include "homestead/tile/homestead_tile_views_contract.h"

namespace brim::frame {
class ILocalStorage;
}

// The first mission teaches a tab, a card and a block, which count as one step, and later the submit button.
namespace brim::homestead {

class HomesteadTutorialStepKeyFormatter;
class IHomesteadService;

// Which of the tile's two lessons the player has yet to take in this quest.
class TileTutorialProgress : public Object {
public:
    TileTutorialProgress(std::shared_ptr<IHomesteadService> service, std::shared_ptr<frame::ILocalStorage> storage,
                         std::shared_ptr<HomesteadTutorialStepKeyFormatter> keys)
        : _service(std::move(service)), _storage(std::move(storage)), _keys(std::move(keys)) {}

    bool IsInventoryStepDue() const;
    void CompleteInventoryStep();
    bool IsSubmitStepDue() const;

    // The last step of the mode's whole tutorial.
    void CompleteSubmitStep();

private:
    const std::shared_ptr<IHomesteadService> _service;
    const std::shared_ptr<frame::ILocalStorage> _storage;
    const std::shared_ptr<HomesteadTutorialStepKeyFormatter> _keys;
};

// Points at the first block of a type, and waits for a touch on it. Takes the block's id.
class HomesteadTileBuilderBlocksTutorialController final : public frame::ControllerWithUnitResult,
                                                           public frame::IControllerArgsProvider<int> {
public:
    HomesteadTileBuilderBlocksTutorialController(std::shared_ptr<TileTutorialProgress> progress,
                                                 std::shared_ptr<IHomesteadTileBuilderBlocksView> blocks,
                                                 std::shared_ptr<tiles::ITileBuilderModel> tile)
        : _progress(std::move(progress)), _blocks(std::move(blocks)), _tile(std::move(tile)) {}

    void SetArg(int blockId) override { _blockId = blockId; }

private:
    void OnStart() override;
    void OnStop() override;
    void OnBlockTouched();

    const std::shared_ptr<TileTutorialProgress> _progress;
    const std::shared_ptr<IHomesteadTileBuilderBlocksView> _blocks;
    const std::shared_ptr<tiles::ITileBuilderModel> _tile;
    std::shared_ptr<tiles::TileBlockView> _block;
    int _blockId = 0;
};

class HomesteadTileSubmitButtonTutorialController final : public frame::ControllerWithUnitResult {
public:
    HomesteadTileSubmitButtonTutorialController(std::shared_ptr<TileTutorialProgress> progress,
                                                std::shared_ptr<IHomesteadTileSubmitButtonView> button)
        : _progress(std::move(progress)), _button(std::move(button)) {}

private:
    void OnStart() override;
    void OnStop() override { _button->Clicked.RemoveAll(this); }
    void OnClicked();

    const std::shared_ptr<TileTutorialProgress> _progress;
    const std::shared_ptr<IHomesteadTileSubmitButtonView> _button;
};

}  // namespace brim::homestead
