#pragma once

#include <cstdint>
#include <vector>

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

}  // namespace brim::hud
