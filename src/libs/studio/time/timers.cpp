/*
 * Counts seconds down on the scene helper's frame event and passes them to callbacks. A Timer is a
 * handle that shares its Count with the list in Running, so the count goes on when the handle is
 * dropped. On each frame Running advances the counts by scaled or unscaled time, then removes
 * those that are over. RunStopwatch stands apart and rewrites a label.
 */
#include "libs/studio/time/timers.h"

#include "engine/core/console.h"
#include "engine/core/per_run.h"
#include "engine/text/number_format.h"
#include "engine/time/clock.h"
#include "engine/ui/label.h"
#include "frame/scene/mu_scene_helper.h"
#include "frame/text/time_text.h"
#include "frame/tools/action_extensions.h"

namespace brim::libs {

struct Utils::Timer::Count {
    void Tick() {
        if (OnTick) {
            frame::SafeInvoke([this] { OnTick(RemainingTime); });
        }
    }

    void Advance(float seconds) {
        // At time scale 0 a count that heeds the scale stands still, and does not make up the time
        // away after a pause either.
        if (IsOver || (!IgnoreTimeScale && game_clock::TimeScale() == 0)) {
            return;
        }
        Accumulated += seconds;
        if (Accumulated >= 1) {
            // Leaves more than 0 and at most 1: 2.5 takes 2 and leaves 0.5, while 3 takes 2 and
            // leaves 1.
            const float whole = std::ceil(Accumulated) - 1;  // A last full second carries over.
            Accumulated -= whole;
            RemainingTime = TruncateToInt(static_cast<double>(RemainingTime) - whole);
            // One tick covers the whole step: with 30 left and 10.5 accumulated, OnTick is called
            // once, with 20.
            Tick();
        }
        if (RemainingTime < 1) {
            frame::SafeInvoke(OnComplete);
            // IsOver is not set back to false here, so a Dispose made inside the callback holds.
            IsOver = IsOver || RemainingTime < 1;  // The callback may have wound it up again.
        }
    }

    int RemainingTime;
    std::function<void(int)> OnTick;
    bool IgnoreTimeScale;
    std::function<void()> OnComplete;
    float Accumulated = 0;
    bool IsOver = false;
};

class Utils::Timer::Running : public Object {
public:
    Running() {
        const auto helper = frame::MuSceneHelper::HelperSceneObject();
        helper->OnUpdateFrame.Add(this, [this] { Advance(game_clock::DeltaTime(), game_clock::UnscaledDeltaTime()); });
        helper->ApplicationPause.Add(this, &Running::OnPause);
    }

    std::vector<std::shared_ptr<Count>> Counts;

private:
    void OnPause(bool paused) {
        if (paused) {
            _pausedAt = DateTime::Now();
        } else {
            const auto away = static_cast<float>((DateTime::Now() - _pausedAt).TotalSeconds());
            Advance(away, away);
        }
    }

    // Over a copy, since callbacks start and dispose timers.
    void Advance(float scaled, float unscaled) {
        // Goes from the newest count to the oldest. A timer started by a callback is not in the
        // copy and first advances on the next call.
        for (const auto& count : std::vector(Counts.rbegin(), Counts.rend())) {
            count->Advance(count->IgnoreTimeScale ? unscaled : scaled);
        }
        std::erase_if(Counts, [](const auto& count) { return count->IsOver || count->RemainingTime < 1; });
    }

    DateTime _pausedAt = DateTime::Now();
};

Utils::Timer::Timer(int remainingTime, std::function<void(int)> onTick, bool ignoreTimeScale,
                    std::function<void()> onComplete)
    : _count(new Count{std::max(remainingTime, 0), std::move(onTick), ignoreTimeScale, std::move(onComplete)}) {
    // A time of 0 or less completes inside the constructor, without a tick, and never enters the
    // list.
    if (Finished()) {
        console::Warning("Tried to start timer with non-positive time.");
        frame::SafeInvoke(_count->OnComplete);
        return;
    }
    _count->Tick();
    PerRun<Running>().Counts.push_back(_count);
}

int Utils::Timer::RemainingTime() const {
    return _count->RemainingTime;
}

void Utils::Timer::SetRemainingTime(int seconds) {
    // Accumulated is kept: with 0.4 of a second already counted, the next tick is still about 0.6
    // away.
    _count->RemainingTime = seconds;
}

void Utils::Timer::Dispose() {
    _count->IsOver = true;
}

Routine TimerTextUtil::RunStopwatch(std::shared_ptr<ui::Label> label, float startTime) {
    while (true) {
        // Worked out afresh from the game time, so late wake-ups do not add up.
        label->SetText(
            frame::TimeSpanUtil::GetMinutesFormattedTime(game_clock::GameTime() - TimeSpan::FromSeconds(startTime)));
        co_yield WaitForSeconds(1);
    }
}

}  // namespace brim::libs
