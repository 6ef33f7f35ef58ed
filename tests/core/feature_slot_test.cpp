/*
 * Checks the order in which a slot hands out its starters, and that adding one during a walk is
 * harmless. The starters append letters to a string, so the finished string shows the order of the
 * calls.
 */
#include "core/feature_slot.h"

#include <string>

#include <gtest/gtest.h>

#include "frame/controllers/controller.h"

namespace brim::core {
namespace {

using Slot = FeatureSlot<void(frame::ControllerBase&, std::string&)>;

struct Host final : frame::ControllerBase {
    void OnStart() override {}
};

std::string Walk(const Slot& slot) {
    const auto host = std::make_shared<Host>();
    std::string started;
    // InOrder is called once per walk, so what it gives must stay valid while a starter adds to
    // the slot.
    for (const auto& start : slot.InOrder()) {
        start(*host, started);
    }
    return started;
}

Slot::Starter Appends(char name) {
    return [name](frame::ControllerBase&, std::string& started) { started += name; };
}

TEST(FeatureSlotTest, StartsByPlaceAndKeepsTheOrderOfAddingWithinOne) {
    Slot slot;
    EXPECT_EQ(Walk(slot), "");
    slot.Add(30, Appends('c'));
    slot.Add(10, Appends('a'));
    slot.Add(20, Appends('b'));
    // Shares place 10 with 'a' and was added later, so it comes second there, although 'b' at 20
    // was added before it.
    slot.Add(10, Appends('A'));
    slot.Add(-5, Appends('0'));
    EXPECT_EQ(Walk(slot), "0aAbc");
}

TEST(FeatureSlotTest, AStarterThatAddsToTheSlotDoesNotDisturbTheWalk) {
    Slot slot;
    slot.Add(10, [&slot](frame::ControllerBase&, std::string& started) {
        started += 'a';
        // Place 5 lies before the running starter, so x misses this walk and leads the next. The
        // second walk adds another x, which would show in a third.
        slot.Add(5, Appends('x'));
    });
    slot.Add(20, Appends('b'));
    EXPECT_EQ(Walk(slot), "ab");
    EXPECT_EQ(Walk(slot), "xab");
}

}  // namespace
}  // namespace brim::core
