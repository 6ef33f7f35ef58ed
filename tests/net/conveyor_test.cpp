/*
 * Checks how the request conveyor turns what a server sends, or fails to send, into a value or a
 * typed exception. Most tests first script replies on the fixture's server, which are used up in
 * order, then make a call and look at its value or failure. The tests of stalls and pauses launch
 * against a LocalServer, whose faults can be switched while calls are under way. The last few work
 * lower down, on the HTTP service, its throttler and the client's proxy.
 */
#include <atomic>

#include "engine/async/background.h"
#include "localserver/local_server.h"
#include "net/http/http_client_factory.h"
#include "net/http/http_service.h"
#include "net/http/http_throttler.h"
#include "net/net_test.h"
#include "net/rpc/conveyor_steps.h"
#include "platform/device.h"

namespace brim::net {
namespace {

using testing::HasSubstr;
using testing::SizeIs;

struct Count {
    int Value = 0;
    void Fields(FieldList& fields) { fields("value", Value); }
};

class ConveyorTest : public ScriptedNetTest {
protected:
    // The address accepts error statuses, so that a reply is judged by its body. A test that needs
    // the strict reading builds its own RpcAddress without that mark.
    static RpcAddress Address(const IServerCommunicator* service = ServerCommunicator::UserData) {
        return RpcAddress(service, "count", RequestPlacement::WebForms).WithExpectNonSuccessStatusCode();
    }

    Task<std::shared_ptr<Count>> Call(RpcAddress address = Address(), RequestExecutionParams params = {}) {
        return The<IRequestConveyor>()->MakeRequest<Count>(address, Sending(StringMap()), params);
    }

    HttpRequest Request() const { return {HttpMethod::Get, Server.BaseUrl(), {}, RequestPlacement::QueryString}; }
};

TEST_F(ConveyorTest, TheBodyDecidesWhateverTheStatus) {
    // A 404 whose body has resultCode 0 still succeeds, and its value 3 comes through.
    Server.Answer(R"({"resultCode":0,"value":3})", 404);
    EXPECT_EQ(Await(Call())->Value, 3);

    Server.Answer(R"({"resultCode":-1104,"value":3})", 500);
    const auto error = FailureOf<ApiResponseException>(Call());
    EXPECT_STREQ(error.what(), "Server returned following error code: -1104");
    EXPECT_EQ(error.Uri, Server.BaseUrl() + "player/count");

    Server.Answer(R"({"resultCode":40003})");
    // The caller lists 40003 as a code it can handle, so it comes back in the result and nothing
    // is thrown.
    const auto allowed =
        Await(The<IRequestConveyor>()->MakeRequestSafe<Count>(Address(), Sending(Count()), {}, {40003}));
    EXPECT_FALSE(allowed.IsSuccessful);
    EXPECT_EQ(allowed.ErrorCode, 40003);

    Server.Answer(R"({"value":3})", 500);
    // This address does not accept error statuses, so the 500 counts as no response although its
    // body could be read. IsLocal stays false because a server did answer.
    const auto strict =
        FailureOf<NoResponseException>(Call({ServerCommunicator::Segmented, "", RequestPlacement::WebForms}));
    EXPECT_EQ(strict.StatusCode, 500);
    EXPECT_FALSE(strict.IsLocal);
}

TEST_F(ConveyorTest, UnreadableRepliesSayWhy) {
    // The service is part of each case: "null" gives one message for UserData and another for
    // Segmented. The full text is the reason, an empty line and then the body as it came.
    const std::tuple<const IServerCommunicator*, std::string, std::string> cases[] = {
        {ServerCommunicator::UserData, "", "Response couldn't be deserialized"},
        {ServerCommunicator::UserData, "null", "Unexpected error occured."},
        {ServerCommunicator::UserData, R"({"value":[]})", "expected a whole number at 'value'"},
        {ServerCommunicator::Segmented, "[1]", "Response couldn't be deserialized"},
        {ServerCommunicator::Segmented, "null", "Data = (null), but the UniformResponse was created without ErrorCode"},
    };
    for (const auto& [service, body, why] : cases) {
        Server.Answer(body);
        EXPECT_EQ(FailureOf<BadResponseException>(Call(Address(service))).what(), why + "\n\n" + body);
    }
}

TEST_F(ConveyorTest, WithoutAWholeReplyThereIsNoResponse) {
    // The header promises 99 bytes and only 2 follow, so the reply is never whole.
    Server.AnswerRaw("HTTP/1.1 200 OK\r\nContent-Length: 99\r\n\r\n{}");
    EXPECT_STREQ(FailureOf<NoResponseException>(Call()).what(), "Http request timeout");

    // The temporary server is gone once this statement ends, so the call below finds nobody at its
    // address.
    Launch(test::ScriptedServer().BaseUrl());
    EXPECT_TRUE(FailureOf<NoResponseException>(Call()).IsLocal);

    // With no base address the network is disabled. The ordinary call reports only that no step
    // gave a response; the raw one carries the actual reason.
    Launch(std::nullopt);
    EXPECT_STREQ(FailureOf<NoResponseException>(Call()).what(), "Improper conveyor step implementation");
    const auto raw = Await(The<IRequestConveyor>()->MakeRawRequest<Count>(Address(), Sending(Count())));
    EXPECT_EQ(MessageOf(raw.Error()), "Communications with server is disabled");
}

TEST_F(ConveyorTest, AStalledServerTimesOutAndDoesNotHoldUpAQuit) {
    localserver::LocalServer stalled({.DataFolder = DataFolder() / "server"});
    stalled.SetFault(localserver::LocalServer::Fault::Stall);
    Launch(stalled.BaseUrl());
    WaitsForWorkers = false;
    // Left unawaited and with its ordinary time-out, so that it is still stalled when the engine
    // restarts below.
    Call();
    Step();
    const auto error = FailureOf<NoResponseException>(Call(Address().WithTimeout(TimeSpan::FromMilliseconds(50))));
    EXPECT_TRUE(Is<TimeoutException>(error.InnerException()));

    // A worker must still be busy here, or the quick relaunch would prove nothing.
    ASSERT_FALSE(thread_pool::WaitUntilIdle(50));
    const auto before = std::chrono::steady_clock::now();
    Relaunch(std::nullopt);
    EXPECT_LT(std::chrono::steady_clock::now() - before, std::chrono::seconds(5));
}

// A call that timed out pauses those that follow, which fail at once as they do offline, until half a minute has
// passed or a reply has come.
TEST_F(ConveyorTest, AfterATimeOutTheCallsWaitUntilTheServerAnswers) {
    // Declared before the server, whose witness refers to it, so that it outlives the server.
    std::atomic<int> arrived = 0;
    localserver::LocalServer server(
        {.DataFolder = DataFolder() / "server", .Witness = [&arrived](const localserver::Request&) { ++arrived; }});
    server.SetFault(localserver::LocalServer::Fault::Stall);
    Launch(server.BaseUrl());
    WaitsForWorkers = false;
    // A raw request hands its error back in the response, which lets the helpers below tell a
    // time-out from a refusal.
    const auto raw = [this](RpcAddress address = Address()) {
        return Await(The<IRequestConveyor>()->MakeRawRequest<Count>(address, Sending(Count())));
    };
    const auto timesOut = [&raw] {
        return Is<TimeoutException>(raw(Address().WithTimeout(TimeSpan::FromMilliseconds(50))).HttpResponse.Exception);
    };
    const auto isRefused = [&raw] {
        return MessageOf(raw().Error()) == "Communications with server is paused: it did not answer";
    };

    // Sent before the pause begins, so it is not refused. Waiting for its arrival makes sure that
    // the server already holds it when the next call times out.
    const auto held = The<IRequestConveyor>()->MakeRawRequest<Count>(Address(), Sending(Count()));
    ASSERT_TRUE(RunUntil([&arrived] { return arrived > 0; })) << "the server holds the first call";
    ASSERT_TRUE(timesOut());
    EXPECT_TRUE(isRefused());
    EXPECT_STREQ(FailureOf<NoResponseException>(Call()).what(), "Improper conveyor step implementation");

    // Lifting the fault releases the held call. Its 503 is an answer too and ends the pause, so
    // the next call goes out.
    server.SetFault(localserver::LocalServer::Fault::None);
    EXPECT_EQ(Await(held).HttpResponse.StatusCode, 503);
    EXPECT_TRUE(raw().HttpResponse.StatusCode);

    server.SetFault(localserver::LocalServer::Fault::Stall);
    ASSERT_TRUE(timesOut());
    // After 29 s the calls are still refused; at 30.1 s one goes out again. It times out in its
    // turn and begins a new pause.
    RunFor(29);
    EXPECT_TRUE(isRefused());
    RunFor(1.1);
    EXPECT_TRUE(timesOut());
    EXPECT_TRUE(isRefused());
    EXPECT_THAT(Log(), HasSubstr("The server did not answer in time. Its calls wait for 30 s."));
}

TEST_F(ConveyorTest, OnlyAnUnansweredCallThatAllowsItIsRepeated) {
    const auto start = game_clock::RealTime();
    FailureOf<NoResponseException>(Call(Address(), {.IsRetryAllowed = true}));
    // Nothing is scripted, so the first try and its three repeats all go unanswered, over about 10
    // s of game time.
    EXPECT_THAT(Server.TakeRequests(), SizeIs(4));
    EXPECT_NEAR((game_clock::RealTime() - start).TotalSeconds(), 10, 0.2);

    // One request without leave to repeat and one that got an unreadable answer make two in all: a
    // bad reply is not repeated even when repeats are allowed.
    FailureOf<NoResponseException>(Call());
    Server.Answer("garbage");
    FailureOf<BadResponseException>(Call(Address(), {.IsRetryAllowed = true}));
    EXPECT_THAT(Server.TakeRequests(), SizeIs(2));
}

TEST_F(ConveyorTest, TheWaitToRepeatEndsWhenTheNetworkReturns) {
    auto& reachability = platform::Device::Current().InternetReachability;
    reachability = platform::NetworkReachability::NotReachable;
    const auto call = Call(Address(), {.IsRetryAllowed = true});
    RunFor(0.7);
    // Scripted only now, so the reply can go to nothing but a repeat. The call is done by 1.3 s,
    // far sooner than the 10 s that all the repeats take.
    Server.Answer(R"({"value":1})");
    reachability = platform::NetworkReachability::ReachableViaCarrierDataNetwork;
    RunFor(0.6);
    EXPECT_TRUE(call.IsSucceeded());
}

TEST_F(ConveyorTest, TheExpiredSessionStepLogsInAndStillFails) {
    const auto conveyor = std::make_shared<RequestConveyor>(The<ApiRequestManager>());
    // With this step alone, nothing sends the call again after the login, so its own
    // authentication error remains.
    conveyor->Steps = {The<ExpiredSessionTokenRequestConveyorStep>()};
    const auto login = fmt::format(R"({{"sessionToken":"{}","refreshToken":"new"}})", TokenWith(R"({"userId":1})"));
    // The replies in order: the refusal of the call, then the two answers of the login. The list
    // needs one element type, hence c_str().
    for (const std::string body : {R"({"resultCode":-1104})", R"({"loginToken":"a"})", login.c_str()}) {
        Server.Answer(body);
    }
    const auto response = Await(conveyor->MakeRawRequest<Count>(Address(), Sending(Count())));
    EXPECT_TRUE(IsAuthError(response.Error()));
    EXPECT_EQ(The<net::GameSession>()->UserSession()->RefreshToken, "new");
}

TEST_F(ConveyorTest, TextIsDecodedByItsCharsetOrItsByteOrderMark) {
    using namespace std::string_view_literals;
    // The same letter three times: as one byte in the named charset, as UTF-8 after its mark and
    // as UTF-16 after its mark. The last needs the sv literal, since a plain C string would end
    // before its zero byte.
    Server.Answer("\xE9", 200, "text/plain; charset=ISO-8859-1");
    Server.Answer("\xEF\xBB\xBF\xC3\xA9");
    Server.Answer("\xFF\xFE\xE9\0"sv);
    for (int reply = 0; reply < 3; ++reply) {
        EXPECT_EQ(Await(The<IHttpService>()->GetStringResponse(Request())).GetResult(), "\u00e9");
    }
}

TEST_F(ConveyorTest, RequestsTakeTurnsUntilTheServiceIsDisposed) {
    // One request at a time, so the second and third wait while the first is on air.
    const auto throttler = std::make_shared<HttpThrottler>(true, 1);
    const auto service = std::make_shared<HttpService>(The<HttpClientFactory>(), throttler);
    Server.Answer("1");
    const auto first = service->GetStringResponse(Request());
    service->GetStringResponse(Request());
    const auto third = service->GetByteArrayResponse(Request());
    EXPECT_EQ(throttler->RequestsOnAir(), 1);

    // Disposing as the first settles catches the third still waiting: it is cancelled, while the
    // first keeps its result. A request made afterwards is cancelled at once.
    first.OnSettled([&] { service->Dispose(); });
    EXPECT_TRUE(Await(third).IsCanceled());
    EXPECT_EQ(first.Result().GetResult(), "1");
    EXPECT_TRUE(service->GetStreamResponse(Request()).Result().IsCanceled());
    EXPECT_TRUE(RunUntil([&] { return throttler->RequestsOnAir() == 0; }));
    EXPECT_THAT(Log(), testing::Not(HasSubstr("#3")));
}

TEST_F(ConveyorTest, OnlyTheGamesOwnProxyIsUsed) {
    const auto proxy = The<ProxyInfoProvider>();
    proxy->ActivateProxy("::1");
    // The rejected host leaves the earlier proxy in place. An IPv6 address is put in brackets
    // before the port is added.
    EXPECT_THROW(proxy->ActivateProxy("not a host"), FormatException);
    EXPECT_EQ(The<HttpClientFactory>()->Create().Proxy, "http://[::1]:8888");

    proxy->DisableProxy();
    // Nothing should listen on this port, so the call succeeds only if the client ignores the
    // environment. The variable belongs to the whole process and is removed again for the tests
    // that follow.
    setenv("http_proxy", "http://127.0.0.1:1", 1);
    Server.Answer(R"({"value":1})");
    EXPECT_NO_THROW(Await(Call()));
    unsetenv("http_proxy");

    const HttpRequest file(HttpMethod::Get, "file:///etc/hostname", {}, RequestPlacement::QueryString, {}, false);
    EXPECT_TRUE(Await(The<IHttpService>()->GetStringResponse(file)).IsFailed());
}

}  // namespace
}  // namespace brim::net
