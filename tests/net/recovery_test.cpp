/*
 * Checks how the execution strategies recover from failed calls: by a new login, by repeating
 * while there is no internet, or by a handler that supplies a value. Failing builds a scripted
 * call that counts its runs in Calls, and the strategies log in through CountingLogin, so a test
 * judges a strategy by its result and by the two counters. Building a scripted call clears both
 * counters, so they have to be read before the next one is built.
 */
#include "net/account/login_contract.h"
#include "net/recovery/execution_strategies.h"
#include "support/engine_test.h"

namespace brim::net {
namespace {

struct CountingLogin : ILoginService {
    Task<bool> Authenticate() override {
        ++Count;
        // A null Failure means the login succeeds. The attempt is counted either way.
        return Failure ? FromException<bool>(Failure) : FromResult(true);
    }

    int Count = 0;
    std::exception_ptr Failure;
};

class RecoveryTest : public test::EngineTest {
protected:
    static constexpr int kAnswer = 1;
    static constexpr int kDefault = -1;

    static std::exception_ptr Code(std::int64_t code) {
        return std::make_exception_ptr(ApiResponseException("", code));
    }

    // Fails with each of the errors in turn, and then answers.
    AsyncCall<int> Failing(std::vector<std::exception_ptr> errors) {
        Calls = Login->Count = 0;
        return [this, errors] {
            // Calls goes up before the comparison: with one error, run 1 fails with errors[0] and
            // run 2 answers. The errors are captured by copy because the call outlives the
            // parameter.
            return ++Calls <= std::ssize(errors) ? FromException<int>(errors[Calls - 1]) : FromResult(kAnswer);
        };
    }

    const std::exception_ptr NoResponse = std::make_exception_ptr(NoResponseException("none"));
    std::shared_ptr<CountingLogin> Login = std::make_shared<CountingLogin>();
    ExecutionStrategies Strategies{Login};
    int Calls = 0;
};

TEST_F(RecoveryTest, LogsInAgainForAuthErrorsOnly) {
    EXPECT_EQ(Strategies.RetryOnAuthException(Failing({Code(-1104)}), kDefault).Result(), kAnswer);
    EXPECT_EQ(std::pair(Calls, Login->Count), std::pair(2, 1));

    // A login follows the second failure too, but no third run: two calls, two logins, then the
    // default.
    EXPECT_EQ(Strategies.RetryOnAuthException(Failing({Code(-1102), Code(-1102)}), kDefault).Result(), kDefault);
    EXPECT_EQ(std::pair(Calls, Login->Count), std::pair(2, 2));

    EXPECT_THROW(Strategies.RetryOnAuthException(Failing({Code(40405)})).Result(), ApiResponseException);
    EXPECT_EQ(std::pair(Calls, Login->Count), std::pair(1, 0));

    const std::stop_source stopped;
    stopped.request_stop();
    // A stop requested beforehand does not prevent the first run, only the login and the repeat.
    EXPECT_EQ(Strategies.RetryOnAuthException(Failing({Code(-1104)}), kDefault, stopped.get_token()).Result(),
              kDefault);
    EXPECT_EQ(std::pair(Calls, Login->Count), std::pair(1, 0));

    Login->Failure = NoResponse;
    EXPECT_THROW(Strategies.RetryOnAuthException(Failing({Code(-1104)})).Result(), NoResponseException);
}

TEST_F(RecoveryTest, RetriesWithoutInternetWhileTheConditionHolds) {
    const auto garbled = std::make_exception_ptr(BadResponseException("garbled"));
    // Read after a failure: true at Calls 1 and 2, false at 3, so the third failure ends in the
    // default.
    const auto twice = [this] { return FromResult(Calls < 3); };
    EXPECT_EQ(
        Strategies.RetryIfNoInternetWithCondition(Failing({NoResponse, garbled, NoResponse}), twice, kDefault).Result(),
        kDefault);
    EXPECT_EQ(Calls, 3);
    EXPECT_THROW(Strategies.RetryIfNoInternetWithCondition(Failing({Code(1)}), twice).Result(), ApiResponseException);
}

TEST_F(RecoveryTest, AnOuterLayerSeesOnlyWhatTheInnerLetsPass) {
    std::string handled;
    // The first layer listed is the inner one. Code 1 passes its filter and gives 10; code 2 does
    // not, so the outer layer gives 20.
    const auto strategy = Exec::CreateStrategy<int>({
        [&](auto call) {
            return Strategies.ExecuteOnException<ApiResponseException>(
                call, [&] { return handled += "inner ", Yield(); },
                [](const auto& error) { return error.ErrorCode == 1; }, 10);
        },
        [&](auto call) {
            return Strategies.ExecuteOnRecoverableException(
                call, [&](const AppException& error) { handled += error.what(); }, 20);
        },
    });
    EXPECT_EQ(Await(strategy.Run(Failing({Code(1)}))), 10);
    EXPECT_EQ(Await(strategy.Run(Failing({Code(2)}))), 20);
    EXPECT_EQ(handled, "inner Server returned following error code: 2");
    EXPECT_THROW(strategy.Run(Failing({std::make_exception_ptr(IOException())})).Result(), IOException);

    const auto cancelled = [] { return FromException(std::make_exception_ptr(OperationCanceledException())); };
    EXPECT_TRUE(Strategies.IgnoreCancellation(cancelled).IsSucceeded());
}

}  // namespace
}  // namespace brim::net
