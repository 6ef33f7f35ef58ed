/*
 * Declares the controller that stands between the main scene's loop and the tile screens. SetArg
 * stores the lobby's choice, OnStart begins Run, and Run builds the screen's data from that
 * choice. The loop then checks the result for a redirect to another map.
 */
#pragma once

#include "frame/controllers/controller.h"
#include "lobby/flow/lobby_result.h"
#include "tiles/builder/tile_builder_data.h"

namespace brim::frame {
class ILocalStorage;
}
namespace brim::progress {
class IEconomicModel;
class IGameModel;
}  // namespace brim::progress

namespace brim::lobby {

class IStyledTiles;
class ITileManager;
class ITutorialModel;

// The step of the main scene's loop that turns the lobby's choice into a tile screen, and ends as that screen does.
class ShowTileBuilderController final
    : public frame::ControllerWithResultBase<std::shared_ptr<tiles::TileBuilderResult>>,
      public frame::IControllerArgsProvider<OpenTileLobbyResult> {
public:
    ShowTileBuilderController(std::shared_ptr<progress::IGameModel> gameModel,
                              std::shared_ptr<frame::ILocalStorage> localStorage,
                              std::shared_ptr<ITutorialModel> tutorialModel, std::shared_ptr<ITileManager> tileManager,
                              std::shared_ptr<progress::IEconomicModel> economicModel,
                              std::shared_ptr<IStyledTiles> styleMyTileService);

    void SetArg(OpenTileLobbyResult lobbyResult) override { _lobbyResult = std::move(lobbyResult); }

protected:
    void OnStart() override { FailOnError(Run()); }

private:
    Task<> Run();
    // Also returns normally when a stop was requested, so Run has to check the token after
    // awaiting it.
    Task<> PrepareMap();
    // Const, yet not without effects, as it may call TakeTile on the style feature. Run calls it
    // once, in whichever branch it takes.
    tiles::TileBuilderData GetTileBuilderData() const;

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<ITutorialModel> _tutorialModel;
    const std::shared_ptr<ITileManager> _tileManager;
    const std::shared_ptr<progress::IEconomicModel> _economicModel;
    const std::shared_ptr<IStyledTiles> _styleMyTileService;
    // Kept as a member because it is read only after PrepareMap, which can suspend for the length
    // of a map load.
    OpenTileLobbyResult _lobbyResult;
};

}  // namespace brim::lobby
