#include "voting/core/voting_send_tile_service.h"

#include "voting/core/voting_helper.h"

namespace brim::voting {

void VotingSendTileService::Initialize(std::string campaignId, std::string mapId, std::stop_token stopToken) {
    // The tiles of a quest that has given way to another could never be scored where the player looks.
    if (!_campaignId.empty() && campaignId != _campaignId) {
        _cache.clear();
        _queue.clear();
        StoreCache();
    }
    _campaignId = std::move(campaignId);
    _mapId = std::move(mapId);
    _stopToken = std::move(stopToken);
    _delay = 0;
    _timer->OnUpdate.RemoveAll(this);
    _timer->OnUpdate.Add(this, &VotingSendTileService::OnTick);
}

Reply<SendToVoteItemResponse> VotingSendTileService::SendToVoting(std::string mapId, progress::Coords2D tilePos,
                                                                  VotingTileData tileData, std::int64_t tilePrice) {
    if (mapId != _mapId) {
        co_return nullptr;
    }
    const auto item = std::make_shared<VotingItemDto>(
        VotingItemDto{VotingHelper::GetTileId(tilePos), std::move(tileData), tilePrice});
    _cache.push_back(item);
    // In the write of the record that finished the tile, and on the device before the server can hear of it: a kill
    // in between would leave a tile at the vote whose mission the player has still to finish.
    const frame::ILocalStorage::Entry stored(VotingSendTileStorageKey, _cache);
    _progress->SaveProgressWith(std::span(&stored, 1), frame::ILocalStorage::Durability::OnReturn);
    co_return co_await SendOrEnqueue(item);
}

void VotingSendTileService::ResumeUploading() {
    // Once anything is held here, the store is only a copy of it.
    if (_cache.empty()) {
        _cache = _storage->GetData<std::vector<Item>>(VotingSendTileStorageKey);
        std::erase(_cache, nullptr);
        _queue.assign(_cache.begin(), _cache.end());
    }
}

Reply<SendToVoteItemResponse> VotingSendTileService::SendOrEnqueue(Item item) {
    bool wasAlreadySent = false;
    const auto reply = co_await TrySendItem(item, [&] { wasAlreadySent = true; });
    if (reply || wasAlreadySent) {
        _delay = 0;
        std::erase(_cache, item);
        StoreCache();
        ItemUploaded();
    } else {
        _queue.push_back(item);
    }
    co_return reply;
}

Reply<SendToVoteItemResponse> VotingSendTileService::TrySendItem(Item item, std::function<void()> onAlreadySent) {
    const auto isAlreadySent = [](const net::ApiResponseException& error) {
        return error.ErrorCode == net::ResponseErrorCode::AlreadySentToVote;
    };
    return net::Exec::AsyncBlock([=, this] { return _api->SendItemToVoting(_campaignId, *item); })
        .With([this](auto call) { return _strategies->RetryOnAuthException(call, nullptr, _stopToken); })
        .With([=, this](auto call) {
            return _strategies->ExecuteOnException<net::ApiResponseException>(call, onAlreadySent, isAlreadySent);
        })
        .With([this](auto call) { return _strategies->IgnoreException(call); })
        .Build();
}

void VotingSendTileService::OnTick() {
    if (_queue.empty() || --_delay > 0) {
        return;
    }
    _delay = TimeOutInSec;
    const auto item = _queue.front();
    _queue.pop_front();
    SendOrEnqueue(item);
}

}  // namespace brim::voting
