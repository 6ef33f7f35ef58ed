#pragma once

namespace brim::lobby {

// The coin counter of the top panel.
class ICoinsView {
public:
    virtual ~ICoinsView() = default;
    virtual void SetCoinAmount(double amount) = 0;
    virtual void SetCoinPerMin(double amount) = 0;
};

}  // namespace brim::lobby
