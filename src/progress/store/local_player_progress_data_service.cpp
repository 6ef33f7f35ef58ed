#include "progress/store/local_player_progress_data_service.h"

#include "engine/runtime.h"

namespace brim::progress {

namespace {

constexpr auto kSaveDelay = TimeSpan::FromMilliseconds(100);

}  // namespace

LocalPlayerProgressDataService::LocalPlayerProgressDataService(std::shared_ptr<frame::ILocalStorage> localStorage)
    : _localStorage(std::move(localStorage)) {
    Runtime::Current().Quitting.Add(this, &LocalPlayerProgressDataService::Flush);
}

Task<> LocalPlayerProgressDataService::Initialize(std::stop_token) {
    _progressData = _localStorage->GetData<std::shared_ptr<PlayerProgressData>>(ProgressPlayerPrefKey);
    _isFirstLaunch = !_progressData;
    if (_isFirstLaunch) {
        // What could not be read may still be rescued, unless the first save writes over it.
        _localStorage->SetAside(ProgressPlayerPrefKey);
        _progressData = NewRecord();
    }
    _progressData->Repair();
    return CompletedTask();
}

void LocalPlayerProgressDataService::UpdateProgress(std::shared_ptr<PlayerProgressData> data, bool isServerData) {
    if (!data) {
        throw ArgumentNullException("data");
    }
    _progressData = std::move(data);
    _progressData->Repair();
    _isFirstLaunch = _isFirstLaunch && !isServerData;
}

void LocalPlayerProgressDataService::SaveProgress() {
    // Before the record is loaded there is nothing to save, and everything to lose.
    if (_progressData && !_isTaskSaveBuffering) {
        CountWrite();
        _isTaskSaveBuffering = true;
        _saveTimer.Once(kSaveDelay, [this] { Write(frame::ILocalStorage::Durability::Deferred); });
    }
    if (Runtime::Current().IsQuitting()) {
        Flush();
    }
}

void LocalPlayerProgressDataService::SaveProgressWith(std::span<const frame::ILocalStorage::Entry> alongside,
                                                      frame::ILocalStorage::Durability durability) {
    if (!_progressData) {
        throw InvalidOperationException("The record is written before it is loaded");
    }
    // A write already asked for is this one.
    if (!std::exchange(_isTaskSaveBuffering, false)) {
        CountWrite();
    }
    _saveTimer.Stop();
    std::vector<frame::ILocalStorage::Entry> entries;
    entries.reserve(alongside.size() + 1);
    entries.emplace_back(ProgressPlayerPrefKey, *_progressData);
    entries.insert(entries.end(), alongside.begin(), alongside.end());
    _localStorage->Write(entries,
                         Runtime::Current().IsQuitting() ? frame::ILocalStorage::Durability::OnReturn : durability);
}

// A new record has seen no copy on the server, and so may replace none.
std::shared_ptr<PlayerProgressData> LocalPlayerProgressDataService::NewRecord() {
    auto record = std::make_shared<PlayerProgressData>();
    record->ServerCopyId.emplace();
    return record;
}

void LocalPlayerProgressDataService::ResetProgress() {
    _progressData = NewRecord();
    SaveProgress();
}

// The record counts its writes.
void LocalPlayerProgressDataService::CountWrite() {
    DropBlocksOfCompletedLayersOnce();
    ++_progressData->CachedId;
}

// Older records list every block that was ever coloured.
void LocalPlayerProgressDataService::DropBlocksOfCompletedLayersOnce() {
    if (std::exchange(_progressData->IsTileDataWasOptimized, true)) {
        return;
    }
    for (const auto& tile : _progressData->TilesPersistency.TileEnumerable()) {
        std::erase_if(tile->BlocksAlreadyDrawn, [&](Coords3D block) { return block.y < tile->CompletedHight; });
    }
}

void LocalPlayerProgressDataService::Write(frame::ILocalStorage::Durability durability) {
    if (std::exchange(_isTaskSaveBuffering, false)) {
        _saveTimer.Stop();
        _localStorage->Write(ProgressPlayerPrefKey, ValueRef::To(*_progressData), frame::LocalDataStorageFormat::Json,
                             durability);
    }
}

}  // namespace brim::progress
