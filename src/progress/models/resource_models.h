#pragma once

#include <cstdint>

#include "engine/core/event.h"

namespace brim::progress {

// The three balances. Every change is saved, and none is refused: callers test for enough and for caps.
// An update without arguments changes nothing and makes the views refresh.

class ICoinsModel {
public:
    virtual ~ICoinsModel() = default;

    virtual double CoinsCollected() const = 0;
    virtual void UpdateCoins() = 0;
    virtual void UpdateCoins(double amount, bool notify) = 0;
    virtual void AddCoins(double amount, bool notify) = 0;

    Event<> CoinsChanged;
};

class IPacksModel {
public:
    virtual ~IPacksModel() = default;

    virtual int PacksCollected() const = 0;
    virtual void UpdatePacks() = 0;
    virtual void UpdatePacks(int amount, bool notify) = 0;
    virtual void AddPacks(int amount, bool notify) = 0;

    Event<> PacksChanged;
};

class IStarsModel {
public:
    virtual ~IStarsModel() = default;

    virtual int StarsCollected() const = 0;
    virtual void UpdateStars() = 0;
    virtual void AddStars(int amount, bool notify) = 0;

    Event<> StarsChanged;

    // The difference, at every change of the value, notifying or not.
    Event<int> StarsModelChanged;
};

// What is set here reaches the device with the next save.
class IUserModel {
public:
    virtual ~IUserModel() = default;

    virtual bool IsAcceptGDPR() const = 0;
    virtual void SetIsAcceptGDPR(bool accepted) = 0;
    virtual std::uint32_t SessionIndex() const = 0;
    virtual void SetSessionIndex(std::uint32_t index) = 0;
};

}  // namespace brim::progress
