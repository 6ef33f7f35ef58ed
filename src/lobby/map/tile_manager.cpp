/*
 * Lays a map's tiles out as an isometric diamond and fits the whole of it into the room left by
 * the panels and widget columns. LoadMap clears the old tiles, works out scale, step and offset,
 * frames the plan, adds shadow and tiles, and then raises MapLoaded. The framing sits on nodes of
 * its own, apart from those handed to the panner and the zoom, so a new layout does not disturb
 * the player's view. Show(true) creates the task source that LoadMap completes, and the highlights
 * wait on it.
 */
#include "lobby/map/tile_manager.h"

#include <fmt/format.h>

#include "core/game_data.h"
#include "core/map_data.h"
#include "engine/resources/resources.h"
#include "engine/ui/canvas.h"
#include "frame/tools/action_extensions.h"
#include "lobby/map/smt_highlight.h"
#include "lobby/map/tile_view.h"
#include "lobby/views/lobby_layout.h"
#include "progress/models/game_model.h"
#include "tiles/data/blocks_lib.h"
#include "tiles/render/tile_image_provider_contract.h"

namespace brim::lobby {
namespace {

// The map's own zoom when it is neither pinched nor pulled away; the frame around it does the fitting.
constexpr float kBaseZoom = 0.84f;

constexpr auto kShadowPicture = "art/lobby/island_shadow";

// The shadow's size on the tiles' plan.
Vec2 ShadowExtent(const core::MapData& map) {
    // The tiles' diamond is half a tile wide for each step of width plus depth; 0.53 instead of
    // 0.5 lets the shadow peep out around it. A 4 by 4 map spans 614 * 8 / 2 = 2456 across, and
    // its shadow about 2603.
    return Vec2(TileManager::TILE_PIXELS_WIDE, TileManager::TILE_PIXELS_HIGH) *
           static_cast<float>(map.Width + map.Depth) * 0.53f;
}

}  // namespace

void TileManager::Build(ui::Node& root) {
    _area = Shared(&kit::Blocker(root));
    _area->SetName("MapArea");
    _frame = Shared(&_area->AddChild("Frame"));
    auto& canvas = _frame->AddChild("Zoom").SetLocalScale(kBaseZoom);
    _centre = Shared(&canvas.AddChild("Centre"));
    _tileContainer = Shared(&_centre->AddChild("Tiles"));
    _zoom = _area->Add<PinchZoom>(canvas);
    _panner = _area->Add<Panner>(*_tileContainer, _zoom);
    // Both handlers run inside LoadMap, once the new tiles are in place.
    MapLoaded.Add(_panner.get(), &Panner::Reset);
    MapLoaded.Add(_zoom.get(), &PinchZoom::Reset);
    _area->SetActive(false);
}

// The map opens whole in the room that the panels leave, in a window of any shape.
void TileManager::BeginLayout() {
    // A layout can come before the first map, when there is nothing to frame.
    if (!_bounds) {
        return;
    }
    const auto [centre, scale] = FrameOf(*_bounds, _columns);
    // The zoom node inside already scales by kBaseZoom, so that is divided out here: for a wanted
    // scale of 0.42 the frame gets 0.5, and 0.5 * 0.84 gives 0.42 again.
    _frame->SetAnchoredPosition(centre).SetLocalScale(scale / kBaseZoom);
    // Puts the middle of the tiles on the zoom node's origin, so that scaling the frame does not
    // shift them off the framed centre.
    _centre->SetAnchoredPosition(-_bounds->Center());
}

void TileManager::KeepClearOf(Vec2 columns) {
    if (columns != _columns) {
        _columns = columns;
        BeginLayout();
    }
}

float TileManager::ScaleBeside(Vec2 columns) const {
    return _bounds ? FrameOf(*_bounds, columns).Scale : 0;
}

std::optional<Rect> TileManager::FramedRect() const {
    if (!_bounds) {
        return std::nullopt;
    }
    const auto [centre, scale] = FrameOf(*_bounds, _columns);
    const Vec2 half = _bounds->Size() * scale / 2.0f;
    return Rect{centre - half, centre + half};
}

Rect TileManager::FreeRoom() const {
    const Rect area = _area->LocalRect();
    return {area.Min + Vec2(theme::Margin, layout::kAboveMapButtons),
            area.Max - Vec2(theme::Margin, layout::kBelowTopPanel)};
}

// The widgets stand in columns down the sides of the room, from its top. The map takes the room between them or the
// room below them, whichever shows it larger (below, as on a phone, where both do), and keeps as near the middle of
// the whole room as that lets it.
TileManager::Framing TileManager::FrameOf(const Rect& bounds, Vec2 columns) const {
    const Rect room = FreeRoom();
    // Say the room is 1000 by 1600 around zero, the columns are {150, 300} and the plan is 2000 by
    // 1000. Between the columns the fit is 700 / 2000 = 0.35, below them 1000 / 2000 = 0.5, so the
    // map goes below.
    const Rect between{room.Min + Vec2(columns.x, 0), room.Max - Vec2(columns.x, 0)};
    const Rect below{room.Min, room.Max - Vec2(0, columns.y)};
    const auto fitIn = [&](const Rect& within) {
        const Vec2 fit = within.Size() / bounds.Size();
        // The floor keeps the scale positive when the columns leave no room at all, where the size
        // would be zero or negative.
        return std::max(std::min(fit.x, fit.y), 0.01f);
    };
    if (const float scale = fitIn(below); scale >= fitIn(between)) {
        const float height = bounds.Size().y * scale;
        // The centre moves down from the room's middle just as far as the map's top needs to clear
        // the columns. In the example above the top may reach 500 and the map is 500 high, so the
        // limit is 250 and the centre stays at 0.
        return {{room.Center().x, std::min(room.Center().y, below.Max.y - height / 2)}, scale};
    }
    return {room.Center(), fitIn(between)};
}

Rect TileManager::PlanBounds(const core::MapData& map) const {
    const float scale = TileScaleOf(map);
    const Vec2 delta = Vec2(TILE_PIXELS_WIDE, TILE_PIXELS_HIGH) / 2.0f * scale;
    const Vec2 offset = OffsetsOf(map, delta);
    // The outermost tiles in the steps that AddAt uses: x + z runs from 0 to width + depth - 2,
    // and x - z from 1 - depth to width - 1. A map 3 wide and 2 deep spans 0 to 3 across and -1 to
    // 2 up. Half a picture is then added on each side, as the steps lead to tile centres.
    const Vec2 lastSteps(map.Width + map.Depth - 2, map.Width - 1);
    const Vec2 half = TileView::kSize * scale / 2.0f;
    return {Vec2(0, 1 - map.Depth) * delta - offset - half, lastSteps * delta - offset + half};
}

void TileManager::InternalOnDestroy() {
    TileClicked.Clear();
    _loadMapSource.reset();
    Clear();
}

void TileManager::Show(bool visible) {
    // Each showing gets a fresh source, so highlights wait for the coming load and are not
    // released by an earlier one. While the map is hidden there is none, and LoadStyleMyTiles does
    // nothing.
    _loadMapSource.reset();
    if (visible) {
        _loadMapSource.emplace();
    }
    _area->SetActive(visible);
}

void TileManager::PrepareShadow(const core::MapData& map) {
    // Held until the map is loaded: no cleaning up in between can drop what is being rasterised.
    _shadowPicture = kit::Picture(kShadowPicture);
    if (_shadowPicture) {
        // Worked out from the map passed in, because _tileScale and _bounds do not describe it
        // until LoadMap runs. The factors are those the shadow will be drawn under, so a change to
        // the columns in between makes the prepared size differ from the shown one.
        const float scale = TileScaleOf(map) * FrameOf(PlanBounds(map), _columns).Scale * ui::Canvas::ScaleFactor();
        _shadowPicture->Prepare(ShadowExtent(map) * scale);
    }
}

void TileManager::LetGoOfTiles() {
    Clear();
    _images->LetGoOfTilePictures();
}

void TileManager::LoadMap(const core::MapData& map) {
    Clear();
    // Has to come before any AddAt, which reads the scale, step and offset set here.
    CalculateOffsets(map);
    _bounds = PlanBounds(map);
    // Framed at once rather than at the next layout, so that a place asked for as the map opens, such as the hint
    // hand's, is where its tile shows.
    BeginLayout();
    AddShadow(map);
    // From back to front.
    for (int x = map.Width - 1; x >= 0; --x) {
        for (int z = 0; z < map.Depth; ++z) {
            AddTile(map.Name, {x, z});
        }
    }
    _shadowPicture = nullptr;
    MapLoaded();
    if (const auto source = _loadMapSource) {
        // Comes after the last tile, so the highlights are added on top. A second load in the same
        // showing finds the result already set, hence the Try form.
        source->TrySetResult(true);
    }
    resources::UnloadUnused();
}

void TileManager::Clear() {
    _tileContainer->DestroyChildren();
    // The dictionaries share ownership of the views, so they are emptied along with the nodes; a
    // leftover highlight key would also stop the next map from highlighting that place. _bounds
    // stays, and the framing methods go on answering for the last map.
    _worldTilesDic.clear();
    _worldSmTHighlightersDic.clear();
}

bool TileManager::IsTutorialMap(const core::MapData& map) const {
    return !_gameData->maps.empty() && map.Name == _gameData->maps.front().id;
}

float TileManager::TileScaleOf(const core::MapData& map) const {
    return IsTutorialMap(map) ? 1 : LocalScaleMultiplier;
}

void TileManager::CalculateOffsets(const core::MapData& map) {
    _tileScale = TileScaleOf(map);
    _delta = Vec2(TILE_PIXELS_WIDE, TILE_PIXELS_HIGH) / 2.0f * _tileScale;
    _offset = OffsetsOf(map, _delta);
}

Vec2 TileManager::OffsetsOf(const core::MapData& map, Vec2 delta) const {
    // The offset is counted in steps, then multiplied by the step size. A 3 by 3 map moves by 2
    // and about 1.36 steps, or by 1.5 and 0 if it is the tutorial. PlanBounds uses the same
    // offset, so the frame follows any change made here.
    const Vec2 size(map.Width, map.Depth);
    return delta * (IsTutorialMap(map) ? Vec2(size.x / TutorialOffsetDenominator, 0)
                                       : size / Vec2(CommonOffsetDenominator, 2.2f));
}

ui::Node& TileManager::AddAt(Vec2 placement, std::string name) {
    // Moving along x goes right and up, along z right and down. At scale 1 a step is {307, 178},
    // so tile {2, 1} lies 3 steps right and 1 up, at {921, 178} before the offset.
    const Vec2 steps(placement.x + placement.y, placement.x - placement.y);
    return _tileContainer->AddChild(std::move(name))
        .SetAnchoredPosition(steps * _delta - _offset)
        .SetLocalScale(_tileScale);
}

// Makes the island float.
void TileManager::AddShadow(const core::MapData& map) {
    const Vec2 size(map.Width, map.Depth);
    // The middle of the grid, which may fall between tiles: {1, 1} for a 3 by 3 map, {1.5, 1.5}
    // for a 4 by 4 one.
    auto& shadow = AddAt((size - 1.0f) / 2.0f, "Shadow");
    kit::Art(shadow, kShadowPicture, ShadowExtent(map))->Owner().SetAnchoredPosition({0, -150});
}

void TileManager::AddTile(const std::string& mapId, Vec2i placement) {
    const auto tile =
        AddAt(placement, fmt::format("WorldTile[{0},{1}]", placement.x, placement.y)).Add<TileView>(placement);
    tile->Clicked.Add(this, &TileManager::OnTileClicked);
    _worldTilesDic[{placement.x, placement.y}] = tile;

    const auto state = _gameModel->GetTileState(mapId, placement.x, placement.y);
    tile->SetPicture(_images->GetTileImage(mapId, placement));
    tile->SetRimVisible(!state->IsTileCompleted());
    // Filled just while the list is empty, so loading a map again does not add the same
    // decorations twice.
    if (const auto data = _gameModel->GetTileMapData(mapId, placement.x, placement.y);
        data && state->Decorations.empty()) {
        FillDecorations(*state, *data);
    }
}

void TileManager::FillDecorations(progress::TileState& state, const core::TileMapData& data) const {
    // Layers 0 and 1 are skipped, so data no higher than 2 yields nothing. Ids without an entry in
    // the block library are passed over.
    for (int y = DecorationLevelHeight; y < data.Height; ++y) {
        for (int x = 0; x < data.Width; ++x) {
            for (int z = 0; z < data.Depth; ++z) {
                if (_blocksLib->GetBlockData(data.GetBlockId(x, y, z))) {
                    state.AddDecoration({x, y, z});
                }
            }
        }
    }
}

void TileManager::LoadStyleMyTiles(std::vector<StyleMyTilePlacement> dataSmTiles) {
    if (_loadMapSource) {
        InitializeSmTHighlighter(_loadMapSource->GetTask(), std::move(dataSmTiles));
    }
}

Task<> TileManager::InitializeSmTHighlighter(Task<bool> mapLoaded, std::vector<StyleMyTilePlacement> dataSmTiles) {
    // Highlights added sooner would be destroyed by LoadMap's Clear and placed with the previous
    // map's step and offset. The list is taken by value so that it outlives this wait.
    co_await mapLoaded;
    for (const auto& [placement, hasColoredBlocks, isCompleted] : dataSmTiles) {
        const std::pair key(placement.x, placement.y);
        // A placement listed twice, or already lit by an earlier call, gets one highlight.
        if (!isCompleted && !_worldSmTHighlightersDic.contains(key)) {
            const auto highlight =
                AddAt(placement, fmt::format("SmTile[{0},{1}]", placement.x, placement.y)).Add<SmtHighlight>();
            highlight->StartHighlight();
            _worldSmTHighlightersDic[key] = highlight;
        }
    }
}

std::shared_ptr<TileView> TileManager::GetTileByCoord(int x, int y) const {
    const auto found = _worldTilesDic.find({x, y});
    return found == _worldTilesDic.end() ? nullptr : found->second;
}

Vec3 TileManager::GetTileViewPositionByPlacement(Vec2 placement) const {
    const Vec2i coords(placement);
    const auto tile = GetTileByCoord(coords.x, coords.y);
    return tile ? tile->Owner().Position() : Vec3(0);
}

void TileManager::AnimateAllHarvestingCoins() {
    for (const auto& [coords, tile] : _worldTilesDic) {
        _gameModel->GetCurrentMapTileState({coords.first, coords.second});
    }
}

void TileManager::OnTileClicked(DraggbleObject& tile) {
    if (!Panner::IsPanning() && !PinchZoom::IsPinching()) {
        // The cast holds because AddTile, which creates TileViews, is what subscribes this
        // handler.
        frame::SafeInvoke(TileClicked, static_cast<TileView&>(tile));
    }
}

}  // namespace brim::lobby
