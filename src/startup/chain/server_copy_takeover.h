#pragma once

#include <memory>

#include "engine/core/object.h"

namespace brim::net {
class IUserDataService;
}
namespace brim::progress {
class ILocalPlayerProgressDataService;
struct PlayerProgressData;
}  // namespace brim::progress

namespace brim::startup {

// A record that gives way to the server's copy in the middle of a session holds play that the server will never keep,
// so the game starts again at once, and its launch takes that copy as every launch does, with what the device is still
// owed carried over. A launch that takes a copy in place of a stored record that may replace no copy, as one that gave
// way or a reinstall's that could not read the copy, says so once the game is up; so does one that takes the place of
// a record that an older game saved, which only another install's copy can outdo.
class ServerCopyTakeover final : public Object {
public:
    static constexpr auto kNotice = "Your progress from another device was loaded";

    ServerCopyTakeover(std::shared_ptr<net::IUserDataService> userData,
                       std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
        : _userData(std::move(userData)), _progress(std::move(progress)) {}

    // Before the launch chooses between the device's record and the server's copy.
    void NoteLaunchRecord();

    // Once the launch is over: tells of a copy taken, and from now on starts again when the record in play gives way.
    void Watch();

private:
    void OnGaveWay(const progress::PlayerProgressData& record);

    const std::shared_ptr<net::IUserDataService> _userData;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    // The record that the launch found, and whether it was stored and may replace no copy, or came from an older game.
    std::weak_ptr<progress::PlayerProgressData> _launchRecord;
    bool _isTakenOnlyByAnotherCopy = false;
};

}  // namespace brim::startup
