/*
 * Keeps one record of the current frame and answers the time queries from it. Advance rewrites
 * that record and adds to the real time, so the readings change there and otherwise stand still,
 * apart from a calendar that follows the system's clock. The calendar is a source of ticks plus an
 * offset, and SetNow changes the offset alone.
 */
#include "engine/time/clock.h"

#include <algorithm>
#include <atomic>
#include <chrono>

namespace brim::engine {
namespace {

constexpr auto kLongestGameFrame = TimeSpan::FromSeconds(1.0 / 3);

struct FrameTime {
    TimeSpan Delta;
    TimeSpan UnscaledDelta;
    TimeSpan WallDelta;
    TimeSpan Game;
    int Count = 0;
    float Scale = 1;
};

FrameTime frame;
// These three are atomic because UtcNow may be read from any thread; the frame record has no such
// guard.
std::atomic<bool> drivenByHand = false;
std::atomic<std::int64_t> realTicks = 0;
std::atomic<std::int64_t> calendarOffset = DateTime::UnixEpoch().Ticks();

std::int64_t SourceTicks() {
    using Ticks = std::chrono::duration<std::int64_t, std::ratio<1, TimeSpan::kTicksPerSecond>>;
    return drivenByHand
               ? realTicks.load()
               : std::chrono::duration_cast<Ticks>(std::chrono::system_clock::now().time_since_epoch()).count();
}

}  // namespace

DateTime DateTime::UtcNow() {
    return FromTicks(SourceTicks() + calendarOffset, DateTimeKind::Utc);
}

namespace game_clock {

float DeltaTime() {
    return static_cast<float>(frame.Delta.TotalSeconds());
}

float UnscaledDeltaTime() {
    return static_cast<float>(frame.UnscaledDelta.TotalSeconds());
}

float WallDeltaTime() {
    return static_cast<float>(frame.WallDelta.TotalSeconds());
}

TimeSpan GameTime() {
    return frame.Game;
}

TimeSpan RealTime() {
    return TimeSpan::FromTicks(realTicks);
}

int FrameCount() {
    return frame.Count;
}

float TimeScale() {
    return frame.Scale;
}

void SetTimeScale(float scale) {
    frame.Scale = std::max(scale, 0.0f);
}

void SetNow(DateTime now) {
    // Stores a difference, so the calendar runs on from the new moment instead of freezing there.
    calendarOffset = now.ToUniversalTime().Ticks() - SourceTicks();
}

void Reset(bool byHand) {
    frame = {};
    drivenByHand = byHand;
    realTicks = 0;
    calendarOffset = DateTime::UnixEpoch().Ticks();
}

void Advance(TimeSpan elapsed, TimeSpan slept) {
    frame.WallDelta = elapsed;
    frame.UnscaledDelta = elapsed - std::clamp(slept, TimeSpan(), elapsed);
    // The cap comes before the scale. With 2 s elapsed, 1.5 s slept and a scale of 2, the unscaled
    // delta is 0.5 s, capped to a third, and game time gains two thirds.
    frame.Delta = std::min(frame.UnscaledDelta, kLongestGameFrame) * frame.Scale;
    frame.Game += frame.Delta;
    ++frame.Count;
    realTicks += elapsed.Ticks();
}

bool IsDrivenByHand() {
    return drivenByHand;
}

}  // namespace game_clock
}  // namespace brim::engine
