/*
 * Takes the frame rate from local storage, where 0 counts as no choice yet. Without a choice the
 * game runs at 60 while Measure averages a hundred windows, then stores the result and applies it
 * at once.
 */
#include "core/target_frame_rate_service.h"

#include "engine/runtime.h"
#include "engine/time/clock.h"
#include "engine/time/timer.h"
#include "frame/local_storage.h"

namespace brim::core {
namespace {

constexpr auto TargetFrameRateKey = "targetFrameRate";
constexpr int kFullRate = 60;
constexpr int kHalfRate = 30;
constexpr float kSlowBelow = 50;
constexpr int kWindows = 100;
constexpr float kWindowSeconds = 1;

}  // namespace

Task<> TargetFrameRateService::Initialize(std::stop_token) {
    const int stored = _storage->GetData<int>(TargetFrameRateKey);
    Runtime::Current().TargetFrameRate = stored != 0 ? stored : kFullRate;
    if (stored == 0) {
        // Not awaited, so that start-up does not wait for the measuring.
        Measure();
    }
    return CompletedTask();
}

Task<> TargetFrameRateService::Measure() {
    float totalFps = 0;
    for (int window = 0; window < kWindows; ++window) {
        float seconds = 0;
        int frames = 0;
        // The window ends on the first frame that brings it to a second, so it usually runs
        // slightly over; dividing by the summed time evens that out.
        for (co_await EndOfFrame(); seconds < kWindowSeconds; co_await EndOfFrame()) {
            seconds += game_clock::DeltaTime();
            ++frames;
        }
        totalFps += frames / seconds;
    }
    const int rate = totalFps / kWindows < kSlowBelow ? kHalfRate : kFullRate;
    _storage->SetData(TargetFrameRateKey, rate);
    Runtime::Current().TargetFrameRate = rate;
}

}  // namespace brim::core
