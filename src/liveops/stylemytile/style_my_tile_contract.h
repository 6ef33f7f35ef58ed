#pragma once

#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/event.h"
#include "frame/service.h"
#include "lobby/flow/styled_tiles.h"
#include "progress/models/smt_tile_reward.h"
#include "progress/record/coords.h"
#include "progress/record/player_progress_data.h"
#include "progress/record/tile_state.h"
#include "progress/record/world_state.h"

namespace brim::liveops {

using lobby::kStyleMyTileTrigger;

struct SmtTileData {
    int x = 0;
    int y = 0;
    std::int64_t decorationCost = 0;
    std::vector<progress::SmtTileReward> reward;
    std::shared_ptr<progress::TileState> tileState;  // The player's, attached by GetTiles.

    void Fields(FieldList& fields) {
        fields("x", x);
        fields("y", y);
        fields("decorationCost", decorationCost);
        fields("reward", reward);
    }
};

// A gift on the way to a map.
struct SmtProgressReward {
    int collectStarsCount = 0;
    std::vector<progress::SmtTileReward> reward;

    void Fields(FieldList& fields) {
        fields("collectStarsCount", collectStarsCount);
        fields("reward", reward);
    }
};

struct SmtMapData {
    std::string mapId;
    std::vector<SmtTileData> tiles;
    std::vector<SmtProgressReward> progressRewards;

    void Fields(FieldList& fields) {
        fields("mapId", mapId);
        fields("tiles", tiles);
        fields("progressRewards", progressRewards);
    }
};

struct StyleMyTileData {
    std::vector<SmtMapData> maps;

    void Fields(FieldList& fields) { fields("maps", maps); }
};

// The way from the last completed map to the nearest uncompleted one.
struct SmtProgress {
    float PercentProgress = 0;  // A share, and not clamped.
    int CurrentAmountStars = 0;
    int RequiredStars = 0;
};

// Which tiles the player may style, and how far off the next of them are. Ask IsActive first: while the feature is
// off, everything else throws.
class IStyleMyTileService : public virtual frame::IService {
public:
    virtual bool IsActive() const = 0;
    virtual bool IsAllMapsUnlocked() = 0;
    virtual SmtProgress GetProgress() = 0;

    virtual bool IsOnMap(const std::string& mapId) = 0;
    virtual bool IsOnTile(progress::Coords2D coords, const std::string& mapId) = 0;
    virtual std::vector<SmtTileData> GetTiles(const std::string& mapId) = 0;
    virtual std::optional<SmtTileData> GetTile(progress::Coords2D coords, const std::string& mapId) = 0;
    virtual std::optional<progress::WorldState> GetNearestUncompletedMap() = 0;

    // These three are about the nearest uncompleted map, or else the last completed one.
    virtual std::vector<SmtProgressReward> GetAllProgressGifts() = 0;
    virtual std::vector<SmtProgressReward> GetAvailableProgressGifts() = 0;
    virtual int GetCollectedGifts() = 0;
};

// The saved counters, by map.
class ISmtProgressModel {
public:
    virtual ~ISmtProgressModel() = default;

    virtual int GetCollectedGifts(const std::string& mapId) const = 0;
    virtual void IncreaseCollectedGifts(const std::string& mapId, bool notify) = 0;
    virtual bool IsMapReadyTriggered(const std::string& mapId) const = 0;
    virtual void SetMapReadyTriggered(const std::string& mapId) = 0;  // Leaves saving to the caller.

    // A completed tile's prize is owed until it is taken, and each of these asks for a save at once.
    virtual std::vector<progress::SmtOwedTile> GetOwedTileRewards() const = 0;
    virtual void OweTileReward(const progress::SmtOwedTile& tile) = 0;
    // False when nothing was owed for it, or when this record has paid it already.
    virtual bool TakeTileReward(const progress::SmtOwedTile& tile) = 0;

    Event<const std::string&> CollectedGiftsChanged;
};

}  // namespace brim::liveops
