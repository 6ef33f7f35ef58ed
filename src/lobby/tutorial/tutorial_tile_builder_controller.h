/*
 * Declares the controller that adds the tutorial's tile steps to the ordinary tile screen. Its
 * overrides hook into start, stop, events and the adding of stars, and the private routines are
 * chosen by the position kept in the stage. Hints run beside the steps under their own handle, so
 * they can be restarted alone.
 */
#pragma once

#include "lobby/tutorial/tutorial_stage.h"
#include "tiles/builder/tile_builder_controller.h"

namespace brim::tiles {
class IBlockButtonTutorial;
class IBlockSelectorTutorial;
class ITileBackButtonTutorial;
class ITutorialTileBuilderBlocksView;
}  // namespace brim::tiles

namespace brim::lobby {

// The tile screen with the tutorial's first four steps laid over it. On the later tiles it only shows the way back.
class TutorialTileBuilderController final : public tiles::TileBuilderController {
public:
    template <class... TBaseArgs>
        requires std::is_constructible_v<TileBuilderController, TBaseArgs...>
    TutorialTileBuilderController(std::shared_ptr<TutorialStage> stage,
                                  std::shared_ptr<tiles::IBlockSelectorTutorial> selector,
                                  std::shared_ptr<tiles::ITutorialTileBuilderBlocksView> blocksView,
                                  std::shared_ptr<tiles::ITileBackButtonTutorial> backButton, TBaseArgs... baseArgs)
        : TileBuilderController(baseArgs...),
          _stage(std::move(stage)),
          _gameTileSelectorTutorial(std::move(selector)),
          _tileBuilderBlocksView(std::move(blocksView)),
          _tileBackButtonTutorial(std::move(backButton)) {}

protected:
    void OnStart() override;
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    // The override advances the tutorial around the base animation: the first stars end the third
    // step, a full tile the fourth.
    Task<> AddStarsAnimated(int stars, std::shared_ptr<SceneObject> lastBlockView) override;

private:
    bool LastStepOnFirstTile() const;
    void InitTutorialState();
    void TryToStartTutorialStep();
    void GoOnToNextStep();

    Routine Step1_ChooseBlock();
    Routine Step2_PaintFirstExperience();
    // The fourth step runs this one too, after showing the counters.
    Routine Step3_RecursivePaintTwoTileLayers();
    Routine Step4_RecursivePaintLastTileLayer();

    Routine LookForUncompletedTiles();
    // Null means that there is nothing to point at now, not that the tile is finished.
    std::shared_ptr<tiles::IBlockButtonTutorial> ButtonToHint() const;
    void RetriggerUncompletedHint();

    void OnFirstBlockPointerEnter();
    // Hides the hand on each block entered, in whatever step, so it doesn't cover the painting.
    void BlockOnPointerEnter() { _stage->Hand().SetTipOff(); }
    void OnHintedButtonClicked();
    void OnFirstStarsReached();
    // Runs on after its caller has returned, so it checks the stop token itself after waiting.
    Task<> StarWasMoved();
    void ShowBackButtonWithHand();

    const std::shared_ptr<TutorialStage> _stage;
    const std::shared_ptr<tiles::IBlockSelectorTutorial> _gameTileSelectorTutorial;
    const std::shared_ptr<tiles::ITutorialTileBuilderBlocksView> _tileBuilderBlocksView;
    const std::shared_ptr<tiles::ITileBackButtonTutorial> _tileBackButtonTutorial;
    // Empty until the first hint is asked for, then replaced by each restart.
    RoutineHandle _lookForNextTipRoutine;
};

}  // namespace brim::lobby
