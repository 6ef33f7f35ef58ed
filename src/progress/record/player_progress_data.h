#pragma once

#include <algorithm>

#include "core/feature.h"
#include "engine/core/ordered_map.h"
#include "progress/models/brimfield_reward.h"
#include "progress/record/feature_data.h"
#include "progress/record/game_wealth.h"
#include "progress/record/tile_state.h"
#include "progress/record/world_state.h"

namespace brim::progress {

// A bonus whose collection went to the server and got no answer, with what it pays once the server answers.
struct UnansweredClaim {
    std::int64_t BonusId = 0;
    std::vector<BrimfieldReward> Rewards;  // A card bought with tokens is paid for with a negative amount of them.
    std::vector<std::int64_t> FreeCards;
    bool IsUnseen = false;  // Sent before the player was shown what it pays: paid late, it says what has come.

    void Fields(FieldList& fields) {
        fields("BonusId", BonusId);
        fields("Rewards", Rewards);
        fields("FreeCards", FreeCards);
        fields("IsUnseen", IsUnseen);
    }
};

// A completed Style My Tile tile whose prize has not been paid yet.
struct SmtOwedTile {
    std::string MapId;
    Coords2D Coords;

    bool operator==(const SmtOwedTile&) const = default;

    void Fields(FieldList& fields) {
        fields("MapId", MapId);
        fields("Coords", Coords);
    }
};

// Style My Tile progress, by map id.
struct SmtProgressData {
    OrderedMap<std::string, int> CollectedGifts;
    OrderedMap<std::string, bool> MapReadyTriggered;
    std::vector<SmtOwedTile> OwedTileRewards;
    // The tiles whose prize this record has paid, each once in its life: a copy that comes back still owing one of them
    // brings no claim to it. Absent while there are none.
    std::optional<std::vector<SmtOwedTile>> PaidTileRewards;

    void Fields(FieldList& fields) {
        fields("CollectedGifts", CollectedGifts);
        fields("MapReadyTriggered", MapReadyTriggered);
        fields("OwedTileRewards", OwedTileRewards);
        fields("PaidTileRewards", PaidTileRewards).Unkeyed().OmitNull();
    }

    bool HasPaid(const SmtOwedTile& tile) const {
        return PaidTileRewards && std::ranges::count(*PaidTileRewards, tile) > 0;
    }
};

// The rewarded videos watched on one map, and when more are offered.
struct RewardVideoData {
    std::string MapId;
    int CoinsRVCounter = 0;
    int EnergyRVCounter = 0;
    DateTime NextEnergyRVDate;
    DateTime NextCoinsRVDate;

    void Fields(FieldList& fields) {
        fields("MapId", MapId);
        fields("CoinsRVCounter", CoinsRVCounter);
        fields("EnergyRVCounter", EnergyRVCounter);
        fields("NextEnergyRVDate", NextEnergyRVDate);
        fields("NextCoinsRVDate", NextCoinsRVDate);
    }
};

// The one saved record of a player. Models and features change it in place and then ask the progress service to save.
struct PlayerProgressData {
    OrderedMap<std::string, std::shared_ptr<IFeatureData>> FeaturesData;
    progress::SmtProgressData SmtProgressData;
    int StarsCollected = 0;
    std::optional<std::string> LastDayPlayed;
    std::string LastMapPlayed = "0_Tutorial";
    progress::GameWealth GameWealth;
    progress::TilesPersistency TilesPersistency;
    progress::WorldsPersistence WorldsPersistence;
    std::vector<std::string> VisitedWorlds;
    std::vector<std::string> CompletedWorlds;
    bool IsNotifyMe = false;
    bool RateUsAppeared = false;
    std::vector<RewardVideoData> RewardVideoDates;
    double CachedId = 0;  // Counts the writes.
    int TutorialStep = 0;
    bool TutorialActive = true;
    std::uint32_t SessionIndex = 0;
    bool IsAcceptGDPR = false;
    bool IsTileDataWasOptimized = false;
    int LastCompletedTilesForAD = 0;
    std::optional<std::vector<UnansweredClaim>> UnansweredClaims;  // Absent while there are none.
    // The bonuses of the last claims that this record paid, the latest last, noted in the write that pays: a claim
    // that another copy of the record still holds for one of them is already paid here. Absent while none was paid.
    std::optional<std::vector<std::int64_t>> PaidClaims;
    // The id of the server's copy that this record was last read from or written as, which its next write may replace.
    // Empty when it may replace none (a new record, or one that gave way to the server's copy); absent when unknown,
    // as in a record stored before copies had ids.
    std::optional<std::string> ServerCopyId;
    // The id that a record which may replace no copy writes itself under, every time, until the server is known to hold
    // it. Kept with the record, so that a copy of this id found after a kill, whose write was never answered, is known
    // as this record's own.
    std::optional<std::string> PendingCopyId;
    // The id of the server's copy that this record gave way to, which the next launch takes in its place. Absent while
    // it has not.
    std::optional<std::string> GaveWayTo;
    // The install, one data folder of the device, that sent this copy to the server, so that a launch can tell a copy
    // of its own from another install's. Each write sets it in what it sends; a record taken from the server keeps the
    // writer of that copy until then. Absent in a copy that an older game wrote.
    std::optional<std::string> WrittenBy;

    // The feature's own record, made on first use. Null only where a null was stored.
    // Throws InvalidCastException when the stored record is of another class.
    template <std::derived_from<IFeatureData> T>
    std::shared_ptr<T> GetFeatureData(const core::IFeature& feature) {
        const auto* stored = Find(FeaturesData, feature.Id());
        if (!stored) {
            return ApplyFallBack<T>(feature);
        }
        if (const auto plain = std::dynamic_pointer_cast<PlainFeatureData>(*stored)) {
            const auto converted = ApplyFallBack<T>(feature);
            return plain->TryConvert(ValueRef::To(*converted)) ? converted : ApplyFallBack<T>(feature);
        }
        const auto record = std::dynamic_pointer_cast<T>(*stored);
        if (*stored && !record) {
            throw InvalidCastException("the saved record of " + feature.Id() + " is of another class");
        }
        return record;
    }

    template <std::derived_from<IFeatureData> T>
    std::shared_ptr<T> ResetFeatureData(const core::IFeature& feature) {
        return ApplyFallBack<T>(feature);
    }

    // Forgets the oldest once this many are kept. A copy that comes back holding a claim is one that missed at most
    // these last payments.
    static constexpr std::size_t kPaidClaimsKept = 1000;

    // Notes that this record has paid the claim of that bonus, which it holds no longer.
    void NotePaid(std::int64_t bonusId);
    bool HasPaid(std::int64_t bonusId) const;

    // For a record from the disk or the server: brings counts that no game could have written back within bounds.
    void Repair();

    void Fields(FieldList& fields);

private:
    template <class T>
    std::shared_ptr<T> ApplyFallBack(const core::IFeature& feature) {
        const auto record = std::make_shared<T>();
        AddToFeatureData(feature, record);
        return record;
    }

    void AddToFeatureData(const core::IFeature& feature, std::shared_ptr<IFeatureData> data);
};

}  // namespace brim::progress
