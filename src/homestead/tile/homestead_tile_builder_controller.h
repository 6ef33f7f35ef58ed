/*
 * Declares the screen controller that owns the course of a mission's tile: opening it, moving from
 * layer to layer and submitting it. Placing cards is left to a child controller, and a derived
 * class can change what follows a submission by overriding one method.
 */
#pragma once

#include "homestead/tile/homestead_tile_views_contract.h"
#include "homestead/tile/tile_screen_contract.h"

namespace brim::hud {
class IAudioManager;
}
namespace brim::progress {
class IGameModel;
}

namespace brim::homestead {

class IHomesteadFreeCardsModel;
class IHomesteadModel;
class MissionTile;

// The screen on which a mission's tile is built, layer by layer, and submitted.
class HomesteadTileBuilderController : public HomesteadTileViewBaseController {
public:
    HomesteadTileBuilderController(std::shared_ptr<IHomesteadService> homesteadService,
                                   std::shared_ptr<IHomesteadTileBuilderView> stage,
                                   std::shared_ptr<IHomesteadTileSubmitButtonView> submitButton,
                                   std::shared_ptr<tiles::ITileBuilderModel> model, std::shared_ptr<MissionTile> tile,
                                   std::shared_ptr<IHomesteadModel> missions,
                                   std::shared_ptr<IHomesteadFreeCardsModel> freeCards,
                                   std::shared_ptr<progress::IGameModel> gameModel,
                                   std::shared_ptr<hud::IAudioManager> audio);

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool HandleEvent(const frame::ControllerEvent& event) override;

    // What follows once the mission is marked complete. It ends the screen.
    virtual Task<> SubmitAndCompleteTile();

    // Becomes true in Submit before SubmitAndCompleteTile is called, so an override can pass it on
    // in the screen's result. It is not set for a tile that was already finished when opened.
    bool _isCompleted = false;

private:
    void OpenTile();
    void OnBlockColored();
    void CompleteLayer();
    void ShowSubmitButton();
    // The click handler can't wait for the task, so FailOnError takes charge of it.
    void OnSubmitClicked() { FailOnError(Submit()); }
    Task<> Submit();

    const std::shared_ptr<IHomesteadTileBuilderView> _stage;
    const std::shared_ptr<IHomesteadTileSubmitButtonView> _submitButton;
    const std::shared_ptr<tiles::ITileBuilderModel> _model;
    const std::shared_ptr<MissionTile> _tile;
    const std::shared_ptr<IHomesteadModel> _missions;
    const std::shared_ptr<IHomesteadFreeCardsModel> _freeCards;
    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<hud::IAudioManager> _audio;
    // True from a click until the advice is declined, and for good once the mission is complete.
    // Submit returns at once while it is set.
    bool _isSubmitting = false;
};

}  // namespace brim::homestead
