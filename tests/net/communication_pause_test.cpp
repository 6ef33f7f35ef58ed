#include "net/rpc/communication_pause.h"

#include "support/engine_test.h"

namespace brim::net {
namespace {

class CommunicationPauseTest : public test::EngineTest {
protected:
    double Left() const { return _pause->AllowanceLeft().value_or(TimeSpan::FromSeconds(-1)).TotalSeconds(); }

    const std::shared_ptr<CommunicationPause> _pause = std::make_shared<CommunicationPause>();
};

constexpr auto kCall = TimeSpan::FromSeconds(10);

// The player waits on the server only while it is asked: the game's own work in between spends nothing, two calls
// under way at once spend the time once, and the last call is cut where the allowance ends.
TEST_F(CommunicationPauseTest, AnAllowanceIsSpentOnlyWhileTheServerIsAsked) {
    const ServerAllowance allowance(_pause, TimeSpan::FromSeconds(12));
    RunFor(20);
    EXPECT_NEAR(Left(), 12, 0.05);
    {
        const ServerExchange first(_pause, kCall);
        RunFor(3);
        const ServerExchange second(_pause, kCall);
        RunFor(3);
    }
    RunFor(5);
    EXPECT_NEAR(Left(), 6, 0.05);

    std::optional<ServerExchange> last(std::in_place, _pause, kCall);
    EXPECT_NEAR(last->Timeout().TotalSeconds(), 6, 0.05);
    EXPECT_TRUE(last->IsCut());
    RunFor(6.1);
    EXPECT_TRUE(_pause->IsPaused());
    last.reset();
    EXPECT_TRUE(_pause->IsPaused()) << "the calls after it are refused until the allowance ends";
}

// A cover that takes over from another in the same frame continues its wait; once the player has had a moment, the
// next cover has a whole allowance again.
TEST_F(CommunicationPauseTest, ACoverThatTakesOverAtOnceHasOnlyWhatWasLeft) {
    std::optional<ServerAllowance> first(std::in_place, _pause, CommunicationPause::kScreenAllowance);
    {
        const ServerExchange call(_pause, kCall);
        RunFor(9);
    }
    first.reset();
    std::optional<ServerAllowance> next(std::in_place, _pause, CommunicationPause::kScreenAllowance);
    EXPECT_NEAR(Left(), 1, 0.05);
    next.reset();
    EXPECT_FALSE(_pause->AllowanceLeft());

    Step();
    const ServerAllowance later(_pause, CommunicationPause::kScreenAllowance);
    EXPECT_NEAR(Left(), 10, 0.05);
    const ServerExchange call(_pause, kCall);
    EXPECT_FALSE(call.IsCut()) << "the first call of a screen has its whole time-out";
}

// While a screen waits on the player, the calls have their own time-outs and nothing is spent.
TEST_F(CommunicationPauseTest, AHeldAllowanceCutsNothingAndKeepsWhatWasLeft) {
    const ServerAllowance allowance(_pause, TimeSpan::FromSeconds(4));
    const ServerExchange call(_pause, kCall);
    RunFor(1);
    _pause->HoldAllowance();
    RunFor(30);
    EXPECT_FALSE(_pause->IsPaused());
    const ServerExchange meanwhile(_pause, kCall);
    EXPECT_FALSE(meanwhile.IsCut());
    _pause->ResumeAllowance();
    EXPECT_NEAR(Left(), 3, 0.05);
}

}  // namespace
}  // namespace brim::net
