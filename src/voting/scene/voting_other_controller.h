#pragma once

#include <optional>

#include "engine/async/cancellation.h"
#include "frame/controllers/controller.h"
#include "net/rpc/communication_pause.h"
#include "voting/core/voting_quest.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::hud {
class IAudioManager;
class ILoadingScreenView;
}  // namespace brim::hud
namespace brim::core {
class ITimerService;
}
namespace brim::tiles {
struct BlocksLib;
}

namespace brim::voting {

class IVoteProgressBarView;
class IVotingAnalyticsService;
class IVotingService;

// Runs round after round of votes: pair by pair, then the gift, then the next round. It ends when the player leaves,
// or when the server cannot be reached; the round is kept for the next visit. Takes what analytics name as its cause.
class VotingOtherController final : public frame::ControllerWithUnitResult,
                                    public frame::IControllerArgsProvider<std::string> {
public:
    static constexpr auto PairShowDuration = TimeSpan::FromMilliseconds(1000);

    VotingOtherController(std::shared_ptr<const tiles::BlocksLib> blocksLib, std::shared_ptr<core::ITimerService> timer,
                          std::shared_ptr<IVotingService> voting, std::shared_ptr<IVotingOtherService> round,
                          std::shared_ptr<IVotingOtherBackButton> backButton,
                          std::shared_ptr<IVoteProgressBarView> progressBar,
                          std::shared_ptr<IVotingOtherPairView> pairView,
                          std::shared_ptr<IVotingAnalyticsService> analytics,
                          std::shared_ptr<hud::ILoadingScreenView> loadingScreen,
                          std::shared_ptr<IVotingOtherSkipButton> skipButton, std::shared_ptr<hud::IAudioManager> audio,
                          std::shared_ptr<IVotingQuest> quest, std::shared_ptr<net::CommunicationPause> pause);

    void SetArg(std::string triggeredBy) override { _triggeredBy = std::move(triggeredBy); }

private:
    enum class RefreshCode { Success, Failed, NoContent };

    void OnStart() override { FailOnError(Run()); }
    void OnStop() override;
    void AddEventHandlers() override;
    void RemoveEventHandlers() override;
    bool IsStopped() const { return StopToken().stop_requested(); }

    // The round.
    Task<> Run();
    Task<bool> OpenRound(bool tryRestore);
    Task<RefreshCode> Refresh(bool tryRestore);
    Task<> TryStartNextVoteRound(bool isRestore);
    Task<> FinishVoteRound(bool isRestore);
    Task<std::optional<std::vector<VotingOtherRewardData>>> SendVotes(bool isRestore);
    Task<> ShowOopsPopup();
    Task<bool> ShowConnectionLostPopup();
    void ShowBarState();
    Task<> PreloadPictures() const;

    // One pair.
    void OpenPairScreen();
    void EnablePair();
    void FillTileViews();
    VotedBlocks GenerateVotingTileViewData(const VotingTileData& tile) const;
    Task<> PairViewOnTileChosen(int choice);
    Task<> ShowChoiceAnimation(int choice, std::stop_token skip);
    Task<> FinishChoice();
    Task<> ShowNextPair();
    void SkipButtonOnClicked();
    bool IsSkipped() const { return _skip && _skip->Token().stop_requested(); }
    void SendVotingStepEnd(int choice) const;

    const std::shared_ptr<const tiles::BlocksLib> _blocksLib;
    const std::shared_ptr<core::ITimerService> _timer;
    const std::shared_ptr<IVotingService> _voting;
    const std::shared_ptr<IVotingOtherService> _round;
    const std::shared_ptr<IVotingOtherBackButton> _backButton;
    const std::shared_ptr<IVoteProgressBarView> _progressBar;
    const std::shared_ptr<IVotingOtherPairView> _pairView;
    const std::shared_ptr<IVotingAnalyticsService> _analytics;
    const std::shared_ptr<hud::ILoadingScreenView> _loadingScreen;
    const std::shared_ptr<IVotingOtherSkipButton> _skipButton;
    const std::shared_ptr<hud::IAudioManager> _audio;
    const std::shared_ptr<IVotingQuest> _quest;
    const std::shared_ptr<net::CommunicationPause> _pause;
    std::optional<net::ServerAllowance> _opening;  // The allowance of the round's first opening, under the cover.
    std::string _triggeredBy;
    VotingPairData _pairData;
    // The blocks of the pair that comes next, looked up once while the pair before it is judged.
    struct ComingPair {
        std::string Id;
        VotedBlocks Top;
        VotedBlocks Bottom;
    };
    std::optional<ComingPair> _comingPair;
    std::unique_ptr<LinkedStopSource> _skip;  // Made anew for each vote.
};

}  // namespace brim::voting
