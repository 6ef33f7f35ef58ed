#pragma once

#include <memory>
#include <optional>
#include <string>

#include "engine/core/object.h"

namespace brim::net {
class InstallIdentity;
class IUserDataService;
}  // namespace brim::net
namespace brim::progress {
class ILocalPlayerProgressDataService;
struct PlayerProgressData;
}  // namespace brim::progress

namespace brim::startup {

// A record that gives way to the server's copy in the middle of a session holds play that the server will never keep,
// so the game starts again at once, and its launch takes that copy as every launch does, with what the device is still
// owed carried over. A launch that puts another install's copy in the place of a stored record says so once the game
// is up: the record may have held play that the copy has not, and the player is to know where the progress came from.
// The record's own write that comes back, after a kill kept the record from before it, is no news.
class ServerCopyTakeover final : public Object {
public:
    static constexpr auto kNotice = "Your progress from another device was loaded";

    ServerCopyTakeover(std::shared_ptr<net::IUserDataService> userData,
                       std::shared_ptr<progress::ILocalPlayerProgressDataService> progress,
                       std::shared_ptr<net::InstallIdentity> install)
        : _userData(std::move(userData)), _progress(std::move(progress)), _install(std::move(install)) {}

    // Before the launch chooses between the device's record and the server's copy.
    void NoteLaunchRecord();

    // Once the launch is over: tells of a copy taken, and from now on starts again when the record in play gives way.
    void Watch();

private:
    bool IsTakenFromAnotherInstall(const progress::PlayerProgressData& record);
    void OnGaveWay(const progress::PlayerProgressData& record);

    const std::shared_ptr<net::IUserDataService> _userData;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    const std::shared_ptr<net::InstallIdentity> _install;
    // The record that the launch found, and what it knew of the server's copies.
    std::weak_ptr<progress::PlayerProgressData> _launchRecord;
    bool _isStored = false;
    std::optional<std::string> _launchCopyId;
    std::optional<std::string> _launchPendingCopyId;
    bool _hadGivenWay = false;
};

}  // namespace brim::startup
