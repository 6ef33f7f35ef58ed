/*
 * Builds each wait from a test handed to PollingYield, whose routine yields null for as long as
 * that test says yes.
 */
#include "libs/studio/yields.h"

#include "engine/time/clock.h"

namespace brim::libs {
namespace {

// By value, so that the coroutine keeps the test, and any count inside it, across its yields.
Routine Poll(std::function<bool()> keepWaiting) {
    while (keepWaiting()) {
        co_yield nullptr;
    }
}

TimeSpan GameTimeIn(float seconds) {
    return game_clock::GameTime() + TimeSpan::FromSeconds(seconds);
}

}  // namespace

PollingYield::PollingYield(std::function<bool()> keepWaiting)
    : frame::MuYieldInstruction(Poll(std::move(keepWaiting))) {}

WaitForTime::WaitForTime(float seconds)
    : PollingYield([end = GameTimeIn(seconds)] { return game_clock::GameTime() < end; }) {
    if (seconds < 0) {
        throw ArgumentException("WaitForSeconds must receive a positive number.");
    }
}

// Counts down its own copy: 2 gives yes, yes, no, and 0 ends at the first test.
WaitForFrameCount::WaitForFrameCount(int count) : PollingYield([count]() mutable { return count-- > 0; }) {}

WaitForWWW::WaitForWWW(std::optional<AnyTask> request, float timeout, const std::shared_ptr<bool>& didTimeout)
    : PollingYield([=, deadline = GameTimeIn(timeout)] {
          // Comes before the deadline check, so a request that has ended never counts as timed
          // out.
          if (!request || !request->IsPending()) {
              return false;
          }
          *didTimeout = timeout > 0 && deadline < game_clock::GameTime();
          return !*didTimeout;
      }),
      _didTimeout(didTimeout) {}

}  // namespace brim::libs
