#pragma once

#include <deque>

#include "core/timer_service.h"
#include "frame/local_storage.h"
#include "net/recovery/execution_strategies.h"
#include "progress/store/progress_data_service.h"
#include "voting/core/voting_api.h"

namespace brim::voting {

// Gets each finished tile to the server, however long that takes: it is stored until the server has it.
class IVotingSendTileService {
public:
    virtual ~IVotingSendTileService() = default;

    virtual void Initialize(std::string campaignId, std::string mapId, std::stop_token stopToken) = 0;

    // Null for a tile of another map, one that the server already had, and one that has to wait.
    virtual Reply<SendToVoteItemResponse> SendToVoting(std::string mapId, progress::Coords2D tilePos,
                                                       VotingTileData tileData, std::int64_t tilePrice) = 0;

    // Takes up what an earlier run of the game left undelivered.
    virtual void ResumeUploading() = 0;

    Event<> ItemUploaded;
};

class VotingSendTileService : public Object, public IVotingSendTileService {
public:
    static constexpr int TimeOutInSec = 30;
    static constexpr const char* VotingSendTileStorageKey = "VotingSendTileStorageKey";

    VotingSendTileService(std::shared_ptr<core::ITimerService> timer, std::shared_ptr<IVotingApi> api,
                          std::shared_ptr<net::IExecutionStrategies> strategies,
                          std::shared_ptr<frame::ILocalStorage> storage,
                          std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
        : _timer(std::move(timer)),
          _api(std::move(api)),
          _strategies(std::move(strategies)),
          _storage(std::move(storage)),
          _progress(std::move(progress)) {}

    void Initialize(std::string campaignId, std::string mapId, std::stop_token stopToken) override;
    Reply<SendToVoteItemResponse> SendToVoting(std::string mapId, progress::Coords2D tilePos, VotingTileData tileData,
                                               std::int64_t tilePrice) override;
    void ResumeUploading() override;

private:
    using Item = std::shared_ptr<VotingItemDto>;

    Reply<SendToVoteItemResponse> SendOrEnqueue(Item item);
    Reply<SendToVoteItemResponse> TrySendItem(Item item, std::function<void()> onAlreadySent);
    void OnTick();
    void StoreCache() { _storage->SetData(VotingSendTileStorageKey, _cache); }

    std::shared_ptr<core::ITimerService> _timer;
    std::shared_ptr<IVotingApi> _api;
    std::shared_ptr<net::IExecutionStrategies> _strategies;
    std::shared_ptr<frame::ILocalStorage> _storage;
    std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    std::vector<Item> _cache;  // All that is undelivered.
    std::deque<Item> _queue;   // Those of them that are not on their way.
    int _delay = 0;            // Ticks to the next retry.
    std::string _campaignId;
    std::string _mapId;
    std::stop_token _stopToken;
};

}  // namespace brim::voting
