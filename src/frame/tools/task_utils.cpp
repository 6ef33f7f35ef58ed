#include "frame/tools/task_utils.h"

#include "engine/time/timer.h"

namespace brim::frame {

Task<> TaskUtils::WrapAnimationWithTimer(std::function<AnyTask()> func, TimeSpan time) {
    try {
        const auto animation = func();
        animation.OnSettled([animation] { animation.Error(); });  // Seen, and so not reported as unhandled.
        co_await WhenAny({animation, Delay(time)});
    } catch (const OperationCanceledException&) {
        co_return;
    }
}

}  // namespace brim::frame
