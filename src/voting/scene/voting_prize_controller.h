/*
 * Declares the controller that takes one round's rewards as its argument and pays them through the
 * prize screen. SetArg has to come before the start, because Run reads the rewards at once. Run
 * carries the whole course as one coroutine, while the box's tap is handled apart from it by an
 * event.
 */
#pragma once

#include "hud/rewardflight/prize_controller.h"
#include "voting/scene/voting_other_contract.h"

namespace brim::hud {
class IAudioManager;
}  // namespace brim::hud

namespace brim::voting {

class IVotingService;

struct VotingPrizeControllerData {
    std::vector<VotingOtherRewardData> Rewards;
};

// Pays a round's gift as it opens. Claiming only flies it to the counters, and ends the screen.
class VotingPrizeController final : public hud::PrizeController,
                                    public frame::IControllerArgsProvider<VotingPrizeControllerData> {
public:
    VotingPrizeController(std::shared_ptr<IVotingService> voting, std::shared_ptr<IVotingPrizeScreen> screen,
                          std::shared_ptr<hud::IAudioManager> audio, std::shared_ptr<const hud::AtoBHelper> flights)
        : hud::PrizeController(std::move(flights)),
          _voting(std::move(voting)),
          _screen(std::move(screen)),
          _audio(std::move(audio)) {}

    void SetArg(VotingPrizeControllerData data) override { _data = std::move(data); }

private:
    // Passes the coroutine to FailOnError, so that an error in it is not lost.
    void OnStart() override { FailOnError(Run()); }
    // Hides the screen here too, since a stop before the claim never reaches the line in Run that
    // does so.
    void OnStop() override { _screen->SetActive(false); }
    void AddEventHandlers() override;
    void RemoveEventHandlers() override { _screen->BoxClicked.RemoveAll(this); }
    Task<> Run();
    // Gives both kinds in any case, so Run can fill the two items without checking how many
    // rewards came.
    std::array<progress::BrimfieldReward, 2> GenerateBrimfieldRewards() const;

    const std::shared_ptr<IVotingService> _voting;
    const std::shared_ptr<IVotingPrizeScreen> _screen;
    const std::shared_ptr<hud::IAudioManager> _audio;
    VotingPrizeControllerData _data;
};

}  // namespace brim::voting
