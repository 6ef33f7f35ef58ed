#include "startup/chain/server_copy_takeover.h"

#include "core/failure_notice.h"
#include "frame/logging/logger.h"
#include "hud/panels/bottom_panel_contract.h"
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
    _isTakenOnlyByAnotherCopy = !_progress->IsFirstLaunch() && (!record->ServerCopyId || record->ServerCopyId->empty());
    _launchRecord = record;
}

void ServerCopyTakeover::Watch() {
    // The launch puts nothing but the server's copy in the place of the record.
    const auto record = _progress->ProgressData();
    if (_isTakenOnlyByAnotherCopy && _launchRecord.lock() != record) {
        // Beneath the balances that it speaks of, and above the lobby's bottom bar, which stays in reach.
        platform::ShowSystemNotice(kNotice, "", kNoticeSeconds, std::nullopt, platform::NoticeEdge::Bottom,
                                   hud::kBottomPanelHeight);
    }
    _userData->GaveWay.Add(this, &ServerCopyTakeover::OnGaveWay);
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
