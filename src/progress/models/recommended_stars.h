#pragma once

#include <cstdint>
#include <memory>

namespace brim::progress {

// A way of telling how many stars the player can afford to go for on a tile.
class IRecommendWay {
public:
    virtual ~IRecommendWay() = default;
    virtual void CalculateRecommendedStars(int remainingBlocks) = 0;

    int RecommendedStarsAmount = 0;
};

// One number of stars when the coins more than cover the remaining decorations, and another when they do not.
template <int Affordable, int Otherwise>
class RecommendByCoins : public IRecommendWay {
public:
    RecommendByCoins(double currentPaidCoinsAmount, std::int64_t decorationCost)
        : _coins(currentPaidCoinsAmount), _decorationCost(decorationCost) {}

    void CalculateRecommendedStars(int remainingBlocks) override {
        RecommendedStarsAmount =
            _coins > static_cast<double>(remainingBlocks * _decorationCost) ? Affordable : Otherwise;
    }

private:
    double _coins;
    std::int64_t _decorationCost;
};

using FullRecommendedStars = RecommendByCoins<3, 0>;
using SecondRecommendedStar = RecommendByCoins<2, 1>;

struct RecommendedStarsManager {
    int RecommendedStarsAmount() const { return RecommendStarsWay->RecommendedStarsAmount; }
    void ExecuteRecommendWay(int remainingBlocks) const {
        RecommendStarsWay->CalculateRecommendedStars(remainingBlocks);
    }

    std::shared_ptr<IRecommendWay> RecommendStarsWay;
};

}  // namespace brim::progress
