#pragma once

#include <concepts>
#include <cstdint>
#include <limits>
#include <memory>
#include <string>

#include "engine/core/object.h"
#include "engine/time/date_time.h"
#include "services/ads/video_reward_contract.h"

namespace brim::frame {
class ILocalStorage;
}

namespace brim::progress {
class ILocalPlayerProgressDataService;
}

namespace brim::services {

class IVideoRewardService;

// The value that a kind of reward pays, as the feature that offers the video set it.
struct IVideoRewardResult {};

struct CoinsRewardResult : IVideoRewardResult {
    float CoinsRewardValue = 0;
};

struct EnergyRewardResult : IVideoRewardResult {
    float EnergyRewardValue = 0;
};

struct HomesteadTokensRewardResult : IVideoRewardResult {
    float TokensRewardValue = 0;
};

namespace VideoReward {

// For a kind that pays no amount of its own.
struct EmptyRewardResult : IVideoRewardResult {
    std::int64_t RewardValue() const { return 0; }
};

}  // namespace VideoReward

// One kind of reward. Today's count of rewarded plays is stored on the device under the kind's name, so all
// instances share it; the cap and the value belong to whoever holds the instance.
template <std::derived_from<IVideoRewardResult> TResult>
class VideoRewardBase : public Object, public IVideoReward {
public:
    VideoRewardBase(std::shared_ptr<frame::ILocalStorage> localStorage,
                    std::shared_ptr<IVideoRewardService> videoRewardService,
                    std::shared_ptr<progress::ILocalPlayerProgressDataService> progress)
        : _localStorage(std::move(localStorage)),
          _videoRewardService(std::move(videoRewardService)),
          _progress(std::move(progress)) {}

    int PlayCountPerDate() const override { return _playCountPerDate; }
    void SetPlayCountPerDate(int count) override { _playCountPerDate = count; }
    bool CanPlayVideo() override { return CountCurrentDate() < PlayCountPerDate() && HasRewardedVideoAvailable(); }

    // Takes no notice of the cap. Until the caller pays, the video stays marked as unanswered and uncounted.
    Task<bool> ShowVideo() override;
    // Clears the mark and counts the video.
    void Paid() override;

    virtual std::string Placement() const { return {}; }
    bool HasRewardedVideoAvailable() const;
    int CountCurrentDate() const { return GetDateCount(DateTime::Now().Date()); }

    bool HasUnrewardedWatch() const override;
    bool IsRewardOwed() const override;
    void UnrewardedWatchPaid() override;

    const TResult& Result() const { return _result; }

protected:
    // Part of the stored keys.
    virtual std::string Name() const = 0;

    TResult _result;

private:
    std::string PlayCountPerDateKey() const { return Name() + "_PlayCountPerDateKey"; }
    std::string UnrewardedWatchKey() const { return Name() + "_UnrewardedWatchKey"; }
    std::string RewardOwedKey() const { return Name() + "_RewardOwedKey"; }
    void SetUnrewardedWatch(bool isUnrewarded);
    int GetDateCount(DateTime date) const;

    const std::shared_ptr<frame::ILocalStorage> _localStorage;
    const std::shared_ptr<IVideoRewardService> _videoRewardService;
    const std::shared_ptr<progress::ILocalPlayerProgressDataService> _progress;
    int _playCountPerDate = 0;
};

extern template class VideoRewardBase<CoinsRewardResult>;
extern template class VideoRewardBase<EnergyRewardResult>;
extern template class VideoRewardBase<HomesteadTokensRewardResult>;
extern template class VideoRewardBase<VideoReward::EmptyRewardResult>;

class CoinsVideoReward final : public VideoRewardBase<CoinsRewardResult> {
public:
    using VideoRewardBase::VideoRewardBase;
    std::string Name() const override { return "CoinsVideoReward"; }
    std::string Placement() const override { return "bf_coins"; }

    float RewardValue() const { return _result.CoinsRewardValue; }
    void SetRewardValue(float value) { _result.CoinsRewardValue = value; }
};

class EnergyVideoReward final : public VideoRewardBase<EnergyRewardResult> {
public:
    using VideoRewardBase::VideoRewardBase;
    std::string Name() const override { return "EnergyVideoReward"; }
    std::string Placement() const override { return "bf_energy"; }

    float RewardValue() const { return _result.EnergyRewardValue; }
    void SetRewardValue(float value) { _result.EnergyRewardValue = value; }
};

class HomesteadTokensVideoReward final : public VideoRewardBase<HomesteadTokensRewardResult> {
public:
    using VideoRewardBase::VideoRewardBase;
    std::string Name() const override { return "HomesteadTokensVideoReward"; }
    std::string Placement() const override { return "bf_home_stead_tokens"; }

    float RewardValue() const { return _result.TokensRewardValue; }
    void SetRewardValue(float value) { _result.TokensRewardValue = value; }
};

class FreeDecorationsReward final : public VideoRewardBase<VideoReward::EmptyRewardResult> {
public:
    using VideoRewardBase::VideoRewardBase;
    std::string Name() const override { return "FreeDecorationsReward"; }
    std::string Placement() const override { return "bf_free_decorations"; }
};

// Pays nothing, and has no cap.
class EmptyReward final : public VideoRewardBase<VideoReward::EmptyRewardResult> {
public:
    using VideoRewardBase::VideoRewardBase;
    std::string Name() const override { return "EmptyReward"; }
    int PlayCountPerDate() const override { return std::numeric_limits<int>::max(); }
};

}  // namespace brim::services
