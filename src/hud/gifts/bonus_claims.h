#pragma once

#include "engine/async/task.h"
#include "engine/core/event.h"
#include "hud/gifts/gift_recipients.h"
#include "progress/record/player_progress_data.h"

namespace brim::core {
class IAtoBRewardModel;
}

namespace brim::net {
class CommunicationPause;
class IUserBonusService;
class IUserDataService;
}  // namespace brim::net

namespace brim::progress {
class ILocalPlayerProgressDataService;
}

namespace brim::hud {

// Collects bonuses on the server so that each is paid exactly once, whatever becomes of the answer. A claim is written
// down before it leaves, and forgotten in the write that pays it, which notes its bonus among the record's last paid
// ones. It leaves only once the server's copy of the record holds it too, so that a device that starts afresh from that
// copy still knows what it is owed: a claim whose record could not reach the server is kept, and its bonus is not
// collected yet. One that got no answer is sent again by `Settle`, which first brings the server's copy up to date in
// the same way: the server answers a bonus that it has already given out with the same receipt. A claim that the server
// refuses, as a bonus that it never granted to this player, is forgotten unpaid. A claim that could not leave at all,
// because the server's calls were paused after it had stalled, goes as soon as the server answers again, with nobody
// waiting, unless the player has yet to be shown its prize.
class IBonusClaims {
public:
    virtual ~IBonusClaims() = default;

    // True once the server has taken the bonus and its rewards are credited. No counter is told, so that a flight can
    // count it up.
    virtual Task<bool> Claim(progress::UnansweredClaim claim) = 0;

    // Sends every claim that got no answer once more. Gives those that are now credited; no counter is told.
    virtual Task<std::vector<progress::UnansweredClaim>> Settle() = 0;
};

// Tells of a claim paid when no one waited for it, once its rewards are credited and their models have told of them, so
// that the counters show them.
class LatePayments : public Object {
public:
    Event<const progress::UnansweredClaim&> Paid;
};

class BonusClaims : public Object, public IBonusClaims {
public:
    // The cards come with the rewards of a vote, and so only where Homestead is installed.
    BonusClaims(std::shared_ptr<net::IUserBonusService> bonuses, std::shared_ptr<net::IUserDataService> userData,
                std::shared_ptr<net::CommunicationPause> pause,
                std::shared_ptr<progress::ILocalPlayerProgressDataService> progress,
                std::vector<std::shared_ptr<core::IAtoBRewardModel>> models,
                std::vector<std::shared_ptr<IFreeCardsRecipient>> cards, std::shared_ptr<LatePayments> latePayments)
        : _bonuses(std::move(bonuses)),
          _userData(std::move(userData)),
          _pause(std::move(pause)),
          _progress(std::move(progress)),
          _models(std::move(models)),
          _cards(std::move(cards)),
          _latePayments(std::move(latePayments)) {}

    Task<bool> Claim(progress::UnansweredClaim claim) override;
    Task<std::vector<progress::UnansweredClaim>> Settle() override;

private:
    // Delivers the record and sends each claim that waits in it, or only those whose prize the player has seen.
    // Gives those that are now credited.
    Task<std::vector<progress::UnansweredClaim>> SendWaiting(bool withUnseen, bool isWatched);
    // As soon as the server answers again after a stall, unless a wait for that runs already.
    Task<> SendWhenTheServerIsBack();
    Task<bool> Deliver(bool isWatched);
    bool HasSeenWaiting() const;
    void TellPaid(const progress::UnansweredClaim& claim) const;
    Task<bool> Send(std::int64_t bonusId);
    bool IsWaiting(std::int64_t bonusId) const;
    bool IsDelivered(const progress::UnansweredClaim& claim) const;
    std::vector<progress::UnansweredClaim>& Unanswered() const;
    void Write() const;
    void Pay(const progress::UnansweredClaim& claim) const;

    const std::shared_ptr<net::IUserBonusService> _bonuses;
    const std::shared_ptr<net::IUserDataService> _userData;
    const std::shared_ptr<net::CommunicationPause> _pause;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    const std::vector<std::shared_ptr<core::IAtoBRewardModel>> _models;
    const std::vector<std::shared_ptr<IFreeCardsRecipient>> _cards;
    const std::shared_ptr<LatePayments> _latePayments;
    // The claims of the last record that the server is known to have stored, as that record had them.
    std::vector<std::string> _delivered;
    bool _waitsForTheServer = false;
};

}  // namespace brim::hud
