#pragma once

#include "engine/async/task.h"

namespace brim::services {

// One kind of reward that a watched video pays.
class IVideoReward {
public:
    virtual ~IVideoReward() = default;

    // The daily cap, which whoever offers the video sets.
    virtual int PlayCountPerDate() const = 0;
    virtual void SetPlayCountPerDate(int count) = 0;

    // Today's plays are below the cap, and a video is ready.
    virtual bool CanPlayVideo() = 0;

    // True when the video was watched to its reward. The answer is stored only as the caller pays for it.
    virtual Task<bool> ShowVideo() = 0;

    // Call in the step that credits what an answered video pays: the answer reaches the device in one write with the
    // record that holds the prize, so that a game killed at any moment has paid it, or finds it owed.
    virtual void Paid() = 0;

    // Set from the start of a video until it is paid for: found at any other time, it tells of a video whose answer
    // came too late to be paid, or never came, as when the game ended while it played.
    virtual bool HasUnrewardedWatch() const = 0;
    // Set once the video has answered with its reward, until it is paid for: found at any other time, the prize is
    // owed, as when the game ended between the answer and the payment.
    virtual bool IsRewardOwed() const = 0;
    // For a watch paid later: clears both marks in one write with the record that holds the prize, and counts the
    // play when it had answered with its reward.
    virtual void UnrewardedWatchPaid() = 0;
};

}  // namespace brim::services
