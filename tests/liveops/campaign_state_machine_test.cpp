/*
 * Runs a state machine into a phase that it cannot make. CreateCampaign throws for it, the error
 * comes out of awaiting the run, and the start state, which the subclass hands out and keeps,
 * records its own disposal.
 */
#include "liveops/campaign/campaign_state_machine.h"

#include "engine/core/error_details.h"
#include "liveops/campaign/campaign_states.h"
#include "support/engine_test.h"

namespace brim::liveops {
namespace {

using enum CampaignState;

class StartingState final : public InitCampaignState {
public:
    void Dispose() override { IsDisposed = true; }
    bool IsDisposed = false;

protected:
    bool IsDisabledCondition() const override { return false; }
};

// Serves its first phase only, where the start leads on to NotStarted.
class FirstPhaseOnly final : public CampaignStateMachineBase {
public:
    std::shared_ptr<StartingState> Start = std::make_shared<StartingState>();

protected:
    std::shared_ptr<ICampaignState> CreateCampaign(CampaignState state) override {
        if (state == Init) {
            return Start;
        }
        // Must not return, since nothing follows it in a function that owes a state: it throws the
        // error that the test reads.
        RefuseUnservedPhase(state);
    }
};

using CampaignStateMachineTest = test::EngineTest;

TEST_F(CampaignStateMachineTest, APhaseThatTheMachineDoesNotServeEndsItsRunWithAnError) {
    const auto machine = std::make_shared<FirstPhaseOnly>();
    const auto run = machine->Execute({});
    try {
        Await(run);
        FAIL() << "the run went on";
    } catch (const NotImplementedException& error) {
        EXPECT_STREQ(error.what(), "State 'NotStarted' is not implemented!");
    }
    // The state that had been running is disposed of even though its successor could not be made.
    EXPECT_TRUE(machine->Start->IsDisposed);
}

}  // namespace
}  // namespace brim::liveops
