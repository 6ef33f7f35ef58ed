#pragma once

#include <map>
#include <optional>

#include "engine/async/task.h"
#include "engine/gfx/texture.h"
#include "frame/scene/scene_singleton.h"
#include "lobby/map/panner.h"
#include "lobby/map/pinch_zoom.h"
#include "lobby/map/tile_manager_contract.h"

namespace brim::progress {
class IGameModel;
struct TileState;
}  // namespace brim::progress

namespace brim::core {
struct GameData;
class MapData;
class TileMapData;
}  // namespace brim::core
namespace brim::tiles {
struct BlocksLib;
class ITileImageProvider;
}  // namespace brim::tiles

namespace brim::lobby {

class SmtHighlight;

// The world map: the loaded map's tiles on an isometric grid, inside an area that pans and zooms them.
class TileManager final : public frame::SceneSingleton<TileManager>, public ITileManager {
public:
    static constexpr int TILE_PIXELS_WIDE = 614;
    static constexpr int TILE_PIXELS_HIGH = 356;
    static constexpr int DecorationLevelHeight = 2;
    static constexpr float LocalScaleMultiplier = 0.8f;
    static constexpr float TutorialOffsetDenominator = 2;
    static constexpr float CommonOffsetDenominator = 1.5f;

    TileManager(std::shared_ptr<progress::IGameModel> gameModel, std::shared_ptr<const core::GameData> gameData,
                std::shared_ptr<const tiles::BlocksLib> blocksLib, std::shared_ptr<tiles::ITileImageProvider> images)
        : _gameModel(std::move(gameModel)),
          _gameData(std::move(gameData)),
          _blocksLib(std::move(blocksLib)),
          _images(std::move(images)) {}

    void Show(bool visible) override;
    void LetGoOfTiles() override;
    bool IsShown() const { return _area->ActiveSelf(); }
    void LoadStyleMyTiles(std::vector<StyleMyTilePlacement> dataSmTiles) override;
    Vec3 GetTileViewPositionByPlacement(Vec2 placement) const override;

    // Begins rasterising the map's shadow away from the main thread, at the size at which LoadMap will show it.
    void PrepareShadow(const core::MapData& map);

    // The map must be the game model's current one.
    void LoadMap(const core::MapData& map);
    // Lets go of the tiles shown, and with them their pictures: at the end of this frame, so before the next map's
    // pictures are made if that is begun in a later one.
    void UnloadMap() { Clear(); }

    // Null when there is none.
    std::shared_ptr<TileView> GetTileByCoord(int x, int y) const;

    // The harvest leaves no mark on the map; this only makes sure that every tile has its state.
    void AnimateAllHarvestingCoins();

    // The room that the widget columns take at the sides of the map's room, from its top: the width of one with the
    // gap that it keeps from the map, and the height of the taller.
    void KeepClearOf(Vec2 columns);
    // The scale at which the whole map would show were the columns to take that room, before any pinch; 0 before a map
    // is loaded.
    float ScaleBeside(Vec2 columns) const;
    // Where the whole map shows, in the area's units, before any pinch or pan; none before a map is loaded.
    std::optional<Rect> FramedRect() const;

    // What the tiles stand on, which the pan, the zoom and the framing move.
    const SceneObject& Plan() const { return *_tileContainer; }

    const std::shared_ptr<Panner>& MapPanner() const { return _panner; }
    const std::shared_ptr<PinchZoom>& MapZoom() const { return _zoom; }

protected:
    void Build(ui::Node& root) override;
    void BeginLayout() override;
    void InternalInit() override {}
    void InternalOnDestroy() override;

private:
    struct Framing {
        Vec2 Centre;
        float Scale = 1;
    };

    bool IsTutorialMap(const core::MapData& map) const;
    float TileScaleOf(const core::MapData& map) const;
    void CalculateOffsets(const core::MapData& map);
    Vec2 OffsetsOf(const core::MapData& map, Vec2 delta) const;
    // Where the map's tiles reach on their own plan, and the room and scale that show all of that.
    Rect PlanBounds(const core::MapData& map) const;
    Rect FreeRoom() const;
    Framing FrameOf(const Rect& bounds, Vec2 columns) const;
    ui::Node& AddAt(Vec2 placement, std::string name);
    void AddShadow(const core::MapData& map);
    void AddTile(const std::string& mapId, Vec2i placement);
    void FillDecorations(progress::TileState& state, const core::TileMapData& data) const;
    Task<> InitializeSmTHighlighter(Task<bool> mapLoaded, std::vector<StyleMyTilePlacement> dataSmTiles);
    void OnTileClicked(DraggbleObject& tile);
    void Clear();

    const std::shared_ptr<progress::IGameModel> _gameModel;
    const std::shared_ptr<const core::GameData> _gameData;
    const std::shared_ptr<const tiles::BlocksLib> _blocksLib;
    const std::shared_ptr<tiles::ITileImageProvider> _images;

    std::shared_ptr<ui::Node> _area;
    std::shared_ptr<ui::Node> _frame;   // Fits the map into the window,
    std::shared_ptr<ui::Node> _centre;  // with the middle of its tiles in the middle of the room.
    std::shared_ptr<ui::Node> _tileContainer;
    std::shared_ptr<Panner> _panner;
    std::shared_ptr<PinchZoom> _zoom;

    float _tileScale = 1;
    Vec2 _delta;
    Vec2 _offset;
    std::optional<Rect> _bounds;
    Vec2 _columns{0};
    std::optional<TaskCompletionSource<bool>> _loadMapSource;
    Sprite _shadowPicture;
    std::map<std::pair<int, int>, std::shared_ptr<TileView>> _worldTilesDic;
    std::map<std::pair<float, float>, std::shared_ptr<SmtHighlight>> _worldSmTHighlightersDic;
};

}  // namespace brim::lobby
