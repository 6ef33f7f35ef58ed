/*
 * Runs a flight from the first copy to the last landing. StartAtoB creates all copies hidden,
 * launches them with a pause between them, waits for every landing, then reports, cleans up and
 * completes. After each wait it looks at the stop token, so a stopped flight makes no further
 * callbacks.
 */
#include "hud/rewardflight/atob_controller.h"

#include "engine/anim/tween.h"
#include "engine/scene/scenes.h"
#include "hud/rewardflight/atob_item.h"

namespace brim::hud {

Task<> AtoBController::StartAtoB() {
    _host = Shared(&Scenes::ActiveRoot().AddChild(ControllerName() + "Host"));
    const auto motion = _flight.motionData ? _flight.motionData : std::make_shared<core::MotionData>();
    for (int index = 0; index < _flight.count; ++index) {
        _items.push_back(CreateItem());
    }

    std::vector<AnyTask> landings;
    for (const auto& item : _items) {
        landings.push_back(AnimationProcess(item, motion));
        // With three copies and a delay of 0.08 they leave at 0, 0.08 and 0.16 seconds. The pause
        // also follows the last copy. The tween belongs to the host.
        if (motion->StartDelay > 0) {
            co_await tween::Call(*_host, motion->StartDelay, {}).Done();
        }
        if (StopToken().stop_requested()) {
            co_return;
        }
    }
    co_await WhenAll(landings);
    if (StopToken().stop_requested()) {
        co_return;
    }
    // Each copy's onCompleteItem has already run by now, since its AnimationProcess had to finish
    // first.
    if (_flight.onCompleteAllItems) {
        _flight.onCompleteAllItems();
    }
    StopAtoB();
    Complete();
}

std::shared_ptr<AtoBItem> AtoBController::CreateItem() const {
    // Made in world units first, so that a scaled parent changes neither its size nor its sway.
    auto& copy = _configuration->Settings.MovingObjectContainer(*_host).SetPosition(_flight.segment.PointA.Point);
    if (_flight.parent) {
        copy.SetParent(*_flight.parent, true);
    }
    // Hidden until Fly activates it; otherwise the waiting copies would sit in a pile at the start
    // point.
    copy.SetActive(false);
    const auto item = copy.Get<AtoBItem>();
    item->InitBody(_flight.movingObject);
    return item;
}

Task<> AtoBController::AnimationProcess(std::shared_ptr<AtoBItem> item,
                                        std::shared_ptr<const core::MotionData> motion) {
    co_await item->Fly(_flight.segment, *motion, _flight.reverse);
    // The copy is gone before onCompleteItem runs, so the callback cannot count on it.
    item->Owner().Destroy();
    if (_flight.onCompleteItem && !StopToken().stop_requested()) {
        _flight.onCompleteItem();
    }
}

void AtoBController::StopAtoB() {
    // Copies moved under _flight.parent are no longer children of the host, so destroying the host
    // alone would leave them behind.
    for (const auto& item : _items) {
        item->Owner().Destroy();
    }
    _host->Destroy();
}

}  // namespace brim::hud
