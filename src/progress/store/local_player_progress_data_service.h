#pragma once

#include "engine/time/timer.h"
#include "frame/local_storage.h"
#include "frame/service.h"
#include "progress/store/progress_data_service.h"

namespace brim::progress {

// Loads the record at start-up and writes it back. One tap makes several models ask for a save, so a write waits a
// tenth of a second for the rest, and then reaches the disk from a worker thread; when the game is quitting, or a
// flush is asked for, it waits for nothing and is on the disk on return.
class LocalPlayerProgressDataService : public Object, public ILocalPlayerProgressDataService, public frame::IService {
public:
    static constexpr char ProgressPlayerPrefKey[] = "Player_Progress_2";

    explicit LocalPlayerProgressDataService(std::shared_ptr<frame::ILocalStorage> localStorage);
    ~LocalPlayerProgressDataService() override { Flush(); }

    Task<> Initialize(std::stop_token stopToken) override;

    bool IsFirstLaunch() const override { return _isFirstLaunch; }
    std::shared_ptr<PlayerProgressData> ProgressData() const override { return _progressData; }
    void UpdateProgress(std::shared_ptr<PlayerProgressData> data, bool isServerData) override;
    void SaveProgress() override;
    void FlushProgress() override { Flush(); }
    void SaveProgressWith(
        std::span<const frame::ILocalStorage::Entry> alongside,
        frame::ILocalStorage::Durability durability = frame::ILocalStorage::Durability::Deferred) override;
    void ResetProgress() override;

private:
    static std::shared_ptr<PlayerProgressData> NewRecord();
    void DropBlocksOfCompletedLayersOnce();
    void CountWrite();
    void Flush() { Write(frame::ILocalStorage::Durability::OnReturn); }
    void Write(frame::ILocalStorage::Durability durability);

    std::shared_ptr<frame::ILocalStorage> _localStorage;
    std::shared_ptr<PlayerProgressData> _progressData;
    bool _isFirstLaunch = false;
    bool _isTaskSaveBuffering = false;
    Timer _saveTimer;
};

}  // namespace brim::progress
