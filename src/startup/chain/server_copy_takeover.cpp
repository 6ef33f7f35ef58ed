#include "startup/chain/server_copy_takeover.h"

#include "core/failure_notice.h"
#include "frame/logging/logger.h"
#include "hud/panels/bottom_panel_contract.h"
#include "net/account/install_identity.h"
#include "net/account/user_data_contract.h"
#include "platform/system_notice.h"
#include "progress/store/progress_data_service.h"

namespace brim::startup {
namespace {

const auto Log = frame::LogManager::GetLogger("ServerCopyTakeover");

// Counted from the end of the launch, while the first screen may still be coming in.
constexpr float kNoticeSeconds = 8;

}  // namespace

void ServerCopyTakeover::NoteLaunchRecord() {
    const auto record = _progress->ProgressData();
    _launchRecord = record;
    _isStored = !_progress->IsFirstLaunch();
    _launchCopyId = record->ServerCopyId;
    _launchPendingCopyId = record->PendingCopyId;
    _hadGivenWay = record->GaveWayTo.has_value();
}

void ServerCopyTakeover::Watch() {
    // A first launch has no play of its own to lose; after that the launch puts nothing but the server's copy in the
    // place of the record.
    const auto record = _progress->ProgressData();
    if (_isStored && _launchRecord.lock() != record && IsTakenFromAnotherInstall(*record)) {
        // Beneath the balances that it speaks of, and above the lobby's bottom bar, which stays in reach.
        platform::ShowSystemNotice(kNotice, "", kNoticeSeconds, std::nullopt, platform::NoticeEdge::Bottom,
                                   hud::kBottomPanelHeight);
    }
    _userData->GaveWay.Add(this, &ServerCopyTakeover::OnGaveWay);
}

// The launch took this copy in place of the record that it found.
bool ServerCopyTakeover::IsTakenFromAnotherInstall(const progress::PlayerProgressData& copy) {
    // A record that an older game saved, which knew nothing of copies, gives way only to a copy that another install
    // has gone on from, or to one with more saves, which an older game may have written.
    if (!_launchCopyId) {
        return true;
    }
    // A record gives way in play only to a copy that did not grow from it: another install's.
    if (_hadGivenWay) {
        return true;
    }
    // A copy that this install wrote, whose answer was lost or whose record never reached the file, follows on from
    // the record: one that a new record wrote under its own id, or one that names this install. A copy that names
    // another install, or none, as an older game's, may hold anything.
    const bool isPending = _launchPendingCopyId && copy.ServerCopyId == _launchPendingCopyId;
    return !isPending && copy.WrittenBy != _install->Id();
}

void ServerCopyTakeover::OnGaveWay(const progress::PlayerProgressData& record) {
    if (&record != _progress->ProgressData().get()) {
        return;
    }
    Log.Warn("The record in play gave way to the server's copy: the game starts again from that copy.");
    // The quit writes the record as it stands, marked so: a launch after a kill in this moment takes the copy too.
    core::StartAgain();
}

}  // namespace brim::startup
