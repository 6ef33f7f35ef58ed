#pragma once

#include "frame/controllers/controller.h"
#include "tiles/selector/block_selector_contract.h"

namespace brim::hud {
class IAudioManager;
}

namespace brim::tiles {

class ITileBuilderModel;

// Keeps the strip of block types in step with the layer being built, and passes the player's choice up the tree.
class BlockSelectorController final : public frame::ControllerBase {
public:
    BlockSelectorController(std::shared_ptr<IBlockSelector> blockSelector,
                            std::shared_ptr<hud::IAudioManager> audioManager,
                            std::shared_ptr<ITileBuilderModel> tileBuilderModel);

protected:
    void OnStart() override { _blockSelector->SetActiveAnimated(true); }
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

private:
    void ShowLayer(int height);
    void SetBlockButtons(int height);
    void BlockSelectorOnBlockButtonClicked(const std::shared_ptr<BlockButton>& button, const BlockData& blockData);

    const std::shared_ptr<IBlockSelector> _blockSelector;
    const std::shared_ptr<hud::IAudioManager> _audioManager;
    const std::shared_ptr<ITileBuilderModel> _tileBuilderModel;
};

}  // namespace brim::tiles
