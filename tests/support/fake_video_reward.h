/*
 * Answers a request for a video with a finished task that holds PaysOut, so a test picks the
 * outcome beforehand through its public flags.
 */
#pragma once

#include "services/ads/video_reward_contract.h"

namespace brim::test {

// A video that is over at once.
class FakeVideoReward : public services::IVideoReward {
public:
    int PlayCountPerDate() const override { return _cap; }
    // The count is stored and handed back, but does not limit CanPlayVideo.
    void SetPlayCountPerDate(int count) override { _cap = count; }
    bool CanPlayVideo() override { return IsAvailable; }
    Task<bool> ShowVideo() override { return FromResult(PaysOut); }
    void Paid() override {}
    bool HasUnrewardedWatch() const override { return false; }
    bool IsRewardOwed() const override { return false; }
    void UnrewardedWatchPaid() override {}

    bool IsAvailable = true;
    bool PaysOut = true;

private:
    int _cap = 0;
};

}  // namespace brim::test
