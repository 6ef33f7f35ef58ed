/*
 * Works out how far the player has come through the listed maps, and which gifts and tile prizes
 * are due. Initialize loads the list and decides whether the feature is active; until then the map
 * queries throw. Most answers start from GetMapsState, which joins the game's maps with the list,
 * and from IsCompleted, which splits them into done and not done. The progress model keeps the
 * gift counters and the owed and paid prizes in the saved record, and the service reads its gift
 * counter to skip what was already collected.
 */
#include "liveops/stylemytile/style_my_tile_service.h"

#include "core/feature.h"
#include "engine/data/json.h"
#include "engine/resources/resources.h"
#include "engine/text/number_format.h"
#include "frame/logging/logger.h"

namespace brim::liveops {

namespace {

constexpr auto kName = "StyleMyTileService";
const auto Log = frame::LogManager::GetLogger(kName);

// Any std::exception from loading or parsing becomes an empty result, so a bad list turns the
// feature off instead of failing the start.
std::optional<StyleMyTileData> LoadData() {
    try {
        return FromJsonText<StyleMyTileData>(resources::LoadText(StyleMyTileService::FilePath).value());
    } catch (const std::exception&) {
        return std::nullopt;
    }
}

}  // namespace

Task<> StyleMyTileService::Initialize(std::stop_token /*stopToken*/) {
    _data = LoadData();
    const bool isEnabled = _gameSession->IsFeatureEnabled(core::GameFeature::StyleMyTile);
    // Being active implies that _data holds a value with at least one map, and DataOf relies on
    // this when it dereferences _data.
    _isActive = _data && !_data->maps.empty() && isEnabled;
    if (_isActive) {
        Log.Info("Riveda Vuze is active");
    } else {
        Log.Error(fmt::format("Riveda Vuze is not active: {0}, {1}", ToText(!_data), ToText(!isEnabled)));
    }
    co_return;
}

// Measures the way from the last completed map's star requirement to that of the nearest
// uncompleted one. With 40 and 60 required and 50 stars collected, the fraction is 10 / 20 = 0.5.
// At 65 stars the shown amount stops at 60, but the fraction is not capped here and gives 1.25.
// When no uncompleted map is left, the goal is the star count itself and the fraction is 1.
SmtProgress StyleMyTileService::GetProgress() {
    const int stars = _starsModel->StarsCollected();
    const auto nearest = GetNearestUncompletedMap();
    const int start = GetLastCompletedMap().value_or(progress::WorldState()).RequiredStars;
    const int goal = nearest ? std::max(nearest->RequiredStars, 0) : stars;

    // A way of no length has been gone.
    return {.PercentProgress = goal == start ? 1 : static_cast<float>(stars - start) / static_cast<float>(goal - start),
            .CurrentAmountStars = goal > 0 ? std::min(stars, goal) : stars,
            .RequiredStars = goal};
}

// Works on a copy of the list's tiles, so the states filled in here are the current ones and the
// loaded list stays as it was.
std::vector<SmtTileData> StyleMyTileService::GetTiles(const std::string& mapId) {
    auto tiles = DataOf(mapId).tiles;
    for (auto& tile : tiles) {
        tile.tileState = _gameModel->GetTileState(mapId, tile.x, tile.y);
    }
    return tiles;
}

// Returns the tile as listed, without looking up its tileState as GetTiles does.
std::optional<SmtTileData> StyleMyTileService::GetTile(progress::Coords2D coords, const std::string& mapId) {
    for (const auto& tile : DataOf(mapId).tiles) {
        if (tile.x == coords.x && tile.y == coords.y) {
            return tile;
        }
    }
    return std::nullopt;
}

std::optional<progress::WorldState> StyleMyTileService::GetNearestUncompletedMap() {
    for (const auto& map : GetMapsState()) {
        if (!IsCompleted(map)) {
            return map;
        }
    }
    return std::nullopt;
}

std::vector<SmtProgressReward> StyleMyTileService::GetAllProgressGifts() {
    const auto map = GetProgressMap();
    return map ? DataOf(map->MapId).progressRewards : std::vector<SmtProgressReward>();
}

// Gifts count as collected in list order, so the counter says how many to drop from the front; the
// clamp keeps a counter beyond the list from running past its end. With gifts at 5, 10 and 15
// stars, one collected and 12 stars, the first is dropped, the last is out of reach, and the one
// at 10 remains.
std::vector<SmtProgressReward> StyleMyTileService::GetAvailableProgressGifts() {
    const int stars = GetProgress().CurrentAmountStars;
    auto gifts = GetAllProgressGifts();
    gifts.erase(gifts.begin(), gifts.begin() + std::clamp<std::ptrdiff_t>(GetCollectedGifts(), 0, std::ssize(gifts)));
    std::erase_if(gifts, [stars](const SmtProgressReward& gift) { return stars < gift.collectStarsCount; });
    return gifts;
}

int StyleMyTileService::GetCollectedGifts() {
    const auto map = GetProgressMap();
    return map ? _smtProgressModel->GetCollectedGifts(map->MapId) : 0;
}

void StyleMyTileService::RequireActive() const {
    if (!_isActive) {
        throw core::FeatureNotActiveException(kName);
    }
}

// The empty entry is static because a reference is returned, and it must outlive the call.
const SmtMapData& StyleMyTileService::DataOf(const std::string& mapId) const {
    static const SmtMapData kUnlisted;
    RequireActive();
    const auto found = std::ranges::find(_data->maps, mapId, &SmtMapData::mapId);
    return found == _data->maps.end() ? kUnlisted : *found;
}

std::vector<progress::WorldState> StyleMyTileService::GetMapsState() {
    RequireActive();
    std::vector<progress::WorldState> maps;
    for (const auto& description : _gameData->maps) {
        if (auto state = _gameModel->GetWorldState(description); IsOnMap(state.MapId)) {
            maps.push_back(std::move(state));
        }
    }
    return maps;
}

// Goes through GetTiles, not DataOf, because the check dereferences tileState, which only GetTiles
// fills in. A locked map is ruled out before its tiles are fetched.
bool StyleMyTileService::IsCompleted(const progress::WorldState& map) {
    const auto isOpened = [](const SmtTileData& tile) { return tile.tileState->IsBoughtByEnergy; };
    return map.IsMapUnlocked && std::ranges::any_of(GetTiles(map.MapId), isOpened);
}

std::optional<progress::WorldState> StyleMyTileService::GetLastCompletedMap() {
    std::optional<progress::WorldState> last;
    for (const auto& map : GetMapsState()) {
        if (IsCompleted(map)) {
            last = map;
        }
    }
    return last;
}

// Falls back to the last completed map, so its remaining gifts can still be reached once every
// listed map is done.
std::optional<progress::WorldState> StyleMyTileService::GetProgressMap() {
    const auto nearest = GetNearestUncompletedMap();
    return nearest ? nearest : GetLastCompletedMap();
}

int SmtProgressModel::GetCollectedGifts(const std::string& mapId) const {
    const auto* count = Find(Saved().CollectedGifts, mapId);
    return count ? *count : 0;
}

// The record is saved before the event goes out, so a listener that reads the counter sees the new
// value.
void SmtProgressModel::IncreaseCollectedGifts(const std::string& mapId, bool notify) {
    ++Saved().CollectedGifts[mapId];
    _playerProgressDataService->SaveProgress();
    if (notify) {
        CollectedGiftsChanged(mapId);
    }
}

// A tile's prize is paid once in the life of a record. One that another copy of the record earned and this one took
// over, before this one had finished the tile, is that tile's prize: finishing it here owes nothing more.
void SmtProgressModel::OweTileReward(const progress::SmtOwedTile& tile) {
    if (!Saved().HasPaid(tile) && std::ranges::count(Saved().OwedTileRewards, tile) == 0) {
        Saved().OwedTileRewards.push_back(tile);
        _playerProgressDataService->SaveProgress();
    }
}

// Removes the debt and reports whether the caller must pay it now. A debt whose prize is already
// marked as paid is cleared as well, but gives false. A prize that is due is marked as paid before
// the return, so a second call for the same tile gives false.
bool SmtProgressModel::TakeTileReward(const progress::SmtOwedTile& tile) {
    auto& saved = Saved();
    if (std::erase(saved.OwedTileRewards, tile) == 0) {
        return false;
    }
    const bool isDue = !saved.HasPaid(tile);
    if (isDue) {
        // The list of paid prizes can be absent from a record and is created with the first
        // payment.
        auto& paid = saved.PaidTileRewards;
        (paid ? *paid : paid.emplace()).push_back(tile);
    }
    _playerProgressDataService->SaveProgress();
    return isDue;
}

bool SmtProgressModel::IsMapReadyTriggered(const std::string& mapId) const {
    const auto* isTriggered = Find(Saved().MapReadyTriggered, mapId);
    return isTriggered && *isTriggered;
}

}  // namespace brim::liveops
