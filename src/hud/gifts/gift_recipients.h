#pragma once

#include <cstdint>
#include <vector>

#include "engine/async/task.h"
#include "progress/record/player_progress_data.h"

namespace brim::frame {
class ControllerBase;
}

namespace brim::hud {

// What a gift pays into that is kept by a mode of the game above the hud.

// Keeps the free decoration cards that come with the rewards of a vote.
class IFreeCardsRecipient {
public:
    virtual ~IFreeCardsRecipient() = default;
    virtual void AddFreeCards(const std::vector<std::int64_t>& cardIds) = 0;
};

// Says whether a gift of Homestead tokens may be offered now: tokens wait on the server until the player can see what
// they are for.
class IHomesteadCurrencyGifts {
public:
    virtual ~IHomesteadCurrencyGifts() = default;
    virtual bool CanOfferHomesteadCurrency() const = 0;
};

// Shows what a claim has brought when it was sent before the player could see its prize, and was paid only later.
// True once it has been shown, with the counters brought up to date.
class ILatePrizeTeller {
public:
    virtual ~ILatePrizeTeller() = default;
    virtual Task<bool> Tell(frame::ControllerBase& host, progress::UnansweredClaim claim) = 0;
};

}  // namespace brim::hud
