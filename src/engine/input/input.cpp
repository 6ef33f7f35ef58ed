/*
 * Queues raw input as it arrives and turns it, at each Dispatch, into what a frame can poll and
 * into calls on the pointer routers. The feeding functions only append to the queue; Dispatch
 * resets the last frame's results, then applies events in order until one has to wait. Queue,
 * touches, routers and results share one State, got through PerRun. A router lasts from its
 * touch's press to its release, while the touch stays listed until the next Dispatch.
 */
#include "engine/input/input.h"

#include <algorithm>
#include <deque>
#include <map>

#include "engine/core/per_run.h"
#include "engine/input/pointer_router.h"

namespace brim::engine::input {
namespace {

struct RawEvent {
    enum class Kind { Press, Move, Release, Wheel, BackKey, Text };

    Kind What;
    int Id = 0;
    Vec2 Position;
    float Notches = 0;
    std::string Text;
};

struct State {
    std::deque<RawEvent> Queue;
    std::map<int, PointerRouter> Routers;
    std::vector<Touch> Touches;
    Vec2 PointerPosition;
    float PinchNotches = 0;
    bool BackKey = false;
    std::string Typed;
};

Touch* TouchOf(State& state, int id) {
    const auto found = std::ranges::find(state.Touches, id, &Touch::Id);
    return found == state.Touches.end() ? nullptr : &*found;
}

// Ended touches are dropped here, one Dispatch after their release, so that pollers have had a
// frame to see them. PointerPosition is left as it was.
void BeginFrame(State& state) {
    std::erase_if(state.Touches, [](const Touch& touch) { return touch.Phase == TouchPhase::Ended; });
    for (auto& touch : state.Touches) {
        touch = {touch.Id, touch.Position, {}, TouchPhase::Stationary};
    }
    state.PinchNotches = 0;
    state.BackKey = false;
    state.Typed.clear();
}

// Whoever polls must see each press and each release, so a touch does only one of them in a frame.
bool MustWait(State& state, const RawEvent& event) {
    const auto* touch = TouchOf(state, event.Id);
    const bool isEdge = event.What == RawEvent::Kind::Press || event.What == RawEvent::Kind::Release;
    // An event that waits holds back the whole queue, which keeps the order. With a press and a
    // release of touch 1 queued together, the first Dispatch shows Began; the second makes it
    // Stationary, then Ended.
    return isEdge && touch && (touch->Phase == TouchPhase::Began || touch->Phase == TouchPhase::Ended);
}

void ApplyToTouch(State& state, const RawEvent& event) {
    auto* touch = TouchOf(state, event.Id);
    // Touch 0 sets this even when it is not down, so a mouse moved without its button is followed
    // too.
    if (event.Id == 0) {
        state.PointerPosition = event.Position;
    }
    if (!touch && event.What == RawEvent::Kind::Press) {
        state.Touches.push_back({event.Id, event.Position});
        state.Routers.try_emplace(event.Id, event.Id, event.Position).first->second.Press();
    } else if (touch && touch->Phase != TouchPhase::Ended) {
        // Adds up over the frame: moves from x 10 to 14 and on to 20 give 4 + 6 = 10. A touch that
        // began in this frame gathers a delta too, but stays Began.
        touch->Delta += event.Position - std::exchange(touch->Position, event.Position);
        if (touch->Phase == TouchPhase::Stationary && touch->Delta != Vec2()) {
            touch->Phase = TouchPhase::Moved;
        }
        state.Routers.at(event.Id).Move(event.Position);
        if (event.What == RawEvent::Kind::Release) {
            touch->Phase = TouchPhase::Ended;
            // Out of the map first, since try_emplace would keep an old router at the next press
            // with this id. The extracted node keeps the router alive until Release returns.
            state.Routers.extract(event.Id).mapped().Release();
        }
    }
}

void Apply(State& state, const RawEvent& event) {
    switch (event.What) {
        case RawEvent::Kind::BackKey: state.BackKey = true; break;
        case RawEvent::Kind::Text: state.Typed += event.Text; break;
        case RawEvent::Kind::Wheel:
            state.PointerPosition = event.Position;
            state.PinchNotches += PointerRouter::Scroll(event.Position, event.Notches) ? 0 : event.Notches;
            break;
        default: ApplyToTouch(state, event);
    }
}

}  // namespace

// Refers to the live list, which the next Dispatch changes in place: copy what must outlast the
// frame.
const std::vector<Touch>& Touches() {
    return PerRun<State>().Touches;
}

Vec2 PointerPosition() {
    return PerRun<State>().PointerPosition;
}

float PinchNotches() {
    return PerRun<State>().PinchNotches;
}

bool BackKeyReleased() {
    return PerRun<State>().BackKey;
}

const std::string& TypedText() {
    return PerRun<State>().Typed;
}

SceneObject* HitTest(Vec2 screenPoint) {
    return PointerRouter::HitTest(screenPoint);
}

void Press(int id, Vec2 position) {
    PerRun<State>().Queue.push_back({RawEvent::Kind::Press, id, position});
}

void Move(int id, Vec2 position) {
    PerRun<State>().Queue.push_back({RawEvent::Kind::Move, id, position});
}

void Release(int id, Vec2 position) {
    PerRun<State>().Queue.push_back({RawEvent::Kind::Release, id, position});
}

void Wheel(Vec2 position, float notches) {
    PerRun<State>().Queue.push_back({RawEvent::Kind::Wheel, 0, position, notches});
}

void ReleaseBackKey() {
    PerRun<State>().Queue.push_back({RawEvent::Kind::BackKey});
}

void Type(std::string text) {
    PerRun<State>().Queue.push_back({.What = RawEvent::Kind::Text, .Text = std::move(text)});
}

void Dispatch() {
    auto& state = PerRun<State>();
    BeginFrame(state);
    while (!state.Queue.empty() && !MustWait(state, state.Queue.front())) {
        const auto event = std::move(state.Queue.front());
        state.Queue.pop_front();
        Apply(state, event);
    }
}

}  // namespace brim::engine::input
