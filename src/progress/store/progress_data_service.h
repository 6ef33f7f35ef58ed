#pragma once

#include <span>

#include "frame/local_storage.h"
#include "progress/record/player_progress_data.h"

namespace brim::progress {

// Holds the player's one record and writes it to the device.
class ILocalPlayerProgressDataService {
public:
    virtual ~ILocalPlayerProgressDataService() = default;

    // Start-up found no readable record, and the server had none either.
    virtual bool IsFirstLaunch() const = 0;

    // The record can be swapped for another: fetch it at each use.
    virtual std::shared_ptr<PlayerProgressData> ProgressData() const = 0;
    virtual void UpdateProgress(std::shared_ptr<PlayerProgressData> data, bool isServerData) = 0;

    // Asks for a write. All the requests of a tenth of a second share one.
    virtual void SaveProgress() = 0;

    // Makes a requested write now, for when the game may not get another frame.
    virtual void FlushProgress() = 0;

    // Writes the record at once in one step with values kept beside it, such as the mark that says a prize was given:
    // the device holds the prize and its mark, or neither. Call it in the step that credits the prize, so that no
    // other write can come between the two. Ask for OnReturn when the server is to hear of what was written: the
    // write is then on the device before the call leaves.
    virtual void SaveProgressWith(
        std::span<const frame::ILocalStorage::Entry> alongside,
        frame::ILocalStorage::Durability durability = frame::ILocalStorage::Durability::Deferred) = 0;

    virtual void ResetProgress() = 0;
};

}  // namespace brim::progress
