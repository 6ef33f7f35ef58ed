#pragma once

#include "core/feature.h"
#include "engine/core/event.h"
#include "frame/service.h"
#include "net/bonuses/user_bonus_dto.h"
#include "progress/record/player_progress_data.h"
#include "voting/core/voting_protocol.h"

namespace brim::voting {

struct VotingCompensationRewardConfig {
    int Packs = 0;
    float CoinsMultiplier = 0;

    void Fields(FieldList& fields) {
        fields("Packs", Packs);
        fields("CoinsMultiplier", CoinsMultiplier);
    }
};

// From "settings/voting".
struct VoteStaticData {
    std::string MapId;  // Its completed tiles are the player's votables.
    std::string CampaignId;
    VotingCompensationRewardConfig compensationRewardConfig;

    void Fields(FieldList& fields) {
        fields("MapId", MapId);
        fields("CampaignId", CampaignId);
        fields("compensationRewardConfig", compensationRewardConfig);
    }
};

// For tiles that are still pending when the quest ends.
struct VotingCompensationRewardData {
    int Coins = 0;
    int Packs = 0;
};

struct VotingBonusAdditionalData : net::BaseAdditionalData {
    std::string campaignId;
    std::string localId;  // The votable that earned the bonus.
    std::string key;

    void Fields(FieldList& fields) {
        fields("campaignId", campaignId);
        fields("localId", localId);
        fields("key", key);
    }
};

using VotingBonus = net::TypedUserBonusDto<VotingBonusAdditionalData>;

// The game's one entry into voting. It is active while it holds this campaign's progress and promises, the server's
// or else the stored ones. A call that the server did not answer gives nothing.
class IVotingService : public virtual frame::IService, public virtual core::IFeature {
public:
    virtual bool IsReadyToVote() const = 0;
    virtual bool IsCapAchieved() const = 0;

    // What is left of the cool-down.
    virtual TimeSpan CapTime() const = 0;
    virtual int CalculateCoinsReward(float multiplier) const = 0;
    virtual VotingCompensationRewardData GetCompensationReward() const = 0;

    // True when the server answered. Calls that overlap share one request.
    virtual Task<bool> UpdateUserProgress() = 0;
    virtual Task<std::shared_ptr<VoteResponse>> Vote(VotesDto votes) = 0;
    // Raises TileRewardIsReadyReminder while a tile's reward waits and its reminder has shown fewer than the most
    // times. Whoever shows the reminder counts it, so that one the player never saw is not spent.
    virtual void CheckVotingReminders() = 0;
    virtual void CountReminderShown() = 0;

    // The rest throw FeatureNotActiveException unless voting is active.

    // The server's votables, then as pending the completed tiles that it has not got yet.
    virtual std::vector<VoteItemStatus> GetItemsStatus() const = 0;
    virtual std::optional<VoteItemStatus> GetItemStatus(const std::string& id) const = 0;
    virtual VoteRewardPromise GetPromisedRewards(const std::string& id) const = 0;
    virtual std::optional<VotingBonus> GetRealRewards(const std::string& id) const = 0;
    virtual float GetTileVoteScore(const std::string& id) const = 0;
    virtual DateTime GetTilePendingDate(const std::string& id) const = 0;

    // In whole seconds.
    virtual int GetItemRewardCountdown(const std::string& id) const = 0;

    // `tileId` is the mission's number.
    virtual Task<std::shared_ptr<net::CollectUserBonusResponse>> CollectReward(std::int64_t bonusId, int tileId) = 0;

    // Collects the tile's reward and pays what the claim lists, exactly once: a claim whose answer is lost is paid
    // when it is sent again (hud::IBonusClaims). True once it is paid.
    virtual Task<bool> ClaimReward(progress::UnansweredClaim claim, int tileId) = 0;

    // A tile that does not get through is kept, and sent again until it does.
    virtual Task<std::optional<VoteItemStatus>> SendToVoting(std::string mapId, progress::Coords2D tilePos,
                                                             VotingTileData tile, std::int64_t tilePrice) = 0;
    virtual Task<std::shared_ptr<VotingPairsResponse>> GetItemsForVoting() = 0;

    Event<> ProgressUpdated;
    Event<> TileRewardIsReadyReminder;
};

}  // namespace brim::voting
